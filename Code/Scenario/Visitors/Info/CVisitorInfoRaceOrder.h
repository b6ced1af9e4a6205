#pragma once

#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Sets the order in which the races take their turns: the scenario's own
// races in another order, each once.
class CVisitorInfoRaceOrder : public CScenarioVisitor
{
public:
  CVisitorInfoRaceOrder(const CScenarioInfo::RaceOrder& raceOrder, IKelmoraObjectMap* objectMap);

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override;

private:
  CScenarioInfo::RaceOrder m_raceOrder;
};

bool ApplyInfoRaceOrder(const CScenarioInfo::RaceOrder& raceOrder, IKelmoraObjectMap* objectMap, int mode);
