/*
 * Finds the ruin and applies the shared conditions on every pass, then hands it to CheckRuin or
 * ChangeRuin by mode, so a derived visitor never receives a missing or unready ruin.
 */
#include "Terramaker/Visitors/Ruins/CRuinEditVisitor.h"

#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"

namespace terramaker
{
CRuinEditVisitor::CRuinEditVisitor(const CKelmoraID& ruinId, bool mustBeListed, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_ruinId(ruinId), m_mustBeListed(mustBeListed)
{
}

bool CRuinEditVisitor::VisitRuinList(int mode, CKelRuinList* ruins)
{
  CKelRuin* ruin = FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruinId);
  // The list is read only when m_mustBeListed is set.
  if (ruin == nullptr || !ruin->IsSetUp() || (m_mustBeListed && ruins->Find(m_ruinId) == ruins->End()))
  {
    return false;
  }
  if (IsCheck(mode))
  {
    return CheckRuin(*ruin);
  }
  return IsChange(mode) && ChangeRuin(*ruin);
}
}
