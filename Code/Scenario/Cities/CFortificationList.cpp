/*
 * Keeps the identifiers of the scenario's cities, with the lookups and cell geometry built on
 * them. The list owns no city: identifiers are resolved through the object map at each use, and
 * the lookups answer null when that fails. The search for a player's capital chains such steps,
 * from player to race, then through the listed cities to each owner's race. The corner functions
 * derive the far corner from position and size and measure other cells from it.
 */
#include "Scenario/Cities/CFortificationList.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Races/TRaceType.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

CFortificationList::CFortificationList(const CKelmoraID* id)
    : m_id(id != nullptr ? *id : CKelmoraID::Invalid())
{
}

CFortificationList::~CFortificationList() = default;

bool CFortificationList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitFortificationList(mode, this);
}

bool CFortificationList::Add(const IKelmoraObjectMap* objectMap, CScenarioVisitor* /*visitor*/,
                             const CKelmoraID& fortification)
{
  // The lookup comes first, so an identifier that is no fortification is not inserted; Insert then
  // reports false for one already listed.
  return FindObjectAs<CFortification>(objectMap, &fortification) != nullptr &&
         m_forts.Insert(fortification).second;
}

bool CFortificationList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  // The stream helpers work on a vector. Writing fills it from the list, while reading rebuilds
  // the list from it only after both helpers succeed, so a failed read leaves the old list as it
  // was.
  std::vector<CKelmoraID> ids;
  if (env->IsWriting())
  {
    ids.assign(m_forts.begin(), m_forts.end());
  }
  int count = static_cast<int>(ids.size());
  if (!StreamElementCount(env, StreamCountTypes::CITIES, m_id, &count) ||
      !StreamIdRecords(env, kStreamName, nullptr, "FORT_ID", &ids, count))
  {
    return false;
  }
  if (env->IsReading())
  {
    m_forts.Clear();
    m_forts.Reserve(ids.size());
    for (const CKelmoraID& id : ids)
    {
      m_forts.Insert(id);
    }
  }
  return true;
}

CFortificationList* GetFortificationList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CFortificationList>(objectMap, CKelmoraScenario::FORTS);
}

CFortification* FindFortification(const CKelmoraID& fortification, const CFortificationList* list,
                                  const IKelmoraObjectMap* objectMap)
{
  if (list == nullptr || list->Find(fortification) == list->End())
  {
    return nullptr;
  }
  return FindObjectAs<CFortification>(objectMap, &fortification);
}

const TRaceType* GetFortificationRaceType(const CFortification* fortification,
                                          const IKelmoraObjectMap* objectMap)
{
  if (fortification == nullptr || objectMap == nullptr || fortification->GetOwnerId() == nullptr)
  {
    return nullptr;
  }
  return GetPlayerRaceType(FindObjectAs<CKelPlayer>(objectMap, fortification->GetOwnerId()));
}

CCapital* FindRaceCapital(const LRaceCategory& race, const IKelmoraObjectMap* objectMap)
{
  const CFortificationList* list = GetFortificationList(objectMap);
  if (list == nullptr)
  {
    return nullptr;
  }
  for (auto it = list->Begin(); it != list->End(); ++it)
  {
    // A city that is not a capital gives null here, and GetFortificationRaceType turns null into
    // null. The one test below therefore skips villages as well as capitals without an owner.
    CCapital* capital = FindObjectAs<CCapital>(objectMap, &*it);
    const TRaceType* owner = GetFortificationRaceType(capital, objectMap);
    if (owner != nullptr && owner->GetCategory().GetId() == race.GetId())
    {
      return capital;
    }
  }
  return nullptr;
}

CCapital* GetPlayerCapital(const CKelmoraID& playerId, const IKelmoraObjectMap* objectMap)
{
  const CKelPlayer* player = FindObjectAs<CKelPlayer>(objectMap, &playerId);
  const LRaceCategory* race = player != nullptr ? player->GetRaceCategory() : nullptr;
  // The match is by race alone: the player's identifier is not compared with the capital's owner.
  return race != nullptr ? FindRaceCapital(*race, objectMap) : nullptr;
}

MapPosition GetFarCorner(const MapPosition& position, const MapSize& size)
{
  // The -1 makes this the last cell inside: position (10, 20) with size 5 x 5 gives (14, 24).
  return {position.x + size.width - 1, position.y + size.height - 1};
}

MapPosition GetFortificationCorner(const CKelmoraID& fortification, const IKelmoraObjectMap* objectMap)
{
  const CFortification* city = FindObjectAs<CFortification>(objectMap, &fortification);
  return city != nullptr ? GetFarCorner(*city->GetPosition(), *city->GetSize()) : MapPosition{0, 0};
}

bool IsInFortificationCorner(const CKelmoraID& fortification, const MapPosition& position,
                             const IKelmoraObjectMap* objectMap)
{
  // This test is needed because GetFortificationCorner answers (0, 0) for an unknown identifier,
  // and the cell (0, 0) would then pass as a match.
  if (FindObjectAs<CFortification>(objectMap, &fortification) == nullptr)
  {
    return false;
  }
  const MapPosition corner = GetFortificationCorner(fortification, objectMap);
  const int dx = corner.x - position.x;
  const int dy = corner.y - position.y;
  // For the corner (14, 24) the cells with x 13 or 14 and y 23 or 24 pass. A cell beyond the
  // corner gives a negative difference and fails.
  return dx >= 0 && dx <= 1 && dy >= 0 && dy <= 1;
}

void AddCornerNeighbourCells(std::vector<MapPosition>* cells, const MapPosition& position)
{
  // Seen from a far corner, these are the neighbours outside the footprint; the other three, (-1,
  // -1), (0, -1) and (-1, 0), lie inside a city of at least 2 x 2 cells. The cells are not checked
  // against the map's edge here, so that is left to the caller.
  static constexpr MapPosition kOffsets[] = {{1, 1}, {0, 1}, {1, 0}, {-1, 1}, {1, -1}};
  for (const MapPosition& offset : kOffsets)
  {
    cells->push_back(Offset(position, offset));
  }
}

bool CFortificationList::Remove(CScenarioVisitor* /*visitor*/, const CKelmoraID& id)
{
  const auto it = m_forts.Find(id);
  if (it == m_forts.end())
  {
    return false;
  }
  // Only the identifier leaves the list; the city object in the map is not touched here.
  m_forts.Erase(it);
  return true;
}
