#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class LRaceCategory;

// The shape of the visitors that set a value of the relation between the
// races of two players. The player list is visited first: the players must
// differ, be players of the object map, be listed and have a race. Then the
// diplomacy: the value must be valid and the diplomacy must hold the pair of
// the two races, so that the change pass stores it without refusal.
class CVisitorDiploRelation : public CScenarioVisitor
{
public:
  bool VisitDiplomacy(int mode, CKelDiplomacy* diplomacy) final;
  bool VisitPlayerList(int mode, CKelPlayerList* players) final;

protected:
  CVisitorDiploRelation(const CKelmoraID& firstPlayerId, const CKelmoraID& secondPlayerId,
                        IKelmoraObjectMap* objectMap);

  // A relation value is 0..100.
  static bool IsValidRelation(int relation);

  // Whether the visitor's value may be stored.
  virtual bool IsValid() const = 0;
  // Stores the value for the pair of races, first player's race first.
  virtual bool ApplyRelation(CKelDiplomacy* diplomacy, const LRaceCategory& first,
                             const LRaceCategory& second) = 0;

private:
  // The race categories of the two players of the object map; false when
  // either has none.
  bool FindRaces(const LRaceCategory** first, const LRaceCategory** second) const;

  CKelmoraID m_firstPlayerId;
  CKelmoraID m_secondPlayerId;
};
