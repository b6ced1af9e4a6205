#pragma once

#include "Base/CKelmoraID.h"
#include "Network2/BattleResultRecord.h"

#include <vector>

// What one battle action did: the acting unit and its side, the action
// (BattleAction) and each affected unit in the order of the targets. The
// battle result command carries its record.
class CBattleResultList
{
public:
  enum BattleAction : int
  {
    Attack = 0,
    Skip = 1,
    RetreatChosen = 2,
    Fled = 3,
    ParalysisEnded = 4,
    PetrificationEnded = 5,
    Surrender = 6,
    None = 7,
  };

  // No acting unit, side 0, no action, no entries.
  CBattleResultList() = default;
  CBattleResultList(const CKelmoraID& unitId, bool isAttacker, int action);

  const CKelmoraID& GetActingUnitId() const { return m_record.actingUnitId; }
  bool IsAttackerActing() const { return m_record.actingIsAttacker != 0; }
  int GetAction() const { return m_record.action; }
  void GetEntries(std::vector<BattleResultEntry>* list) const;
  const BattleResultRecord& GetRecord() const { return m_record; }

  // The attack missed the unit.
  void AddMiss(const CKelmoraID& unitId);
  // The unit resisted; missed tells whether the attack missed it too.
  void AddImmune(const CKelmoraID& unitId, bool missed);
  // Hit points lost (damage, drain) or gained (healing, the draining unit);
  // 0 for a status effect.
  void AddEffect(const CKelmoraID& unitId, int amount);

private:
  void Add(const CKelmoraID& unitId, bool missed, bool immune, int amount);

  BattleResultRecord m_record;
};
