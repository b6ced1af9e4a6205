#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

// Moves a stack of the plan to a cell it may enter (the cost of entering it
// for the path search is not 0). A stack standing in a city does not move
// out this way; it leaves the city.
class CVisitorMoveStack : public CScenarioVisitor
{
public:
  CVisitorMoveStack(const CKelmoraID& stackId, const MapPosition& position, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;

private:
  CKelmoraID m_stackId;
  MapPosition m_position;
};

bool ApplyMoveStack(const CKelmoraID& stackId, const MapPosition& position, IKelmoraObjectMap* objectMap,
                    int mode);
