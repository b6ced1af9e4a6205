/*
 * Searches a walk from each owned capital to each objective of a scenario and reports the pairs
 * for which none is found. Objectives are gathered from the stacks, ruins and cities that are
 * flagged as such, and from the mission. Both ends become Place records, an id with its position,
 * so the search needs only cells and the text can name them. A map without capitals or without
 * objectives gives no findings.
 */
#include "Content/Check/ObjectiveReach.h"

#include "Base/CPathSearch.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/IKelObjective.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Stacks/CKelStackList.h"

#include <algorithm>

namespace
{
// An owned city of this tier counts as a capital; a city of the same tier without an owner does
// not.
constexpr int kCapitalTier = 6;

struct Place
{
  CKelmoraID id;
  MapPosition position;
};

std::string IdText(const CKelmoraID& id)
{
  char text[16];
  return id.ToString(text);
}

std::string PlaceText(const Place& place)
{
  return IdText(place.id) + " at " + std::to_string(place.position.x) + "," +
         std::to_string(place.position.y);
}

// Skips ids already in the list, since the mission may name an object that is also flagged;
// otherwise the same pair would be reported twice. Objects without a position are left out, as no
// walk can end there.
void AddPlace(const CKelmoraScenarioMap& map, const CKelmoraID& id, std::vector<Place>& places)
{
  const IMapElement* element = FindObjectAs<IMapElement>(&map, &id);
  const bool known = std::any_of(places.begin(), places.end(), [&](const Place& p) { return p.id == id; });
  if (element != nullptr && element->GetPosition() != nullptr && !known)
  {
    places.push_back({id, *element->GetPosition()});
  }
}

// Works for any list whose iterators yield object ids, which lets stacks, ruins and cities share
// one loop.
template <class TList>
void AddObjectives(const CKelmoraScenarioMap& map, const TList* list, std::vector<Place>& places)
{
  if (list == nullptr)
  {
    return;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    const CKelmoraID& id = *it;
    const IKelObjective* objective = FindObjectAs<IKelObjective>(&map, &id);
    if (objective != nullptr && objective->IsObjective())
    {
      AddPlace(map, id, places);
    }
  }
}

std::vector<Place> Objectives(const CKelmoraScenarioMap& map)
{
  std::vector<Place> places;
  AddObjectives(map, GetStackList(&map), places);
  AddObjectives(map, GetRuinList(&map), places);
  AddObjectives(map, GetFortificationList(&map), places);
  const CKelMission* mission = GetMission(&map);
  // The mission's objective counts even if the object itself is not flagged.
  if (mission != nullptr && mission->GetObjectiveId() != nullptr)
  {
    AddPlace(map, *mission->GetObjectiveId(), places);
  }
  return places;
}

std::vector<Place> Capitals(const CKelmoraScenarioMap& map)
{
  std::vector<Place> places;
  const CFortificationList* cities = GetFortificationList(&map);
  if (cities == nullptr)
  {
    return places;
  }
  for (auto it = cities->Begin(); it != cities->End(); ++it)
  {
    const CKelmoraID& id = *it;
    const CFortification* city = FindObjectAs<CFortification>(&map, &id);
    if (city != nullptr && city->GetOwnerId() != nullptr && city->GetTier(&map) == kCapitalTier)
    {
      AddPlace(map, id, places);
    }
  }
  return places;
}
}

std::vector<std::string> FindUnreachableObjectives(const CKelmoraScenarioMap& map)
{
  std::vector<std::string> findings;
  const std::vector<Place> capitals = Capitals(map);
  CKelPathFinder finder(&map, nullptr, nullptr);
  CPathSearch search;
  // FindPath needs somewhere to put its steps, but only its result is used here.
  std::vector<CPathSearch::Step> path;
  for (const Place& objective : Objectives(map))
  {
    // Each capital must reach the objective by itself, so one that is cut off is reported even
    // when the others get there. A capital that is itself the objective is skipped for its own
    // walk.
    for (const Place& capital : capitals)
    {
      // Both ends are cells no stack enters: the walk leaves the capital
      // and stops beside the objective.
      if (!(objective.position == capital.position) &&
          !search.FindPath(path, finder, capital.position, objective.position, false, false))
      {
        findings.push_back("objective " + PlaceText(objective) + " cannot be reached from the capital " +
                           PlaceText(capital));
      }
    }
  }
  return findings;
}
