/*
 * Hands a village, the stack inside it and the land under it to a new owner, or to nobody. In the
 * check pass each visit tests its own part. In the change pass the fortification and map visits
 * only keep their pointers, and the stack visit does all the work through ChangeAll. The stack
 * visit must therefore come after the other two, or ChangeAll finds a pointer missing and returns
 * false.
 */
#include "Scenario/Visitors/Villages/CVisitorChangeVillageOwner.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

CVisitorChangeVillageOwner::CVisitorChangeVillageOwner(const CKelmoraID& villageId, const CKelmoraID* ownerId,
                                                       IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_villageId(villageId)
{
  if (ownerId != nullptr)
  {
    m_ownerId = *ownerId;
  }
}

// Giving the village to nobody needs no player. An owner without a race has to be stopped here,
// because ChangeAll would paint the cells as if there were no owner.
bool CVisitorChangeVillageOwner::VisitPlayerList(int mode, CKelPlayerList* players)
{
  // The owner's race gives the land the cells are painted with.
  return mode != kCheck || GetOwnerId() == nullptr ||
         (FindPlayer(*GetOwnerId(), players, GetObjectMap()) != nullptr &&
          GetPlayerRaceCategory(*GetOwnerId(), GetObjectMap()) != nullptr);
}

bool CVisitorChangeVillageOwner::VisitFortificationList(int mode, CFortificationList* forts)
{
  if (mode == kCheck)
  {
    return FindVillage(forts) != nullptr;
  }
  m_forts = forts;
  return true;
}

bool CVisitorChangeVillageOwner::VisitMap(int mode, CKelmoraMap* map)
{
  if (mode != kCheck)
  {
    m_map = map;
    return true;
  }
  // The list comes from the object map, since m_forts is filled only in the change pass.
  const CKelVillage* village = FindVillage(GetFortificationList(GetObjectMap()));
  if (map == nullptr || village == nullptr)
  {
    return false;
  }
  // The repaint needs the blocks of the village's cells and of the ring
  // around them, whose tiles it recomputes.
  return map->CanChangeTerrain(VillageCells(*village), GetObjectMap());
}

bool CVisitorChangeVillageOwner::VisitStackList(int mode, CKelStackList* stacks)
{
  if (mode == kCheck)
  {
    const CKelVillage* village = FindVillage(GetFortificationList(GetObjectMap()));
    return village != nullptr && CheckStack(*village, stacks);
  }
  m_stacks = stacks;
  return ChangeAll();
}

CKelVillage* CVisitorChangeVillageOwner::FindVillage(const CFortificationList* forts) const
{
  return dynamic_cast<CKelVillage*>(FindFortification(m_villageId, forts, GetObjectMap()));
}

// Gives the cells of the village's rectangle, with the far edges left out: at (10, 5) with size 4
// by 4, x runs from 10 to 13 and y from 5 to 8, which makes 16 cells.
MapPositionSet CVisitorChangeVillageOwner::VillageCells(const CKelVillage& village) const
{
  MapPositionSet cells;
  const MapPosition& at = *village.GetPosition();
  const MapSize& size = *village.GetSize();
  for (int y = at.y; y < at.y + size.height; ++y)
  {
    for (int x = at.x; x < at.x + size.width; ++x)
    {
      cells.insert({x, y});
    }
  }
  return cells;
}

bool CVisitorChangeVillageOwner::CheckStack(const CKelVillage& village, const CKelStackList* stacks) const
{
  // The stack inside passes with the village: it must be a listed stack of
  // the village's owner.
  const CKelStack* stack = village.GetStackId() != nullptr
                               ? FindListedStack(*village.GetStackId(), stacks, GetObjectMap())
                               : nullptr;
  // An empty village passes at once; an id that leads to no listed stack is refused.
  return village.GetStackId() == nullptr ||
         (stack != nullptr && CKelmoraID::Equal(stack->GetOwnerId(), village.GetOwnerId()));
}

bool CVisitorChangeVillageOwner::ChangeAll()
{
  CKelVillage* village = FindVillage(m_forts);
  if (village == nullptr || m_map == nullptr || m_stacks == nullptr)
  {
    return false;
  }
  const LRaceCategory* race =
      GetOwnerId() != nullptr ? GetPlayerRaceCategory(*GetOwnerId(), GetObjectMap()) : nullptr;
  // Without an owner there is no race to derive the land from, so the cells get L_NE.
  const LTerrainCategory terrain = race != nullptr ? RaceToTerrain(*race) : LTerrainCategory::L_NE;
  CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), village->GetStackId());
  MapPositionSet touched;
  // The village changes first, then the stack if there is one, then the terrain; a failure stops
  // the steps after it.
  return village->SetOwner(this, GetOwnerId()) &&
         (stack == nullptr || stack->SetOwner(GetObjectMap(), this, GetOwnerId())) &&
         m_map->ChangeTerrain(terrain, VillageCells(*village), &touched, GetObjectMap());
}

bool ApplyChangeVillageOwner(const CKelmoraID& villageId, const CKelmoraID* ownerId,
                             IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeVillageOwner visitor(villageId, ownerId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
