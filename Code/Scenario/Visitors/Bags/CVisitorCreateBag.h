#pragma once

#include "Scenario/Map/MapGeometry.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <string>

// Puts a new empty bag with its picture on a cell of plain, water or forest
// where nothing but roads stands. The bag is made in the bag list's
// operation, the later of the two containers it changes.
class CVisitorCreateBag : public CScenarioVisitor
{
public:
  // The picture is copied; a null one is refused.
  CVisitorCreateBag(const MapPosition& position, const char* image, IKelmoraObjectMap* objectMap);

  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitBagList(int mode, CKelBagList* bags) override;

private:
  MapPosition m_position;
  bool m_hasImage;
  std::string m_image;
  CKelmoraPlan* m_plan = nullptr;
};

bool ApplyCreateBag(const MapPosition& position, const char* image, IKelmoraObjectMap* objectMap, int mode);
