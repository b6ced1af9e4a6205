#include "Server/Logic/CRequestGuard.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/CDiplomacyActions.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Places.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Thread/ServerEnvironment.h"

bool CRequestGuard::IsTurn() const
{
  const PlayerSlot* slot = m_logic->GetCurrentPlayerSlot();
  return slot != nullptr && slot->playerId == m_player;
}

bool CRequestGuard::Stack(const CKelmoraID& stack) const
{
  return IsPlayersStack(m_logic->GetScenarioMap(), m_player, stack);
}

bool CRequestGuard::City(const CKelmoraID& fortification) const
{
  const CKelmoraScenarioMap* map = m_logic->GetScenarioMap();
  return FindObjectAs<CFortification>(map, &fortification) != nullptr &&
         IsPlayersObject(map, m_player, fortification);
}

bool CRequestGuard::Holder(const CKelmoraID& holder) const
{
  return Stack(holder) || City(holder);
}

bool CRequestGuard::UnitIn(const CKelmoraID& unit, const CKelmoraID& holder) const
{
  const CKelmoraID* group = FindUnitContainerId(m_logic->GetScenarioMap(), unit);
  return Holder(holder) && group != nullptr && *group == holder;
}

bool CRequestGuard::Unit(const CKelmoraID& unit) const
{
  return IsPlayersUnit(m_logic->GetScenarioMap(), m_player, unit);
}

bool CRequestGuard::Exchange(const CKelmoraID& giving, const CKelmoraID& receiving) const
{
  const CKelmoraScenarioMap* map = m_logic->GetScenarioMap();
  auto byBag = [&](const CKelmoraID& bagId, const CKelmoraID& stack)
  {
    const CKelBag* bag = FindObjectAs<CKelBag>(map, &bagId);
    return bag != nullptr && Stack(stack) &&
           IsWithinOneCell(*bag->GetPosition(), GetObjectMapPosition(map, stack));
  };
  return (Holder(giving) && Holder(receiving)) || byBag(giving, receiving) || byBag(receiving, giving);
}

bool CRequestGuard::Other(const CKelmoraID& player) const
{
  return !(player == m_player) && FindPlayer(m_logic->GetScenarioMap(), player) != nullptr;
}

bool CRequestGuard::Amount(int32_t amount) noexcept
{
  return CDiplomacyActions::IsAmountAllowed(amount);
}

bool CRequestGuard::Refuse(const char* action)
{
  ServerLog("Action %s failed.\n", action);
  return false;
}
