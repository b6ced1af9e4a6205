#include "ai/Managers/CAiUpgLeaders.h"

#include "Data/Races/CLordLeaderUpg.h"
#include "Data/Races/TLordType.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Server/Actions/CServerActions.h"
#include "ai/Helpers/AiGameData.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Player/CAiContext.h"

#include <vector>

bool CAiUpgLeaders::Step()
{
  for (const CKelStack* stack : OwnStacks(*m_context))
  {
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
  std::vector<CKelmoraID> choices;
  if (stack.GetLeaderId() == nullptr ||
      !GetLeaderUpgradeChoices(&choices, *stack.GetLeaderId(), m_context->player, m_context->map) ||
      choices.empty())
  {
    m_context->logs->Write("\t%s has gained a level and could not select a skill", idText);
    return;
  }
  const TLordType* lord = PlayerLordType(*m_context);
  const CLordLeaderUpg* table = lord != nullptr ? lord->GetLeaderUpgrades() : nullptr;
  const CLordLeaderUpg::Entry* selected = nullptr;
  for (const CKelmoraID& choice : choices)
  {
    if (table == nullptr)
    {
      break;
    }
    auto entry = table->Find(choice);
    if (entry != table->End() && entry->priority > 0 &&
        (selected == nullptr || entry->priority > selected->priority))
    {
      selected = &*entry;
    }
  }
  // No upgrade of a positive priority: asking with none would only be
  // refused.
  if (selected == nullptr)
  {
    m_context->logs->Write("\t%s has gained a level and could not select a skill", idText);
    return;
  }
  m_context->actions->StackUpgLeader(m_context->player, *stack.GetId(), selected->modifierId);
  const char* name = selected->name.GetText() != nullptr ? selected->name.GetText() : "";
  m_context->logs->Write("\t%s has gained a level and selected %s", idText, name);
}
