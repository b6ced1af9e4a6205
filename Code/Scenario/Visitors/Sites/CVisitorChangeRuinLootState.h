#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <optional>

// Marks a ruin looted by a player, or clears its looter. A ruin keeps its
// first looter: a looter for a looted ruin is refused, and so is any change
// of a ruin that the mission names.
class CVisitorChangeRuinLootState : public CScenarioVisitor
{
public:
  // A null looter clears it.
  CVisitorChangeRuinLootState(const CKelmoraID& ruinId, const CKelmoraID* looterId,
                              IKelmoraObjectMap* objectMap);

  bool VisitMission(int mode, CKelMission* mission) override;
  bool VisitRuinList(int mode, CKelRuinList* ruins) override;

private:
  CKelmoraID m_ruinId;
  std::optional<CKelmoraID> m_looterId;
};

bool ApplyChangeRuinLootState(const CKelmoraID& ruinId, const CKelmoraID* looterId,
                              IKelmoraObjectMap* objectMap, int mode);
