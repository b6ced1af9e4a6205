#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/IKelScenarioObserver.h"

#include <vector>

// The spells, and the wands and scrolls, that each player has used, each
// until a turn; the casting rules count them.
class CKelSpellCast : public IKelScenarioObserver
{
public:
  struct Cast
  {
    CKelmoraID player;
    CKelmoraID origin;
    CTurnNumber endTurn;
  };
  using Casts = std::vector<Cast>;

  static constexpr const char* kSpellStreamName = "SCSpell.dbf";
  static constexpr const char* kWandStreamName = "SCWand.dbf";
  static constexpr const char* kClassName = ".?AVCKelSpellCast@@";
  // The identifier type of the casts container ("ST").
  static constexpr int kIdType = 52;

  explicit CKelSpellCast(const CKelmoraID* id);
  ~CKelSpellCast() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  // The spell list ("CASTSPELL") and then the wand and scroll list
  // ("CASTWAND"); a failure of either fails the stream.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  bool Accept(CScenarioVisitor* visitor, int mode) override;

  int CountSpellCasts(const CKelmoraID& player, const CKelmoraID& spell) const;
  int CountWandCasts(const CKelmoraID& player, const CKelmoraID& item) const;
  bool AddSpellCast(CScenarioVisitor* visitor, const CKelmoraID& player, const CKelmoraID& spell,
                    const CTurnNumber& endTurn);
  bool AddWandCast(CScenarioVisitor* visitor, const CKelmoraID& player, const CKelmoraID& item,
                   const CTurnNumber& endTurn);
  // Erases the player's casts of both lists that end at the turn or before.
  bool RemoveExpiredCasts(CScenarioVisitor* visitor, const CKelmoraID& player, const CTurnNumber& turn);

private:
  CKelmoraID m_id;
  Casts m_spells;
  Casts m_wands;
};

// The casts container of the scenario (the root's CASTS), or null.
CKelSpellCast* GetSpellCast(const IKelmoraObjectMap* objectMap);
