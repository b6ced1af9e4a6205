/*
 * Visits the player's stacks once and, for each with an upgrade waiting, has the leader's choice
 * made by ChooseLeaderUpgrade and sent as a server action. Step finishes in one call and returns
 * true even when a leader could not choose.
 */
#include "ai/Managers/CAiUpgLeaders.h"

#include "Data/Races/CLordLeaderUpg.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Actions/CServerActions.h"
#include "ai/Helpers/AiGameData.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

bool CAiUpgLeaders::Step()
{
  for (const CKelStack* stack : OwnStacks(*m_context))
  {
    // A count of 2 still leads to one choice per visit.
    if (stack->GetUpgradeCount() > 0)
    {
      UpgradeStackLeader(*stack);
    }
  }
  return true;
}

void CAiUpgLeaders::UpgradeStackLeader(const CKelStack& stack)
{
  char idText[16];
  stack.GetId()->ToString(idText);
  // No upgrade of a positive priority: asking with none would only be
  // refused.
  const CLordLeaderUpg::Entry* selected = ChooseLeaderUpgrade(m_context->map, m_context->player, stack);
  if (selected == nullptr)
  {
    m_context->logs->Write("\t%s has gained a level and could not select a skill", idText);
    return;
  }
  m_context->actions->StackUpgLeader(m_context->player, *stack.GetId(), selected->modifierId);
  const char* name = selected->name.GetText() != nullptr ? selected->name.GetText() : "";
  m_context->logs->Write("\t%s has gained a level and selected %s", idText, name);
}
