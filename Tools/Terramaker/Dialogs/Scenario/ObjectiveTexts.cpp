/*
 * Looks up the interface texts of a mission's category in one fixed table and builds the
 * objective's wording from them. Both public functions go through ObjectiveRowOf, so a category
 * missing from the table gives an empty string in each. The description also reads the mission
 * from the object map and replaces the placeholder that belongs to its category.
 */
#include "Terramaker/Dialogs/Scenario/ObjectiveTexts.h"

#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Enums/Enumerations.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"

namespace terramaker
{
namespace
{
struct ObjectiveTextRow
{
  const LObjectiveCategory* category;
  const char* name;
  const char* description;
};

// Gives null for a category outside the table; callers must test for it.
const ObjectiveTextRow* ObjectiveRowOf(const LObjectiveCategory& category)
{
  static const ObjectiveTextRow rows[] = {
      {&LObjectiveCategory::L_TRANSFORM_TERRAIN, "X030TA0010", "X030TA0011"},
      {&LObjectiveCategory::L_LOOT_RUIN, "X030TA0020", "X030TA0021"},
      {&LObjectiveCategory::L_DESTROY_STACK, "X030TA0040", "X030TA0041"},
      {&LObjectiveCategory::L_OCCUPY_CITY, "X030TA0050", "X030TA0051"},
      {&LObjectiveCategory::L_NIL, "X030TA0060", "X030TA0061"},
  };
  for (const ObjectiveTextRow& row : rows)
    if (*row.category == category)
      return &row;
  return nullptr;
}
}

std::string ObjectiveCategoryText(const LObjectiveCategory& category)
{
  const ObjectiveTextRow* row = ObjectiveRowOf(category);
  return row ? InterfText(CKelmoraID(row->name)) : "";
}

std::string ObjectiveDescription(const IKelmoraObjectMap* map)
{
  const CKelMission* mission = GetMission(map);
  const ObjectiveTextRow* row = mission ? ObjectiveRowOf(mission->GetCategory()) : nullptr;
  // Covers both a map without a mission and a category without a row; below this point mission is
  // not null.
  if (row == nullptr)
    return "";
  ky_string text(InterfText(CKelmoraID(row->description)));
  const LObjectiveCategory& category = mission->GetCategory();
  const CKelmoraID* target = mission->GetObjectiveId();
  // With a quantity of 40, "%QTY%" becomes "40". L_NIL matches no branch, so its text is returned
  // as it was loaded.
  if (category == LObjectiveCategory::L_TRANSFORM_TERRAIN)
    ReplacePlaceholderInt(text, "%QTY%", mission->GetQuantity());
  else if (category == LObjectiveCategory::L_LOOT_RUIN)
  {
    // A target that is unset or not found still has its placeholder replaced, by nothing, so the
    // raw marker is not left in the text.
    const CKelRuin* ruin = target ? FindObjectAs<CKelRuin>(map, target) : nullptr;
    ReplacePlaceholder(text, "%RUIN%", ruin && ruin->GetTitle() ? ruin->GetTitle() : "");
  }
  else if (category == LObjectiveCategory::L_DESTROY_STACK)
  {
    const CKelStack* stack = target ? FindObjectAs<CKelStack>(map, target) : nullptr;
    // A stack is described by its leader's name, which takes a second lookup in the map.
    const CKelUnit* leader = stack ? stack->FindLeader(map) : nullptr;
    ReplacePlaceholder(text, "%LEADER%", leader && leader->GetName() ? leader->GetName() : "");
  }
  else if (category == LObjectiveCategory::L_OCCUPY_CITY)
  {
    const CKelVillage* city = target ? FindObjectAs<CKelVillage>(map, target) : nullptr;
    ReplacePlaceholder(text, "%CITY%", city && city->GetName() ? city->GetName() : "");
  }
  return text.c_str();
}
}
