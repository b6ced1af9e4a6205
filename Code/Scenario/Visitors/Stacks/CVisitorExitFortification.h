#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <optional>

class CKelStack;

// Takes a stack out of the city it stands in to a cell it may enter: the city
// no longer records it, it stands at the cell in the plan and records no
// city. Each container makes its own part in dispatch order: the city, the
// plan, then the stack.
class CVisitorExitFortification : public CScenarioVisitor
{
public:
  // The city is the one the stack is inside now.
  CVisitorExitFortification(const CKelmoraID& stackId, const MapPosition& position,
                            IKelmoraObjectMap* objectMap);

  bool VisitFortificationList(int mode, CFortificationList* forts) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitStackList(int mode, CKelStackList* stacks) override;

private:
  CKelStack* FindStack() const;

  CKelmoraID m_stackId;
  MapPosition m_position;
  std::optional<CKelmoraID> m_fortificationId;
};

bool ApplyExitFortification(const CKelmoraID& stackId, const MapPosition& position,
                            IKelmoraObjectMap* objectMap, int mode);
