/*
 * Gives a city of the fortification list a new name and description. ApplyChangeFortificationInfo
 * builds a visitor for a single call and hands it to ApplyScenarioVisitor with the mode: in mode 0
 * the list visit only tests, in mode 1 it writes both texts through the city's own setters.
 */
#include "Terramaker/Visitors/Cities/CVisitorChangeFortificationInfo.h"

#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorChangeFortificationInfo::CVisitorChangeFortificationInfo(const CKelmoraID& fortificationId,
                                                                 const char* name, const char* description,
                                                                 IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_city(fortificationId), m_name(name != nullptr ? name : ""),
      m_description(description != nullptr ? description : "")
{
}

bool CVisitorChangeFortificationInfo::VisitFortificationList(int mode, CFortificationList* forts)
{
  CFortification* city = FindFortification(m_city, forts, GetObjectMap());
  if (IsCheck(mode))
  {
    // Both limits are inclusive and count chars without the closing null: a name of 20 passes, one
    // of 21 is refused.
    return city != nullptr && city->IsSetUp() && m_name.size() <= kMaxName &&
           m_description.size() <= kMaxDescription;
  }
  // The lengths are not tested again here, so mode 0 belongs before mode 1. A refused name leaves
  // the description untouched.
  return IsChange(mode) && city != nullptr && city->SetName(GetObjectMap(), this, m_name.c_str()) &&
         city->SetDescription(GetObjectMap(), this, m_description.c_str());
}

bool ApplyChangeFortificationInfo(const CKelmoraID& fortificationId, const char* name,
                                  const char* description, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeFortificationInfo visitor(fortificationId, name, description, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
