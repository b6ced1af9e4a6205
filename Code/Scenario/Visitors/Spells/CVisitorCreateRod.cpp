#include "Scenario/Visitors/Spells/CVisitorCreateRod.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include <memory>

CVisitorCreateRod::CVisitorCreateRod(const CKelmoraID& ownerId, const MapPosition& position,
                                     IKelmoraObjectMap* objectMap)
    : CScenarioVisitor(objectMap), m_ownerId(ownerId), m_position(position)
{
}

bool CVisitorCreateRod::VisitPlayerList(int mode, CKelPlayerList* players)
{
  return mode != kCheck || FindPlayer(m_ownerId, players, GetObjectMap()) != nullptr;
}

bool CVisitorCreateRod::VisitMap(int mode, CKelmoraMap* map)
{
  if (mode == kCheck)
  {
    LGroundCategory ground;
    return map->GetGround(&ground, m_position, GetObjectMap()) && ground == LGroundCategory::L_PLAIN;
  }
  m_map = map;
  return true;
}

bool CVisitorCreateRod::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (mode == kCheck)
  {
    return CheckPlan(*plan);
  }
  m_plan = plan;
  return true;
}

bool CVisitorCreateRod::VisitRodList(int mode, CKelRodList* rods)
{
  if (mode == kCheck)
  {
    return CheckRodId(*rods);
  }
  m_rods = rods;
  return CreateRod();
}

bool CVisitorCreateRod::CheckPlan(const CKelmoraPlan& plan) const
{
  if (!plan.IsInside(m_position) || plan.IsOccupied(m_position))
  {
    return false;
  }
  for (int dy = -1; dy <= 1; ++dy)
  {
    for (int dx = -1; dx <= 1; ++dx)
    {
      if (plan.FindObjectAt({m_position.x + dx, m_position.y + dy}, CFortification::kIdType) != nullptr)
      {
        return false;
      }
    }
  }
  return true;
}

bool CVisitorCreateRod::CheckRodId(const CKelRodList& rods) const
{
  CKelmoraID rodId;
  rods.MakeRodId(&rodId, m_position);
  return rodId.IsValid() && GetObjectMap()->FindObject(&rodId) == nullptr && rods.Find(rodId) == rods.End();
}

bool CVisitorCreateRod::CreateRod()
{
  IKelmoraObjectMap* objectMap = GetObjectMap();
  if (m_plan == nullptr || m_rods == nullptr || m_map == nullptr)
  {
    return false;
  }
  CKelmoraID rodId;
  m_rods->MakeRodId(&rodId, m_position);
  auto rod = std::make_unique<CKelRod>(&rodId);
  if (!rod->Setup(objectMap, m_ownerId, m_position) || !objectMap->InsertObject(rod.get()))
  {
    return false;
  }
  const CKelRod* planted = rod.release();
  return m_rods->AddRod(objectMap, this, rodId) && m_plan->AddElement(planted);
}

bool ApplyCreateRod(const CKelmoraID& ownerId, const MapPosition& position, IKelmoraObjectMap* objectMap,
                    int mode)
{
  CVisitorCreateRod visitor(ownerId, position, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
