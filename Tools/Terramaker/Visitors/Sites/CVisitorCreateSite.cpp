/*
 * Creates a site of a chosen kind and puts it into the object map, the site list and the plan. The
 * check pass tests the ground, the surroundings, the kind and the identifier; outside it the plan
 * and the list are gathered, and Change needs both pointers. A merchant gets a further step, in
 * which nested visitors teach it what to buy.
 */
#include "Terramaker/Visitors/Sites/CVisitorCreateSite.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/EditorIds.h"
#include "Terramaker/Visitors/PlacementTests.h"
#include "Terramaker/Visitors/Sites/CVisitorMerchantAddBuyCategory.h"

#include <memory>

namespace terramaker
{
namespace
{
// A new site of the kind, null for a kind that is none of the four.
std::unique_ptr<CKelSite> MakeSite(const LSiteCategory& kind, const CKelmoraID& id)
{
  if (kind == LSiteCategory::L_MERCHANT)
  {
    return std::make_unique<CKelSiteMerchant>(&id);
  }
  if (kind == LSiteCategory::L_MAGE_TOWER)
  {
    return std::make_unique<CKelSiteMage>(&id);
  }
  if (kind == LSiteCategory::L_MERCENARIES)
  {
    return std::make_unique<CKelSiteMercs>(&id);
  }
  if (kind == LSiteCategory::L_TRAINER)
  {
    return std::make_unique<CKelSiteTrainer>(&id);
  }
  // Null lets VisitSiteList refuse an unknown kind in the check pass, before an object is
  // inserted.
  return nullptr;
}

// What a new merchant buys, in the order it learns them.
const LItemCategory* const kMerchantBuys[] = {
    &LItemCategory::L_ARMOR,         &LItemCategory::L_JEWEL,
    &LItemCategory::L_WEAPON,        &LItemCategory::L_BANNER,
    &LItemCategory::L_POTION_BOOST,  &LItemCategory::L_POTION_HEAL,
    &LItemCategory::L_POTION_REVIVE, &LItemCategory::L_POTION_PERMANENT,
    &LItemCategory::L_SCROLL,        &LItemCategory::L_WAND,
    &LItemCategory::L_VALUABLE};
}

// The flag keeps a null map picture apart from an empty one, as both are stored as an empty
// string: null is refused, while "" goes on to Setup.
CVisitorCreateSite::CVisitorCreateSite(const LSiteCategory& kind, const MapPosition& cell,
                                       const char* mapImage, const char* interfaceImage,
                                       IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_kind(kind), m_cell(cell), m_hasMapImage(mapImage != nullptr),
      m_mapImage(mapImage != nullptr ? mapImage : ""),
      m_interfaceImage(interfaceImage != nullptr ? interfaceImage : "")
{
}

bool CVisitorCreateSite::VisitMap(int mode, CKelmoraMap* map)
{
  if (!IsCheck(mode))
  {
    return PassOutsideCheck(mode);
  }
  return IsSiteOrRuinSite(*map, GetObjectMap(), m_cell);
}

bool CVisitorCreateSite::VisitPlan(int mode, CKelmoraPlan* plan)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_plan, plan);
  }
  // No site is exempted, since the new one is not in the plan yet; CVisitorMoveSite passes its own
  // identifier here.
  return IsSiteOrRuinPlace(*plan, m_cell, ElementType::kSite, nullptr);
}

bool CVisitorCreateSite::VisitSiteList(int mode, CKelSiteList* sites)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_sites, sites);
  }
  const CKelmoraID id = NextListedId(*sites, GetObjectMap(), CKelSite::kIdType);
  // The site made here only shows whether the kind is known. It is a temporary that is destroyed
  // at once and does not enter the object map.
  return m_hasMapImage && MakeSite(m_kind, id) != nullptr && IsFreeId(GetObjectMap(), id);
}

bool CVisitorCreateSite::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  const CKelmoraID id = NextListedId(*m_sites, map, CKelSite::kIdType);
  CKelSite* site = InsertNewObject(map, MakeSite(m_kind, id));
  // Setup comes before the list and the plan take the site, so they receive it with its cell and
  // pictures set.
  if (site == nullptr || !m_hasMapImage ||
      !site->Setup(map, m_mapImage.c_str(), m_interfaceImage.c_str(), m_cell) || !m_sites->Add(nullptr, id) ||
      !m_plan->AddElement(site))
  {
    return false;
  }
  // This has to follow the steps above: the nested visitor finds the merchant with FindListedSite,
  // which gives null for a site that is not set up or not listed.
  if (m_kind == LSiteCategory::L_MERCHANT)
  {
    for (const LItemCategory* category : kMerchantBuys)
    {
      // Each turn builds and dispatches a visitor of its own for one category, eleven in all.
      ApplyMerchantAddBuyCategory(id, *category, map, CScenarioVisitor::kChange);
    }
  }
  return true;
}

bool ApplyCreateSite(const LSiteCategory& kind, const MapPosition& cell, const char* mapImage,
                     const char* interfaceImage, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorCreateSite visitor(kind, cell, mapImage, interfaceImage, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
