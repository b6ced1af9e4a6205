/*
 * Checks, for a loaded scenario, that each identifier held by its object lists leads to an object
 * of the expected class in the map. The lists are walked one after another and the check stops at
 * the first identifier without such an object. That identifier is then written into an error
 * recorded in the environment, and the caller gets false.
 */
#include "Scenario/Storage/LoadedListMembers.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"

#include <utility>

namespace
{
// Overload resolution picks this plain function for lists of identifiers, since a non-template
// wins over an equally good template; pairs can only match the template below.
const CKelmoraID& MemberId(const CKelmoraID& id)
{
  return id;
}

// The bag list keeps its members as the keys of a map.
template <class Pair> const CKelmoraID& MemberId(const Pair& entry)
{
  return entry.first;
}

// True when the list is absent or each of its members is a T of the map;
// otherwise the first missing member goes to *missing.
template <class T, class List>
bool MembersLoaded(const IKelmoraObjectMap* map, const List* list, CKelmoraID* missing)
{
  if (list == nullptr)
  {
    // An absent list passes, so the check goes on with the next one.
    return true;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const CKelmoraID& id = MemberId(*it);
    // The list's own class decides T, so an identifier in the unit list must lead to a unit, not
    // merely to some object.
    if (FindObjectAs<T>(map, &id) == nullptr)
    {
      *missing = id;
      return false;
    }
  }
  return true;
}
}

bool CheckLoadedListMembers(const IKelmoraObjectMap* objectMap, IKelmoraStreamEnv* env)
{
  // Without a scenario root there is nothing to check, and this counts as success with no error
  // recorded.
  if (GetScenarioRoot(objectMap) == nullptr)
  {
    return true;
  }
  CKelmoraID missing;
  // The && chain stops at the first failing list, so missing is written at most once. If both a
  // unit and a road are absent, only the unit is reported, because its list comes first.
  const bool loaded = MembersLoaded<CKelUnit>(objectMap, GetUnitList(objectMap), &missing) &&
                      MembersLoaded<CKelStack>(objectMap, GetStackList(objectMap), &missing) &&
                      MembersLoaded<CFortification>(objectMap, GetFortificationList(objectMap), &missing) &&
                      MembersLoaded<CKelItem>(objectMap, GetItemList(objectMap), &missing) &&
                      MembersLoaded<CKelBag>(objectMap, GetBagList(objectMap), &missing) &&
                      MembersLoaded<CKelRuin>(objectMap, GetRuinList(objectMap), &missing) &&
                      MembersLoaded<CKelSite>(objectMap, GetSiteList(objectMap), &missing) &&
                      MembersLoaded<CKelTomb>(objectMap, GetTombList(objectMap), &missing) &&
                      MembersLoaded<CKelRod>(objectMap, GetRodList(objectMap), &missing) &&
                      MembersLoaded<CKelCrystal>(objectMap, GetCrystalList(objectMap), &missing) &&
                      MembersLoaded<CKelLandmark>(objectMap, GetLandmarkList(objectMap), &missing) &&
                      MembersLoaded<CKelRoad>(objectMap, GetRoadList(objectMap), &missing) &&
                      MembersLoaded<CKelPlayer>(objectMap, GetPlayerList(objectMap), &missing) &&
                      MembersLoaded<CScenarioHint>(objectMap, GetScenarioHintList(objectMap), &missing);
  if (!loaded)
  {
    // Holds the identifier's text form, ten characters and the terminator; missing is meaningful
    // only on this path.
    char text[11] = {};
    RecordStreamError(env, "KelmoraScenario: Listed object '%s' missing", missing.ToString(text));
  }
  return loaded;
}
