/*
 * Tests who owns the objects a request names and how near they stand, and moves amounts in and out
 * of a player's bank. Ownership of stacks and units comes down to IsPlayersObject, which compares
 * the object's owner with the player. The tests only read the map; ChangePlayerBank alone alters
 * it, through the bank visitor.
 */
#include "Server/Actions/ActionChecks.h"

#include "Base/CCurrency.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Visitors/Players/CVisitorChangePlayerBank.h"
#include "Server/Rules/Owners.h"
#include "Server/Rules/Places.h"
#include "Server/Rules/PlayerMeans.h"

#include <cstdlib>

bool IsPlayersObject(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& object)
{
  return CKelmoraID::Equal(GetObjectOwner(map, &object), &player);
}

bool IsPlayersStack(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& stack)
{
  return FindObjectAs<CKelStack>(map, &stack) != nullptr && IsPlayersObject(map, player, stack);
}

bool IsPlayersUnit(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& unit)
{
  // The unit is judged by the group it stands in, so a unit that no group holds belongs to nobody.
  const CKelmoraID* group = FindUnitContainerId(map, unit);
  return group != nullptr && IsPlayersObject(map, player, *group);
}

bool IsWithinOneCell(const MapPosition& a, const MapPosition& b)
{
  // Diagonals and the cell itself count: (3,3) and (4,2) pass, (3,3) and (5,3) do not.
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

bool IsStackNextToSite(const IKelmoraObjectMap* map, const CKelmoraID& stack, const CKelmoraID& siteId)
{
  const CKelSite* site = FindObjectAs<CKelSite>(map, &siteId);
  if (FindObjectAs<CKelStack>(map, &stack) == nullptr || site == nullptr || site->GetPosition() == nullptr)
  {
    return false;
  }
  const MapPosition here = GetObjectMapPosition(map, stack);
  const MapPosition corner = *site->GetPosition();
  const MapSize size = *site->GetSize();
  // Distance to the nearest column of the site, 0 inside it. With corner 10 and width 3 the site
  // covers 10 to 12: a stack at 13 gives 1 and passes, one at 8 gives 2 and fails.
  const int dx = here.x < corner.x ? corner.x - here.x : std::max(0, here.x - (corner.x + size.width - 1));
  const int dy = here.y < corner.y ? corner.y - here.y : std::max(0, here.y - (corner.y + size.height - 1));
  return dx <= 1 && dy <= 1;
}

bool HasStackNextToSite(const IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& site)
{
  const CKelStackList* stacks = GetStackList(map);
  if (stacks == nullptr)
  {
    return false;
  }
  for (auto it = stacks->Begin(); it != stacks->End(); ++it)
  {
    if (IsPlayersObject(map, player, *it) && IsStackNextToSite(map, *it, site))
    {
      return true;
    }
  }
  return false;
}

CCurrency SubtractCurrency(const CCurrency& bank, const CCurrency& cost)
{
  CCurrency result = bank;
  result -= cost;
  return result;
}

bool ChangePlayerBank(IKelmoraObjectMap* map, const CKelmoraID& player, const CCurrency& amount, bool pay)
{
  const CKelPlayer* owner = FindPlayer(map, player);
  if (owner == nullptr)
  {
    return false;
  }
  // Works on a copy, so the player's bank changes only through the visitor below. Whether the
  // player can afford the amount is not tested here; callers settle that first.
  CCurrency bank = owner->GetBank();
  if (pay)
  {
    bank -= amount;
  }
  else
  {
    bank += amount;
  }
  return ApplyChangePlayerBank(player, bank, map, 1);
}
