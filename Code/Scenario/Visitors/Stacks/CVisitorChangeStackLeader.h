#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CKelStack;
class CKelUnit;

// Puts a new leader of another stack-leader type at the head of a stack: a
// new unit, born in the old leader's turn, takes the old leader's place in
// the group (a big one its whole column), and the old leader unit is
// cleared, unlisted and erased with the effects that lay on it. The new
// leader's leadership must hold the stack's units. A stack that the mission
// names keeps its leader.
class CVisitorChangeStackLeader : public CScenarioVisitor
{
public:
  CVisitorChangeStackLeader(const CKelmoraID& stackId, const CKelmoraID& leaderTypeId,
                            IKelmoraObjectMap* objectMap);

  bool VisitMission(int mode, CKelMission* mission) override;
  bool VisitUnitList(int mode, CKelUnitList* units) override;
  bool VisitSpellEffects(int mode, CKelSpellEffects* effects) override;

private:
  bool Check(const CKelUnitList* units) const;
  bool Change(CKelUnitList* units);
  // The stack when it is listed and created, with its leader unit listed.
  CKelStack* FindStack(const CKelUnitList* units) const;

  CKelmoraID m_stackId;
  CKelmoraID m_leaderType;
  // The erased leader, known once the unit list's change has run.
  CKelmoraID m_oldLeader;
};

bool ApplyChangeStackLeader(const CKelmoraID& stackId, const CKelmoraID& leaderTypeId,
                            IKelmoraObjectMap* objectMap, int mode);
