/*
 * Decides whether a stack's leader may wear an item by mapping the item's category to the one
 * ability it calls for and asking the leader's type for that ability. Categories without a mapped
 * ability are open to every leader.
 */
#include "Scenario/Stacks/LeaderEquipment.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Units/IUsStackLeader.h"
#include "Scenario/Stacks/CKelStack.h"

namespace
{
// The ability a leader needs to wear an item of the category, or null when
// any leader may.
const LLeaderAbility* AbilityToWear(const LItemCategory& category)
{
  if (category == LItemCategory::L_ARMOR || category == LItemCategory::L_WEAPON)
  {
    return &LLeaderAbility::L_WEAPON_ARMOR_USE;
  }
  if (category == LItemCategory::L_JEWEL)
  {
    return &LLeaderAbility::L_JEWELRY_USE;
  }
  if (category == LItemCategory::L_BANNER)
  {
    return &LLeaderAbility::L_BANNER_USE;
  }
  // Null means no restriction, not a refusal: the caller lets the item through, provided it has
  // already passed as equipment.
  return nullptr;
}
}

bool CanLeaderWearItemType(const CKelStack& stack, IItem* type, const IKelmoraObjectMap* map)
{
  const IUsStackLeader* leader = stack.FindLeaderType(map);
  if (type == nullptr || CastToEquipmentItem(type) == nullptr || leader == nullptr ||
      type->GetCategory() == nullptr)
  {
    return false;
  }
  // The category is dereferenced only here, after the null test above.
  const LLeaderAbility* ability = AbilityToWear(*type->GetCategory());
  return ability == nullptr || leader->HasLeaderAbility(ability);
}
