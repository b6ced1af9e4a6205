#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

class CKelItem;

// Turns a listed item into one of another item's type; the item keeps its
// identifier and its place.
class CVisitorOverlayItem : public CScenarioVisitor
{
public:
  // The source item is held by address for the call only.
  CVisitorOverlayItem(const CKelmoraID& itemId, const CKelItem* sourceItem, IKelmoraObjectMap* objectMap);

  bool VisitItemList(int mode, CKelItemList* items) override;

private:
  CKelmoraID m_itemId;
  const CKelItem* m_source;
};

bool ApplyOverlayItem(const CKelmoraID& itemId, const CKelItem* sourceItem, IKelmoraObjectMap* objectMap,
                      int mode);
