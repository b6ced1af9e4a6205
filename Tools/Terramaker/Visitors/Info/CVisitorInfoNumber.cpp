/*
 * Writes four settings into the scenario info in a single visit. Mode 0 looks only at the
 * requested values, not at the info's present ones; mode 1 passes them on to the setters.
 */
#include "Terramaker/Visitors/Info/CVisitorInfoNumber.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Terramaker/Model/ScenarioInfoEdits.h"

namespace terramaker
{
CVisitorInfoNumber::CVisitorInfoNumber(int spellLimit, int unitLimit, int leaderLimit,
                                       const LDifficultyLevel& difficulty, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_spell(spellLimit), m_unit(unitLimit), m_leader(leaderLimit),
      m_difficulty(difficulty)
{
}

bool CVisitorInfoNumber::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  if (IsCheck(mode))
  {
    // All bounds are inclusive: a unit limit of 2 or 4 passes, 1 or 5 is refused.
    return m_difficulty.IsBound() && m_spell >= 1 && m_spell <= 5 && m_unit >= 2 && m_unit <= 4 &&
           m_leader >= 1 && m_leader <= 10;
  }
  // The ranges are not tested again here. The first setter that fails ends the chain, and the
  // values set before it stay.
  return IsChange(mode) && SetScenarioDifficulty(*info, m_difficulty) && SetMaxSpell(*info, m_spell) &&
         SetMaxUnit(*info, m_unit) && SetMaxLeader(*info, m_leader);
}

bool ApplyInfoNumber(int spellLimit, int unitLimit, int leaderLimit, const LDifficultyLevel& difficulty,
                     IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorInfoNumber visitor(spellLimit, unitLimit, leaderLimit, difficulty, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
