/*
 * Adds a new ruin to the scenario in two stages. In the check pass the visits test the ground, the
 * place in the plan and the next identifier; outside it, VisitPlan and VisitRuinList hand their
 * objects to Gather. Change then works through the m_plan and m_ruins pointers, so both must be
 * set before it runs.
 */
#include "Terramaker/Visitors/Ruins/CVisitorCreateRuin.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/EditorIds.h"
#include "Terramaker/Model/RuinEdits.h"
#include "Terramaker/Visitors/PlacementTests.h"

#include <memory>

namespace terramaker
{
CVisitorCreateRuin::CVisitorCreateRuin(const MapPosition& cell, const char* normalImage,
                                       const char* lootedImage, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_cell(cell), m_normalImage(normalImage != nullptr ? normalImage : ""),
      m_lootedImage(lootedImage != nullptr ? lootedImage : "")
{
}

bool CVisitorCreateRuin::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return IsSiteOrRuinSite(*map, GetObjectMap(), m_cell);
}

bool CVisitorCreateRuin::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  return IsSiteOrRuinPlace(*plan, m_cell, ElementType::kRuin, nullptr);
}

bool CVisitorCreateRuin::VisitRuinList(int mode, CKelRuinList* ruins)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_ruins, ruins);
  }
  // The identifier is worked out here only to be tested. Change works it out again from the
  // gathered list, so the two agree only while the list and the object map stay the same in
  // between.
  return IsFreeId(GetObjectMap(), NextListedId(*ruins, GetObjectMap(), CKelRuin::kIdType));
}

bool CVisitorCreateRuin::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  const CKelmoraID id = NextListedId(*m_ruins, map, CKelRuin::kIdType);
  CKelRuin* ruin = InsertNewObject(map, std::make_unique<CKelRuin>(&id));
  // The ruin gets its pictures and cell before the list and the plan take it in, and the first
  // step that fails stops the ones after it.
  return ruin != nullptr && InitNewRuin(*ruin, m_normalImage.c_str(), m_lootedImage.c_str(), m_cell) &&
         m_ruins->Add(nullptr, id) && m_plan->AddElement(ruin);
}

bool ApplyCreateRuin(const MapPosition& cell, const char* normalImage, const char* lootedImage,
                     IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorCreateRuin visitor(cell, normalImage, lootedImage, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
