/*
 * Builds the texts for units on the map and for unit types that no unit has yet. Texts about a
 * unit first find it and its soldier type, then append filled lines from the interface table;
 * texts about a type go straight to the loaded unit types. The experience line also depends on who
 * owns the unit, which is found through the stack or fortification that holds it. When the unit or
 * type cannot be found, the description is left empty.
 */
#include "Strategic/Texts/UnitTexts.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Units/UnitUpgrades.h"
#include "Strategic/Texts/GameTextIds.h"

#include <algorithm>

namespace
{
// The doubled backslash is a single one in the text. The code goes in front of the first line, so
// it has to be written before anything else is appended.
const char* kCentre = "\\vC;";

// The text of the identifier with one placeholder set to a number.
ky_string TextWith(const char* id, const char* placeholder, int value)
{
  ky_string text(InterfText(CKelmoraID(id)));
  ReplacePlaceholderInt(text, placeholder, value);
  return text;
}

// A null value is filled in as empty, so callers may pass a type's name unchecked.
ky_string TextWith(const char* id, const char* placeholder, const char* value)
{
  ky_string text(InterfText(CKelmoraID(id)));
  ReplacePlaceholder(text, placeholder, value != nullptr ? value : "");
  return text;
}

// Finds the created unit and its soldier type and starts a centred text;
// false, with the text empty, when there is no such unit.
bool StartUnitText(const CKelmoraID& unitId, const IKelmoraObjectMap* map, const CKelUnit*& unit,
                   const IUsSoldier*& soldier, ky_string& out)
{
  out = "";
  unit = FindCreatedUnit(map, unitId);
  // A true result means both unit and soldier are set, and callers dereference them without
  // another test. On false the unit may still be set while the soldier is null.
  soldier = unit != nullptr ? CastToSoldier(unit->GetUnitType()) : nullptr;
  if (soldier == nullptr)
  {
    return false;
  }
  out = kCentre;
  return true;
}

// "%XP%": the text for a unit that cannot rise, else its experience out of
// what its type needs.
ky_string ExperienceText(const CKelUnit& unit, const IUsSoldier& soldier, const IKelmoraObjectMap* map)
{
  ky_string xp;
  // The rise is judged for the owner of the stack or fortification holding the unit, and that
  // owner may be null when none is found.
  if (IsUnitUpgradeBlocked(map, GetUnitContainerOwner(*unit.GetId(), map), *unit.GetId()))
  {
    xp = InterfText(CKelmoraID(TextId::kHighestLevel));
    return xp;
  }
  // A unit with 40 experience whose type needs 95 gives "40/95".
  xp = TextWith(TextId::kExperienceOfNext, "%XP1%", unit.GetXp());
  ReplacePlaceholderInt(xp, "%XP2%", soldier.GetXpNext());
  return xp;
}
}

const char* UnitShownName(const CKelUnit& unit)
{
  // An empty name counts as no name. The pointer returned comes straight from the unit or its type
  // and no copy is made here, so it is good only as long as their string is.
  const char* name = unit.GetName();
  if (name != nullptr && name[0] != 0)
    return name;
  const IUsSoldier* soldier = CastToSoldier(unit.GetUnitType());
  return soldier != nullptr && soldier->GetName() != nullptr ? soldier->GetName() : "";
}

ky_string& UnitDescriptionText(const CKelmoraID& unitId, const IKelmoraObjectMap* map, bool ownName,
                               bool hitPoints, ky_string& out)
{
  const CKelUnit* unit = nullptr;
  const IUsSoldier* soldier = nullptr;
  if (!StartUnitText(unitId, map, unit, soldier, out))
  {
    return out;
  }
  out += TextWith(TextId::kUnitNameLine, "%NAME%", ownName ? UnitShownName(*unit) : soldier->GetName());
  out += TextWith(TextId::kLevelLine, "%LEVEL%", soldier->GetLevel());
  // The temporary string lives until the end of the whole statement, so its pointer is still good
  // while the line is filled.
  out += TextWith("X005TA0437", "%XP%", ExperienceText(*unit, *soldier, map).c_str());
  if (hitPoints)
  {
    ky_string hp = TextWith("X005TA0436", "%HPVALUE1%", unit->GetHp());
    ReplacePlaceholderInt(hp, "%HPVALUE2%", soldier->GetHitPoints());
    out += hp;
  }
  return out;
}

