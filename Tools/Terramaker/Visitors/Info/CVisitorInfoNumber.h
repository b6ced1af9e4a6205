/*
 * Declares a visitor that carries all four values from its constructor to the scenario info visit,
 * where they are tested together, so one value out of range refuses the whole request before mode
 * 1 writes any.
 */
#pragma once

#include "Data/Enums/Enumerations.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Sets the scenario's difficulty and its spell (1..5), unit (2..4) and
// leader (1..10) limits.
class CVisitorInfoNumber : public CEditorVisitor
{
public:
  CVisitorInfoNumber(int spellLimit, int unitLimit, int leaderLimit, const LDifficultyLevel& difficulty,
                     IKelmoraObjectMap* objectMap);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;

private:
  int m_spell;
  int m_unit;
  int m_leader;
  LDifficultyLevel m_difficulty;
};

bool ApplyInfoNumber(int spellLimit, int unitLimit, int leaderLimit, const LDifficultyLevel& difficulty,
                     IKelmoraObjectMap* objectMap, int mode);
}
