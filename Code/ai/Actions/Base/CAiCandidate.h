#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

#include <memory>

class CAiStackAction;

// One scored possibility of a stack: the action, its target, where the
// stack goes for it, its priority and the budget its purchases pay from.
struct CAiCandidate
{
  std::shared_ptr<CAiStackAction> action;
  CKelmoraID targetId;
  MapPosition targetCell{0, 0};
  int priority = 0;
  CCurrency* budget = nullptr;
};