ky_string& UnitLevelText(const CKelmoraID& unitId, const IKelmoraObjectMap* map, ky_string& out)
{
  const CKelUnit* unit = nullptr;
  const IUsSoldier* soldier = nullptr;
  if (!StartUnitText(unitId, map, unit, soldier, out))
  {
    return out;
  }
  out += TextWith("X005TA0668", "%LEVEL%", soldier->GetLevel());
  out += TextWith("X005TA0669", "%XP%", ExperienceText(*unit, *soldier, map).c_str());
  return out;
}

ky_string& UnitTypeInfoText(const CKelmoraID& typeId, const UnitTypeLines& lines, ky_string& out)
{
  out = "";
  IUsUnit* type = FindRecord<IUsUnit>(LoadedTable(&CGlobalData::GetUnitTypes), typeId);
  // Types that are not soldiers are treated like unknown ones, and the text stays empty.
  const IUsSoldier* soldier = CastToSoldier(type);
  if (soldier == nullptr)
  {
    return out;
  }
  if (lines.centred)
  {
    out += kCentre;
  }
  if (lines.name)
  {
    out += TextWith(TextId::kUnitNameLine, "%NAME%", soldier->GetName());
  }
  if (lines.level)
  {
    out += TextWith(TextId::kLevelLine, "%LEVEL%", soldier->GetLevel());
  }
  if (lines.experience)
  {
    ky_string xp = TextWith("X005TA0437", "%XPVALUE1%", 0);
    ReplacePlaceholderInt(xp, "%XPVALUE2%", soldier->GetXpNext());
    out += xp;
  }
  if (lines.hitPoints)
  {
    // Both places take the type's full hit points, since there is no unit that could be wounded:
    // 100 shows as 100 out of 100.
    ky_string hp = TextWith("X005TA0436", "%HPVALUE1%", soldier->GetHitPoints());
    ReplacePlaceholderInt(hp, "%HPVALUE2%", soldier->GetHitPoints());
    out += hp;
  }
  if (lines.hiringCost)
  {
    const CCurrency* cost = soldier->GetEnrollCost();
    // Kind 0 is gold, so costs in other kinds do not show here; a type without a cost shows 0.
    out += TextWith("X005TA0613", "%COST_HIRING%", cost != nullptr ? static_cast<int16_t>(cost->Get(0)) : 0);
  }
  return out;
}

ky_string& LeadershipText(const IKelmoraObjectMap* map, const CKelUnitGroup& group, ky_string& out)
{
  int used = 0;
  const IUsStackLeader* leader = nullptr;
  for (int position = 0; position < CKelUnitGroup::kPositionCount; ++position)
  {
    const CKelmoraID* unitId = group.GetUnitIdAt(position);
    if (unitId == nullptr)
    {
      continue;
    }
    // A place counts as used as soon as it holds an identifier, even if the unit behind it is not
    // found. The first unit whose type is a stack leader supplies the leadership, and later ones
    // are not asked.
    ++used;
    const CKelUnit* unit = FindCreatedUnit(map, *unitId);
    if (leader == nullptr && unit != nullptr)
    {
      leader = CastToStackLeader(unit->GetUnitType());
    }
  }
  // A group without units or without a leader says 0, not -1.
  out = TextWith("X005TA0575", "%USED%", std::max(used - 1, 0));
  // The leader's own place is taken off both numbers. A leader of leadership 4 with two soldiers
  // gives 3 - 1 = 2 used and 4 - 1 = 3 available.
  ReplacePlaceholderInt(out, "%AVAIL%", leader != nullptr ? std::max(leader->GetLeadership() - 1, 0) : 0);
  return out;
}

const CKelmoraID* GetUnitContainerOwner(const CKelmoraID& unitId, const IKelmoraObjectMap* map)
{
  const CKelmoraID* holder = FindUnitContainerId(map, unitId);
  if (holder == nullptr)
  {
    return nullptr;
  }
  CKelStack* stack = nullptr;
  CFortification* fortification = nullptr;
  // The call sets the pointer that fits the holder, and both start as null so that an unset one
  // can be told apart. The stack is tried first, then the fortification.
  ResolveUnitGroupOwner(map, *holder, &stack, &fortification, nullptr);
  if (stack != nullptr)
  {
    return stack->GetOwnerId();
  }
  return fortification != nullptr ? fortification->GetOwnerId() : nullptr;
}
