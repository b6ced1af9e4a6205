/*
 * Holds what several city actions share: the care a stack gets inside a city, and the test for
 * another stack there, by which scorers lower a city's worth.
 */
#include "ai/Actions/Cities/AiCityCare.h"
#include "Scenario/IKelmoraObjectMap.h"

#include "Base/CCurrency.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "ai/Actions/Base/AiSpellHelp.h"
#include "ai/Actions/Base/CAiCandidate.h"
#include "ai/Helpers/AiBudgets.h"
#include "ai/Helpers/AiUnitArrangement.h"
#include "ai/Isometric/CAiIsometric.h"
#include "ai/Managers/CAiHealRevive.h"
#include "ai/Player/CAiContext.h"

void CareInCity(CAiIsometric& manager, const CKelStack& stack, const CAiCandidate& candidate,
                const CKelmoraID& city, bool exchange)
{
  CAiContext& context = manager.Context();
  const CKelmoraID stackId = *stack.GetId();
  // The bank has to be read before the healing, because SpendBankLoss works from this earlier
  // amount. The exchange comes last, so units taken from the garrison are not part of this
  // healing.
  const CCurrency before = PlayerBank(context);
  HealReviveGroup(context, stackId, stack.GetGroup());
  SpendBankLoss(manager, before, candidate.budget);
  if (exchange)
  {
    ExchangeWithGarrison(context, stackId, city);
  }
}

bool HoldsOtherStack(CAiIsometric& manager, const CKelStack& stack, const CKelmoraID& city)
{
  // A missing city and an empty one both give false, as does a city that holds this very stack.
  const CFortification* fortification = FindObjectAs<CFortification>(manager.Context().map, &city);
  return fortification != nullptr && fortification->GetStackId() != nullptr &&
         !(*fortification->GetStackId() == *stack.GetId());
}
