#include "Content/Check/ObjectKindReach.h"

#include "Base/CCurrency.h"
#include "Base/CPathSearch.h"
#include "Content/Check/RaceMana.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/UnitQueries.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace
{
constexpr int kObjectKindReachCapitalTier = 6;
// The kind every lord compares by its own race's mana.
const char* const kObjectKindReachOwnMana = "crystal of the lord's own mana";

struct KindCapital
{
  std::vector<MapPosition> corners;
  int manaKind;
};

struct KindPlace
{
  CKelmoraID id;
  std::vector<MapPosition> corners;
  int manaKind; // the crystal's resource, -1 for the other objects
};

std::string KindIdText(const CKelmoraID& id)
{
  char text[16];
  return id.ToString(text);
}

// The four corner cells of an element: the walks leave a city and stop
// beside an object at whichever corner is nearest, so that a map turned
// about its centre gives every lord the same walks.
std::vector<MapPosition> Corners(const IMapElement& element)
{
  const MapPosition at = *element.GetPosition();
  const MapSize* size = element.GetSize();
  const int far = size != nullptr && size->width > 0 ? size->width - 1 : 0;
  return {at, {at.x + far, at.y}, {at.x, at.y + far}, {at.x + far, at.y + far}};
}

int CrystalKind(const CKelCrystal& crystal)
{
  CCurrency income;
  crystal.GetIncome(&income);
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    if (income.Get(kind) > 0)
    {
      return kind;
    }
  }
  return -1;
}

// The kind of an object as a lord weighs it; empty for what is left out
// (roads, rods, tombs, bags, the lords' own stacks and cities).
std::string KindOf(const CKelmoraScenarioMap& map, const IKelScenarioObject& object,
                   const std::set<int>& playedMana, int* manaKind)
{
  *manaKind = -1;
  if (const auto* crystal = dynamic_cast<const CKelCrystal*>(&object))
  {
    *manaKind = CrystalKind(*crystal);
    return playedMana.count(*manaKind) != 0 ? kObjectKindReachOwnMana
                                            : "crystal of resource " + std::to_string(*manaKind);
  }
  if (const auto* stack = dynamic_cast<const CKelStack*>(&object))
  {
    const CKelmoraID* leader = GetUnitTypeId(stack->GetLeaderId(), &map);
    return stack->GetOwnerId() == nullptr && leader != nullptr ? "neutral stack led by " + KindIdText(*leader)
                                                               : "";
  }
  if (const auto* landmark = dynamic_cast<const CKelLandmark*>(&object))
  {
    return landmark->GetTypeId() != nullptr ? "landmark " + KindIdText(*landmark->GetTypeId()) : "";
  }
  if (const auto* site = dynamic_cast<const CKelSite*>(&object))
  {
    return "site of trade " + std::to_string(site->GetCategory().GetId());
  }
  if (const auto* city = dynamic_cast<const CFortification*>(&object))
  {
    return city->GetOwnerId() == nullptr ? "neutral city of tier " + std::to_string(city->GetTier(&map)) : "";
  }
  return dynamic_cast<const CKelRuin*>(&object) != nullptr ? "ruin" : "";
}

std::vector<KindCapital> Capitals(const CKelmoraScenarioMap& map)
{
  std::vector<KindCapital> capitals;
  map.ForEach(
      [&map, &capitals](const IKelScenarioObject* object)
      {
        const auto* city = dynamic_cast<const CFortification*>(object);
        if (city != nullptr && city->GetPosition() != nullptr && city->GetOwnerId() != nullptr &&
            city->GetTier(&map) == kObjectKindReachCapitalTier)
        {
          capitals.push_back({Corners(*city), PlayerManaKind(map, *city->GetOwnerId())});
        }
      });
  return capitals;
}

