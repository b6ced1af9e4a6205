/*
 * Decides whether the objects a client's request names are the sender's, out of battle and close
 * enough together. Stack and City are the base checks, and Holder, Together and Exchange are built
 * from them. Ids go into m_named as the checks run, so the order of the calls and the
 * short-circuiting of the conditions decide what a refused request gets refreshed.
 */
#include "Server/Logic/CRequestGuard.h"

#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Actions/ActionChecks.h"
#include "Server/Actions/CDiplomacyActions.h"
#include "Server/Actions/StackEngagement.h"
#include "Server/Battle/Driver/BattleDriver.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/Places.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Thread/ServerEnvironment.h"

bool CRequestGuard::IsTurn() const
{
  const PlayerSlot* slot = m_logic->GetCurrentPlayerSlot();
  return slot != nullptr && slot->playerId == m_player;
}

// A stack inside a city counts as fighting when that city is in an open battle, and a city when
// the stack it holds is. The link is followed one step only: a stack asks about its city, not
// about the stack that city holds.
bool CRequestGuard::Fights(const CKelmoraID& holder) const
{
  if (IsInOpenBattle(m_logic, holder))
  {
    return true;
  }
  const CKelmoraScenarioMap* map = m_logic->GetScenarioMap();
  if (const CKelStack* stack = FindObjectAs<CKelStack>(map, &holder); stack != nullptr)
  {
    return stack->GetInsideId() != nullptr && IsInOpenBattle(m_logic, *stack->GetInsideId());
  }
  const CFortification* city = FindObjectAs<CFortification>(map, &holder);
  return city != nullptr && city->GetStackId() != nullptr && IsInOpenBattle(m_logic, *city->GetStackId());
}

bool CRequestGuard::Stack(const CKelmoraID& stack) const
{
  // Recorded before the ownership test, so that a refusal still refreshes it.
  Name(stack);
  return IsPlayersStack(m_logic->GetScenarioMap(), m_player, stack) && !Fights(stack);
}

bool CRequestGuard::City(const CKelmoraID& fortification) const
{
  Name(fortification);
  const CKelmoraScenarioMap* map = m_logic->GetScenarioMap();
  // The cast turns away an id that is the sender's but is not a city.
  return FindObjectAs<CFortification>(map, &fortification) != nullptr &&
         IsPlayersObject(map, m_player, fortification) && !Fights(fortification);
}

bool CRequestGuard::CityOf(const CKelmoraID& stack) const
{
  const CKelStack* found = FindObjectAs<CKelStack>(m_logic->GetScenarioMap(), &stack);
  if (found != nullptr && found->GetInsideId() != nullptr)
  {
    Name(*found->GetInsideId());
  }
  return true;
}

bool CRequestGuard::LeaderOf(const CKelmoraID& stack) const
{
  const CKelStack* found = FindObjectAs<CKelStack>(m_logic->GetScenarioMap(), &stack);
  if (found != nullptr && found->GetLeaderId() != nullptr)
  {
    Name(*found->GetLeaderId());
  }
  return true;
}

bool CRequestGuard::Holder(const CKelmoraID& holder) const
{
  // A city's id fails as a stack and is then tried as a city. A holder that fights fails both
  // ways, since both ask Fights.
  return Stack(holder) || City(holder);
}

bool CRequestGuard::UnitIn(const CKelmoraID& unit, const CKelmoraID& holder) const
{
  Name(unit);
  const CKelmoraID* group = FindUnitContainerId(m_logic->GetScenarioMap(), unit);
  // Holder is asked first so that the holder is recorded even when the unit stands in no group.
  return Holder(holder) && group != nullptr && *group == holder;
}

bool CRequestGuard::Unit(const CKelmoraID& unit) const
{
  Name(unit);
  const CKelmoraScenarioMap* map = m_logic->GetScenarioMap();
  const CKelmoraID* group = FindUnitContainerId(map, unit);
  return IsPlayersUnit(map, m_player, unit) && group != nullptr && !Fights(*group);
}

bool CRequestGuard::Reaches(const CKelmoraID& stack, const CKelmoraID& object) const
{
  Name(object);
  const CKelmoraScenarioMap* map = m_logic->GetScenarioMap();
  // The positions are looked up only once both the stack and the object are known to exist.
  return Stack(stack) && map->FindObject(&object) != nullptr &&
         IsWithinOneCell(GetObjectMapPosition(map, stack), GetObjectMapPosition(map, object));
}

bool CRequestGuard::Together(const CKelmoraID& first, const CKelmoraID& second) const
{
  Name(first);
  Name(second);
  // Both ids were recorded above because this condition stops at the first refusal and would leave
  // the second one out.
  if (!Holder(first) || !Holder(second))
  {
    return false;
  }
  if (first == second)
  {
    return true;
  }
  const CKelmoraScenarioMap* map = m_logic->GetScenarioMap();
  const CKelStack* firstStack = FindObjectAs<CKelStack>(map, &first);
  const CKelStack* secondStack = FindObjectAs<CKelStack>(map, &second);
  if (firstStack != nullptr && secondStack != nullptr)
  {
    // Two stacks pass only in the open: if either is inside a city, being on neighbouring cells
    // does not help.
    return firstStack->GetInsideId() == nullptr && secondStack->GetInsideId() == nullptr &&
           IsWithinOneCell(*firstStack->GetPosition(), *secondStack->GetPosition());
  }
  // At most one of the two is a stack here, and the other has passed Holder as a city. Two
  // different cities leave the stack null and are refused.
  const CKelStack* stack = firstStack != nullptr ? firstStack : secondStack;
  const CKelmoraID& city = firstStack != nullptr ? second : first;
  if (stack == nullptr)
  {
    return false;
  }
  // A stack inside a city deals with that city alone; adjacency counts only for a stack outside.
  if (stack->GetInsideId() != nullptr)
  {
    return *stack->GetInsideId() == city;
  }
  return IsTargetAdjacent(map, *stack->GetId(), city);
}

bool CRequestGuard::UnitBy(const CKelmoraID& unit, const CKelmoraID& holder) const
{
  Name(unit);
  const CKelmoraID* group = FindUnitContainerId(m_logic->GetScenarioMap(), unit);
  return group != nullptr && Together(*group, holder);
}

bool CRequestGuard::Exchange(const CKelmoraID& giving, const CKelmoraID& receiving) const
{
  Name(giving);
  Name(receiving);
  const CKelmoraScenarioMap* map = m_logic->GetScenarioMap();
  auto byBag = [&](const CKelmoraID& bagId, const CKelmoraID& stack)
  {
    const CKelBag* bag = FindObjectAs<CKelBag>(map, &bagId);
    return bag != nullptr && Stack(stack) &&
           IsWithinOneCell(*bag->GetPosition(), GetObjectMapPosition(map, stack));
  };
  // A bag fails Together, as it is no holder, so it is then tried on either side: the bag gives to
  // the stack, or the stack gives to the bag.
  return Together(giving, receiving) || byBag(giving, receiving) || byBag(receiving, giving);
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
