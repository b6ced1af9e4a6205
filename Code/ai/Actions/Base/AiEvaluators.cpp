/*
 * Holds the table that maps an evaluation step to the static Evaluate function of one stack
 * action. The table is constant and has no logic of its own; a caller picks an entry by step and
 * passes the manager, the stack and the plan to it.
 */
#include "ai/Actions/Base/AiEvaluators.h"

#include "ai/Actions/Cities/CAiActionDefendCity.h"
#include "ai/Actions/Cities/CAiActionHealRevive.h"
#include "ai/Actions/Cities/CAiActionHireUnits.h"
#include "ai/Actions/Cities/CAiActionStayInside.h"
#include "ai/Actions/Fight/CAiActionAttackCity.h"
#include "ai/Actions/Fight/CAiActionAttackRod.h"
#include "ai/Actions/Fight/CAiActionAttackStack.h"
#include "ai/Actions/Fight/CAiActionMoveCloseTo.h"
#include "ai/Actions/Fight/CAiActionWithSummon.h"
#include "ai/Actions/Nobles/CAiActionNobleCity.h"
#include "ai/Actions/Nobles/CAiActionNobleStack.h"
#include "ai/Actions/Visit/CAiActionHireMercs.h"
#include "ai/Actions/Visit/CAiActionPlantRod.h"
#include "ai/Actions/Visit/CAiActionTakeBag.h"
#include "ai/Actions/Visit/CAiActionVisitMerchant.h"
#include "ai/Actions/Visit/CAiActionVisitRuin.h"
#include "ai/Actions/Visit/CAiActionVisitTemple.h"
#include "ai/Actions/Visit/CAiActionVisitTower.h"

// The position is the step number, counted from 0: MoveCloseTo is 0, HireUnits 11, StayInside 18.
// The null entry keeps the later steps at their numbers and must be tested for before a call.
// Leaving out a line still compiles: the later steps move up and the last becomes null.
const std::array<AiEvaluator, 19> kAiEvaluators = {
    &CAiActionMoveCloseTo::Evaluate,
    &CAiActionTakeBag::Evaluate,
    &CAiActionDefendCity::Evaluate,
    &CAiActionAttackCity::Evaluate,
    &CAiActionAttackStack::Evaluate,
    &CAiActionWithSummon::Evaluate,
    &CAiActionVisitRuin::Evaluate,
    &CAiActionVisitTower::Evaluate,
    &CAiActionVisitMerchant::Evaluate,
    &CAiActionVisitTemple::Evaluate,
    nullptr,
    &CAiActionHireUnits::Evaluate,
    &CAiActionHireMercs::Evaluate,
    &CAiActionAttackRod::Evaluate,
    &CAiActionPlantRod::Evaluate,
    &CAiActionNobleCity::Evaluate,
    &CAiActionNobleStack::Evaluate,
    &CAiActionHealRevive::Evaluate,
    &CAiActionStayInside::Evaluate,
};
