#pragma once

#include "Data/World/CTurnNumber.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Sets the scenario's current turn, 0..999.
class CVisitorInfoCurrentTurn : public CScenarioVisitor
{
public:
  CVisitorInfoCurrentTurn(const CTurnNumber& turn, IKelmoraObjectMap* objectMap);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;

private:
  CTurnNumber m_turn;
};

bool ApplyInfoCurrentTurn(const CTurnNumber& turn, IKelmoraObjectMap* objectMap, int mode);
