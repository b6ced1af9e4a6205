#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Takes a listed road piece off the map and gives the pieces around it
// their new shapes.
class CVisitorEraseRoad : public CEditorVisitor
{
public:
  CVisitorEraseRoad(const CKelmoraID& roadId, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitRoadList(int mode, CKelRoadList* roads) override;

private:
  bool Change() override;

  CKelmoraID m_road;
  CKelmoraPlan* m_plan = nullptr;
  CKelRoadList* m_roads = nullptr;
};

bool ApplyEraseRoad(const CKelmoraID& roadId, IKelmoraObjectMap* objectMap, int mode);
}
