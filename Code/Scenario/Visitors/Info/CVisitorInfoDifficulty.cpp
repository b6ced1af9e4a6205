#include "Scenario/Visitors/Info/CVisitorInfoDifficulty.h"

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

CVisitorInfoDifficulty::CVisitorInfoDifficulty(const LDifficultyLevel& difficulty,
                                               IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_difficulty(difficulty)
{
}

bool CVisitorInfoDifficulty::VisitScenarioInfo(int mode, CScenarioInfo* info)
{
  if (info == nullptr)
  {
    return false;
  }
  if (mode == kCheck)
  {
    return m_difficulty.IsBound();
  }
  return info->SetGameDifficulty(m_difficulty);
}

bool ApplyInfoDifficulty(const LDifficultyLevel& difficulty, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorInfoDifficulty visitor(difficulty, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
