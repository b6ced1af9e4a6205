/*
 * Builds the rows of a noble's mission list and the texts that go with them. Offered categories
 * are looked up in the mission table and enter both lists; the rest of the target kind's missions
 * enter only the shown one. The allowed missions are therefore the first rows of the shown ones,
 * in the same order, and CanSelect relies on that. The overload with the map collects the kind's
 * missions and the loaded table, then leaves the work to the other.
 */
#include "Popups/Nobles/Rules/NobleActionRows.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Races/TNobleAction.h"
#include "Data/Races/TNobleActionList.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Server/Rules/NobleActions.h"

#include <algorithm>

namespace
{
constexpr const char* kNobleRowColour = "\\c000;000;000;";

// Rows are compared by address, so a category that comes twice and finds the same record gives one
// row.
void AddNobleRow(std::vector<const TNobleAction*>& rows, const TNobleAction* action)
{
  if (action != nullptr && std::find(rows.begin(), rows.end(), action) == rows.end())
    rows.push_back(action);
}

// A living leader that no noble can turn.
bool IsIncorruptibleStack(const IKelmoraObjectMap* map, const CKelmoraID& stackId)
{
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  // The leader's id is tested here because it is dereferenced below; a dead leader does not count
  // as incorruptible.
  if (stack == nullptr || stack->GetLeaderId() == nullptr || !stack->IsLeaderAlive(map))
    return false;
  const CKelUnit* leader = FindCreatedUnit(map, *stack->GetLeaderId());
  const IUsStackLeader* kind = leader != nullptr ? CastToStackLeader(leader->GetUnitType()) : nullptr;
  return kind != nullptr && kind->HasLeaderAbility(&LLeaderAbility::L_INCORRUPTIBLE);
}
}

bool NobleActionRows::IsAllowed(const TNobleAction* action) const
{
  return std::find(allowed.begin(), allowed.end(), action) != allowed.end();
}

bool NobleActionRows::CanSelect(int row) const
{
  // With 2 allowed of 5 shown, rows 0 and 1 can be chosen and rows -1 and 2 cannot. The bounds are
  // tested before the index is used.
  return row >= 0 && row < static_cast<int>(allowed.size()) && row < static_cast<int>(shown.size()) &&
         IsAllowed(shown[static_cast<std::size_t>(row)]);
}

NobleActionRows BuildNobleActionRows(const ky_vector<LNobleActionCat>& offered,
                                     const std::vector<LNobleActionCat>& ofTargetKind,
                                     const TNobleActionList* table)
{
  NobleActionRows rows;
  // Without the table there are no records to show, so both lists stay empty.
  if (table == nullptr)
    return rows;
  for (const LNobleActionCat& category : offered)
  {
    const TNobleAction* action = table->Find(category);
    // Skipping repeats for both lists together keeps them equal until the second loop starts.
    if (action != nullptr && !rows.IsAllowed(action))
    {
      rows.allowed.push_back(action);
      rows.shown.push_back(action);
    }
  }
  for (const LNobleActionCat& category : ofTargetKind)
  {
    const TNobleAction* action = table->Find(category);
    // Offered missions are already shown and must not come again as locked rows: offered A and B
    // with the kind's B and C give the rows A, B, C, of which C cannot be chosen.
    if (action != nullptr && !rows.IsAllowed(action))
      AddNobleRow(rows.shown, action);
  }
  return rows;
}

NobleActionRows BuildNobleActionRows(const ky_vector<LNobleActionCat>& offered, const IKelmoraObjectMap* map,
                                     const CKelmoraID& playerId, const CKelmoraID& targetId)
{
  NobleActionSet kind;
  GetNobleActionsForTarget(map, playerId, targetId, &kind);
  // The copy keeps the set's own order, which becomes the order of the rows that are not offered.
  return BuildNobleActionRows(offered, std::vector<LNobleActionCat>(kind.begin(), kind.end()),
                              LoadedTable(&CGlobalData::GetNobleActions));
}

std::string NobleActionRowText(const TNobleAction& action, bool allowed, int chance)
{
  ky_string text(InterfText(CKelmoraID(allowed ? "X005TA0531" : "X005TA0545")));
  ReplacePlaceholder(text, "%NAME%", action.GetName() != nullptr ? action.GetName() : "");
  ReplacePlaceholder(text, "%DESCRIPTION%",
                     action.GetDescription() != nullptr ? action.GetDescription() : "");
  // Only the text of an offered mission gets a chance; for the others the argument is ignored.
  if (allowed)
    ReplacePlaceholderInt(text, "%CHANCE%", chance);
  // The colour code goes in front so that it holds from the first character of the row.
  return std::string(kNobleRowColour) + text.c_str();
}

const char* NobleNoActionTextId(const IKelmoraObjectMap* map, const CKelmoraID& targetId)
{
  switch (targetId.GetType())
  {
  case CKelStack::kIdType:
    return IsIncorruptibleStack(map, targetId) ? "X005TA0525" : "X005TA0655";
  case CFortification::kIdType:
    return "X005TA0526";
  case CKelRuin::kIdType:
    return "X005TA0527";
  case CKelSite::kIdType:
    return "X005TA0528";
  default:
    // InstallNobleScreens takes null as nothing to tell and opens no box.
    return nullptr;
  }
}
