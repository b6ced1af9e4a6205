#pragma once

#include "Data/Enums/Enumerations.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

#include <string>

namespace terramaker
{
// Builds a merchant, mage tower, mercenary camp or trainer of 3 x 3 cells
// on plain ground with a free cell before it and a row and column beyond
// it on the map, not next to a city, a ruin or another site. A new
// merchant buys every item category.
class CVisitorCreateSite : public CEditorVisitor
{
public:
  // A null interface picture is the empty name; a null map picture is refused.
  CVisitorCreateSite(const LSiteCategory& kind, const MapPosition& cell, const char* mapImage,
                     const char* interfaceImage, IKelmoraObjectMap* objectMap);

  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitSiteList(int mode, CKelSiteList* sites) override;

private:
  bool Change() override;

  LSiteCategory m_kind;
  MapPosition m_cell;
  bool m_hasMapImage;
  std::string m_mapImage;
  std::string m_interfaceImage;
  CKelmoraPlan* m_plan = nullptr;
  CKelSiteList* m_sites = nullptr;
};

bool ApplyCreateSite(const LSiteCategory& kind, const MapPosition& cell, const char* mapImage,
                     const char* interfaceImage, IKelmoraObjectMap* objectMap, int mode);
}
