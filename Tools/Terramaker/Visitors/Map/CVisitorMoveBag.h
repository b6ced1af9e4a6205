#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/Visitors/CEditorVisitor.h"

namespace terramaker
{
// Moves a listed bag onto plain, water or forest where nothing stands but
// the bag itself or one road piece.
class CVisitorMoveBag : public CEditorVisitor
{
public:
  CVisitorMoveBag(const CKelmoraID& bagId, const MapPosition& cell, IKelmoraObjectMap* objectMap);

  bool VisitPlan(int mode, CKelmoraPlan* plan) override;
  bool VisitMap(int mode, CKelmoraMap* map) override;
  bool VisitBagList(int mode, CKelBagList* bags) override;

private:
  bool MayStandThere(const CKelmoraPlan& plan) const;

  CKelmoraID m_bag;
  MapPosition m_cell;
};

bool ApplyMoveBag(const CKelmoraID& bagId, const MapPosition& cell, IKelmoraObjectMap* objectMap, int mode);
}
