/*
 * Answers questions about units without changing them. The effect flags are found by going
 * backwards: the unit yields the modifiers it carries, and the global spell and item tables are
 * searched for an entry that lays one of them. The other queries resolve an identifier to a
 * created unit or to a soldier type and read the answer there. A failed lookup gives null or
 * false.
 */
#include "Scenario/Units/UnitQueries.h"

#include "Data/Items/IItem.h"
#include "Data/Items/IItemExPotionBoost.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TStrategicSpell.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnit.h"

#include <algorithm>
#include <cstring>

namespace
{
bool Carries(const CKelUnit::ModifierIds& carried, const CKelmoraID* modifierId)
{
  // A spell or potion without a modifier counts as not carried, so the callers can pass its
  // pointer on untested.
  return modifierId != nullptr && std::find(carried.begin(), carried.end(), *modifierId) != carried.end();
}

// Some spell of that category lays one of the carried modifiers.
bool HasSpellEffect(const CKelUnit::ModifierIds& carried, const LSpellCategory& category)
{
  const TGlobalTable* spells = LoadedTable(&CGlobalData::GetSpells);
  if (spells == nullptr)
  {
    return false;
  }
  return std::any_of(spells->begin(), spells->end(),
                     [&](const TGlobalTable::Entry& entry)
                     {
                       // The table holds entries by a base type, so an entry that is not a
                       // strategic spell casts to null and is passed over.
                       const auto* spell = dynamic_cast<const TStrategicSpell*>(entry.second);
                       return spell != nullptr && spell->GetCategory() == category &&
                              Carries(carried, spell->GetModifierId());
                     });
}

// Some boost potion lays one of the carried modifiers.
bool HasPotionEffect(const CKelUnit::ModifierIds& carried)
{
  const TItemTypeList* items = LoadedTable(&CGlobalData::GetItemTypes);
  if (items == nullptr)
  {
    return false;
  }
  return std::any_of(items->Begin(), items->End(),
                     [&](const TGlobalTable::Entry& entry)
                     {
                       auto* item = dynamic_cast<IItem*>(entry.second);
                       const IItemExPotionBoost* potion = CastToPotionBoostItem(item);
                       // The potion interface alone is not enough: the item's own category must be
                       // present and be the boost one, and its modifier must be among those
                       // carried.
                       return potion != nullptr && item->GetCategory() != nullptr &&
                              *item->GetCategory() == LItemCategory::L_POTION_BOOST &&
                              Carries(carried, potion->GetModifierId());
                     });
}

const IUsSoldier* FindSoldierType(const CKelmoraID& id)
{
  return CastToSoldier(FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), id));
}
}

bool GetUnitEffectFlags(const CKelmoraID& unitId, bool* boost, bool* lower, bool* potion,
                        const IKelmoraObjectMap* map)
{
  const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  // All three outputs are required, and on this failure none of them is written. Past this point
  // they are reset together, so a caller never sees an old value after a true result.
  if (unit == nullptr || boost == nullptr || lower == nullptr || potion == nullptr)
  {
    return false;
  }
  *boost = *lower = *potion = false;
  // A dead unit is a successful answer with three false flags, whereas an identifier that is no
  // unit makes the function itself return false.
  if (!unit->IsAlive())
  {
    return true;
  }
  CKelUnit::ModifierIds carried;
  // The modifiers are collected once and shared by the three searches, each of which walks a whole
  // table until its first match.
  unit->GetModifierIds(&carried);
  *boost = HasSpellEffect(carried, LSpellCategory::L_BOOST);
  *lower = HasSpellEffect(carried, LSpellCategory::L_LOWER);
  *potion = HasPotionEffect(carried);
  return true;
}

CKelUnit* FindCreatedUnit(const IKelmoraObjectMap* map, const CKelmoraID& unitId)
{
  CKelUnit* unit = FindObjectAs<CKelUnit>(map, &unitId);
  // A unit that is in the map but not yet created is treated like a missing one.
  return unit != nullptr && unit->IsCreated() ? unit : nullptr;
}

const CKelmoraID* GetUnitTypeId(const CKelmoraID* unitId, const IKelmoraObjectMap* map)
{
  const CKelUnit* unit = unitId != nullptr ? FindCreatedUnit(map, *unitId) : nullptr;
  return unit != nullptr ? unit->GetUnitType()->GetId() : nullptr;
}

bool CompareUnitTypes(const CKelmoraID& a, const CKelmoraID& b)
{
  const IUsSoldier* first = FindSoldierType(a);
  const IUsSoldier* second = FindSoldierType(b);
  if (first == nullptr || second == nullptr)
  {
    return false;
  }
  // The level counts only between equal names: with the same name, level 1 comes before level 2,
  // and two types equal in both give false either way round.
  const int byName = std::strcmp(first->GetName(), second->GetName());
  return byName != 0 ? byName < 0 : first->GetLevel() < second->GetLevel();
}
