#pragma once

#include "Data/Enums/Enumerations.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Sets the game's difficulty; the value must be bound to its table.
class CVisitorInfoDifficulty : public CScenarioVisitor
{
public:
  CVisitorInfoDifficulty(const LDifficultyLevel& difficulty, IKelmoraObjectMap* objectMap);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;

private:
  LDifficultyLevel m_difficulty;
};

bool ApplyInfoDifficulty(const LDifficultyLevel& difficulty, IKelmoraObjectMap* objectMap, int mode);
