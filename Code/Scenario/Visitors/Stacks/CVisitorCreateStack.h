#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Creates a stack without owner around a new leader of a stack-leader type
// on a cell a stack may be put on; the leader unit and the stack are listed
// and the stack enters the plan. Everything is tested in the plan's check;
// the change happens at once in the unit list's operation, the last of its
// three containers.
class CVisitorCreateStack : public CScenarioVisitor
{
public:
  CVisitorCreateStack(const CKelmoraID& leaderTypeId, const MapPosition& position,
                      const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitStackList(int mode, CKelStackList* stacks) override;
  bool VisitUnitList(int mode, CKelUnitList* units) override;

private:
  CKelmoraID m_leaderType;
  MapPosition m_position;
  CTurnNumber m_creationTurn;
  CKelmoraPlan* m_plan = nullptr;
  CKelStackList* m_stacks = nullptr;
};

bool ApplyCreateStack(const CKelmoraID& leaderTypeId, const MapPosition& position,
                      const CTurnNumber& creationTurn, IKelmoraObjectMap* objectMap, int mode);
