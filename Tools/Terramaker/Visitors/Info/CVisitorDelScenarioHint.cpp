/*
 * Deletes a hint in one visit of the hint list: mode 0 tests that the id is listed and names a
 * hint that is set up, mode 1 unlists and erases it.
 */
#include "Terramaker/Visitors/Info/CVisitorDelScenarioHint.h"

#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include <algorithm>

namespace terramaker
{
CVisitorDelScenarioHint::CVisitorDelScenarioHint(const CKelmoraID& hintId, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_hint(hintId)
{
}

bool CVisitorDelScenarioHint::VisitHintList(int mode, CScenarioHintList* hints)
{
  const auto* hint = FindObjectAs<CScenarioHint>(GetObjectMap(), &m_hint);
  const bool listed = std::find(hints->Begin(), hints->End(), m_hint) != hints->End();
  if (IsCheck(mode))
  {
    return listed && hint != nullptr && hint->IsSetUp();
  }
  // The id leaves the list before the object is erased, so the list never names an erased hint.
  // Both calls use the visitor's own copy of the id.
  return IsChange(mode) && hints->Remove(m_hint) && hint != nullptr && GetObjectMap()->EraseObject(m_hint);
}

bool ApplyDelScenarioHint(const CKelmoraID& hintId, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorDelScenarioHint visitor(hintId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
