#pragma once

#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

#include <string>

namespace terramaker
{
// Builds a ruin of 3 x 3 cells where a site could stand, not next to a
// city, a site or another ruin, with an empty guard and no prize.
class CVisitorCreateRuin : public CEditorVisitor
{
public:
  // Null pictures are empty names.
  CVisitorCreateRuin(const MapPosition& cell, const char* normalImage, const char* lootedImage,
                     IKelmoraObjectMap* objectMap);

  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitRuinList(int mode, CKelRuinList* ruins) override;

private:
  bool Change() override;

  MapPosition m_cell;
  std::string m_normalImage;
  std::string m_lootedImage;
  CKelmoraPlan* m_plan = nullptr;
  CKelRuinList* m_ruins = nullptr;
};

bool ApplyCreateRuin(const MapPosition& cell, const char* normalImage, const char* lootedImage,
                     IKelmoraObjectMap* objectMap, int mode);
}
