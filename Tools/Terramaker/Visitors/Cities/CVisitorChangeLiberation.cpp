/*
 * Stores the text and picture name of a village in a single visit of the fortification list.
 * ApplyChangeLiberation makes the visitor, which keeps its own copies of both strings, and runs it
 * in the mode it is given: 0 tests, 1 writes.
 */
#include "Terramaker/Visitors/Cities/CVisitorChangeLiberation.h"

#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorChangeLiberation::CVisitorChangeLiberation(const CKelmoraID& villageId, const char* text,
                                                   const char* image, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_village(villageId), m_text(text != nullptr ? text : ""),
      m_image(image != nullptr ? image : "")
{
}

bool CVisitorChangeLiberation::VisitFortificationList(int mode, CFortificationList* forts)
{
  // The cast turns a capital, or any other city that is no village, into null, so both modes
  // refuse it just like an id that is not found.
  auto* village = dynamic_cast<CKelVillage*>(FindFortification(m_village, forts, GetObjectMap()));
  if (IsCheck(mode))
  {
    return village != nullptr && village->IsSetUp() && m_text.size() <= kMaxText &&
           m_image.size() <= kMaxImage;
  }
  return IsChange(mode) && village != nullptr && village->SetLiberation(m_text.c_str(), m_image.c_str());
}

bool ApplyChangeLiberation(const CKelmoraID& villageId, const char* text, const char* image,
                           IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeLiberation visitor(villageId, text, image, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
