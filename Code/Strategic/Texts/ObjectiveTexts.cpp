/*
 * Puts the scenario's objective into words and measures how much of the land a player holds. The
 * objective text reads the mission from the map, chooses a text by its category and fills in the
 * target's name or the land figures. Both land texts get their counts from the same progress
 * calculation, which asks the map for the cells of each player. The report text also passes its
 * percentage through a correction for rounding.
 */
#include "Strategic/Texts/ObjectiveTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Modifiers/CPercent.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/Places.h"
#include "Strategic/Texts/UnitTexts.h"

#include <map>

namespace
{
ky_string Text(const char* id)
{
  return ky_string(InterfText(CKelmoraID(id)));
}

// A stack is named by the unit that leads it. Categories other than city and stack are looked up
// as a ruin, so the caller must first rule out objectives without a target. A target that cannot
// be found gives an empty name, not null.
const char* TargetName(const IKelmoraObjectMap* map, const CKelMission& mission)
{
  const CKelmoraID* target = mission.GetObjectiveId();
  const LObjectiveCategory& category = mission.GetCategory();
  if (category == LObjectiveCategory::L_OCCUPY_CITY)
  {
    const CFortification* city = FindObjectAs<CFortification>(map, target);
    return city != nullptr ? city->GetName() : "";
  }
  if (category == LObjectiveCategory::L_DESTROY_STACK)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, target);
    const CKelUnit* leader = stack != nullptr ? FindObjectAs<CKelUnit>(map, stack->GetLeaderId()) : nullptr;
    return leader != nullptr ? UnitShownName(*leader) : "";
  }
  const CKelRuin* ruin = FindObjectAs<CKelRuin>(map, target);
  return ruin != nullptr ? ruin->GetTitle() : "";
}

ky_string& TerrainObjectiveText(const IKelmoraObjectMap* map, const CKelmoraID* playerId,
                                const CKelMission& mission, ky_string& out)
{
  TerrainProgress progress;
  GetTerrainProgress(map, playerId, mission.GetQuantity(), progress);
  out = Text("X005TA0521");
  ReplacePlaceholderInt(out, "%PERCENT%", mission.GetQuantity());
  // Both texts use "%PERCENT%", the first for the share asked and the second for the share held.
  // Each is filled before they are joined, so neither number can land in the other's place.
  ky_string now = Text("X005TA0522");
  ReplacePlaceholderInt(now, "%NOW%", progress.own);
  ReplacePlaceholderInt(now, "%TOTAL%", progress.total);
  ReplacePlaceholderInt(now, "%PERCENT%", progress.percent);
  out += now;
  return out;
}
}

int ShownTerrainPercent(int own, int total, int required)
{
  // The division drops the fraction, so a player who holds enough cells could be shown too little.
  // With 2 of 3 cells it gives 66; if 67 is required and that share of 3 cells comes to 2, the
  // answer is 67. A total of 0 gives 0 and is never divided by.
  const int percent = total > 0 ? own * 100 / total : 0;
  return total > 0 && own >= CPercent(required).Of(total) && percent < required ? required : percent;
}

bool GetTerrainProgress(const IKelmoraObjectMap* map, const CKelmoraID* playerId, int required,
                        TerrainProgress& progress)
{
  // The reset comes before the count, so a failed count leaves own and percent at 0. The texts
  // here do not test the result and then show those zeros.
  progress = TerrainProgress{};
  progress.required = required;
  std::map<CKelmoraID, int> lands;
  if (!CollectPlayerTerrains(map, &lands, &progress.total))
  {
    return false;
  }
  if (playerId != nullptr)
  {
    // Indexing the map adds a missing player with 0, so one who holds no cells needs no separate
    // check.
    progress.own = lands[*playerId];
  }
  progress.percent = progress.total > 0 ? progress.own * 100 / progress.total : 0;
  return true;
}

ky_string& ObjectiveText(const IKelmoraObjectMap* map, const CKelmoraID* playerId, ky_string& out)
{
  out = "";
  const CKelMission* mission = GetMission(map);
  if (mission == nullptr)
  {
    return out;
  }
  const LObjectiveCategory& category = mission->GetCategory();
  if (category == LObjectiveCategory::L_TRANSFORM_TERRAIN)
  {
    return TerrainObjectiveText(map, playerId, *mission, out);
  }
  if (category == LObjectiveCategory::L_NIL)
  {
    out = Text("X005TA0523");
    return out;
  }
  // A category outside these three leaves the identifier null and the text empty.
  const char* id = category == LObjectiveCategory::L_OCCUPY_CITY     ? "X005TA0518"
                   : category == LObjectiveCategory::L_DESTROY_STACK ? "X005TA0520"
                   : category == LObjectiveCategory::L_LOOT_RUIN     ? "X005TA0519"
                                                                     : nullptr;
  if (id != nullptr)
  {
    out = Text(id);
    ReplacePlaceholder(out, "%NAME%", TargetName(map, *mission));
  }
  return out;
}

bool TerrainProgressText(const IKelmoraObjectMap* map, const CKelmoraID* playerId, ky_string& out)
{
  const CKelMission* mission = GetMission(map);
  if (mission == nullptr || !(mission->GetCategory() == LObjectiveCategory::L_TRANSFORM_TERRAIN))
  {
    return false;
  }
  TerrainProgress progress;
  GetTerrainProgress(map, playerId, mission->GetQuantity(), progress);
  const int percent = ShownTerrainPercent(progress.own, progress.total, progress.required);
  out = Text("X005TA0508");
  ReplacePlaceholderInt(out, "%QTY%", progress.own);
  ReplacePlaceholderInt(out, "%REQUIRED%", progress.total);
  ReplacePlaceholderInt(out, "%PERCENT%", percent);
  return true;
}
