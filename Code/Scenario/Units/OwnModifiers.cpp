/*
 * Works out which modifiers belong to a unit itself by taking its whole chain and striking out,
 * one by one, those that its stack's equipment and the spell effects account for.
 */
#include "Scenario/Units/OwnModifiers.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/UnitGroupOwners.h"

#include <algorithm>

namespace
{
// The modifiers that the unit's stack and spell effects lay on it.
bool GetLaidModifierIds(const IKelmoraObjectMap* map, const CKelUnit& unit, CKelUnit::ModifierIds* laid)
{
  laid->clear();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, FindUnitContainerId(map, *unit.GetId()));
  // A unit in no stack, such as one in a fortification or ruin, has no equipment to collect and
  // goes straight on to the spell effects.
  if (stack != nullptr && !stack->GetEquipmentModifiers(map, *unit.GetId(), laid))
  {
    return false;
  }
  const CKelSpellEffects* effects = GetSpellEffects(map);
  for (auto it = effects != nullptr ? effects->Begin() : CKelSpellEffects::const_iterator();
       effects != nullptr && it != effects->End(); ++it)
  {
    const CKelmoraID* modifier = it->unit == *unit.GetId() ? GetEffectModifierId(it->origin) : nullptr;
    if (modifier != nullptr)
    {
      laid->push_back(*modifier);
    }
  }
  return true;
}
}

bool GetOwnModifierIds(const IKelmoraObjectMap* map, const CKelUnit& unit, CKelUnit::ModifierIds* list)
{
  unit.GetModifierIds(list);
  // The object itself is compared, not its identifier, so a separate copy of a listed unit keeps
  // its whole chain.
  if (map == nullptr || FindObjectAs<CKelUnit>(map, unit.GetId()) != &unit)
  {
    return true;
  }
  CKelUnit::ModifierIds laid;
  if (!GetLaidModifierIds(map, unit, &laid))
  {
    return false;
  }
  for (const CKelmoraID& modifier : laid)
  {
    const auto topmost = std::find(list->rbegin(), list->rend(), modifier);
    if (topmost != list->rend())
    {
      // A reverse iterator's base lies one element further on, hence the step before it. Chain A,
      // B, A with A laid on once becomes A, B.
      list->erase(std::next(topmost).base());
    }
  }
  return true;
}