std::map<std::string, std::vector<KindPlace>> PlacesByKind(const CKelmoraScenarioMap& map,
                                                           const std::set<int>& playedMana)
{
  std::map<std::string, std::vector<KindPlace>> byKind;
  map.ForEach(
      [&](const IKelScenarioObject* object)
      {
        const auto* element = dynamic_cast<const IMapElement*>(object);
        if (object == nullptr || object->GetId() == nullptr || element == nullptr ||
            element->GetPosition() == nullptr)
        {
          return;
        }
        int manaKind = -1;
        const std::string kind = KindOf(map, *object, playedMana, &manaKind);
        if (!kind.empty())
        {
          byKind[kind].push_back({*object->GetId(), Corners(*element), manaKind});
        }
      });
  return byKind;
}

// No walk between the two cells costs less: it leaves its first cell and
// stops beside its last, and every cell it enters costs at least one.
int ObjectKindWalkBound(const MapPosition& from, const MapPosition& to)
{
  return std::max(std::abs(from.x - to.x), std::abs(from.y - to.y)) - 2;
}

int ObjectKindPlaceBound(const KindCapital& capital, const KindPlace& place)
{
  int bound = -1;
  for (const MapPosition& from : capital.corners)
  {
    for (const MapPosition& to : place.corners)
    {
      const int walk = ObjectKindWalkBound(from, to);
      bound = bound < 0 ? walk : std::min(bound, walk);
    }
  }
  return bound;
}

// The walk from the capital to the nearest of the places that count for
// it, -1 when none is reached. The places are tried nearest first, and a
// walk that cannot beat the nearest found is not searched.
int NearestWalk(const CKelmoraScenarioMap& map, const KindCapital& capital,
                const std::vector<KindPlace>& places, bool ownManaOnly)
{
  std::vector<std::pair<int, const KindPlace*>> byBound;
  for (const KindPlace& place : places)
  {
    if (!ownManaOnly || place.manaKind == capital.manaKind)
    {
      byBound.emplace_back(ObjectKindPlaceBound(capital, place), &place);
    }
  }
  std::stable_sort(byBound.begin(), byBound.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  CKelPathFinder finder(&map, nullptr, nullptr);
  CPathSearch search;
  std::vector<CPathSearch::Step> path;
  int nearest = -1;
  for (const auto& [bound, place] : byBound)
  {
    if (nearest >= 0 && bound >= nearest)
    {
      break;
    }
    for (const MapPosition& from : capital.corners)
    {
      for (const MapPosition& to : place->corners)
      {
        if (nearest >= 0 && ObjectKindWalkBound(from, to) >= nearest)
        {
          continue;
        }
        if (search.FindPath(path, finder, from, to, false, false) && !path.empty())
        {
          nearest = nearest < 0 ? path.back().cost : std::min(nearest, path.back().cost);
        }
      }
    }
  }
  return nearest;
}
}

std::vector<std::string> FindUnfairObjectKinds(const CKelmoraScenarioMap& map, int tolerancePercent)
{
  std::vector<std::string> findings;
  const std::vector<KindCapital> capitals = Capitals(map);
  if (capitals.size() < 2)
  {
    return findings;
  }
  std::set<int> playedMana;
  for (const KindCapital& capital : capitals)
  {
    playedMana.insert(capital.manaKind);
  }
  for (const auto& [kind, places] : PlacesByKind(map, playedMana))
  {
    const bool ownMana = kind == kObjectKindReachOwnMana;
    int nearest = -1;
    int farthest = -1;
    for (const KindCapital& capital : capitals)
    {
      // What no walk reaches is for the objective and mana checks to name.
      const int walk = NearestWalk(map, capital, places, ownMana);
      if (walk >= 0)
      {
        nearest = nearest < 0 ? walk : std::min(nearest, walk);
        farthest = std::max(farthest, walk);
      }
    }
    if (nearest >= 0 && (farthest - nearest) * 100 > farthest * tolerancePercent)
    {
      std::string finding = "the " + kind;
      if (places.size() == 1)
      {
        finding += " (" + KindIdText(places.front().id) + ", placed once)";
      }
      findings.push_back(finding + " is a walk of " + std::to_string(nearest) +
                         " from the nearest capital and " + std::to_string(farthest) + " from the farthest");
    }
  }
  return findings;
}
