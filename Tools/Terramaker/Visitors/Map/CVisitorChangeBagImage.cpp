/*
 * Gives a placed and listed bag a new picture name. ApplyChangeBagImage dispatches a short-lived
 * visitor, whose one visit finds the bag by id and then either tests it or changes it.
 */
#include "Terramaker/Visitors/Map/CVisitorChangeBagImage.h"

#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorChangeBagImage::CVisitorChangeBagImage(const CKelmoraID& bagId, const char* image,
                                               IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_bag(bagId), m_image(image != nullptr ? image : "")
{
}

bool CVisitorChangeBagImage::VisitBagList(int mode, CKelBagList* bags)
{
  CKelBag* bag = FindObjectAs<CKelBag>(GetObjectMap(), &m_bag);
  if (IsCheck(mode))
  {
    return bag != nullptr && bag->IsPlaced() && bags->Find(m_bag) != bags->End();
  }
  // The picture is kept by the bag, so the list is needed only for the check.
  return IsChange(mode) && bag != nullptr && bag->SetImage(m_image.c_str());
}

bool ApplyChangeBagImage(const CKelmoraID& bagId, const char* image, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeBagImage visitor(bagId, image, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
