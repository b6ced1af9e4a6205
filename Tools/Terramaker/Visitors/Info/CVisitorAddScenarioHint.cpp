/*
 * Creates a hint object and enters its id in the hint list, all in one visit. Mode 0 tests the
 * turn and the id the hint would get; mode 1 builds the hint, inserts it and lists it.
 */
#include "Terramaker/Visitors/Info/CVisitorAddScenarioHint.h"

#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"
#include "Terramaker/Model/EditorIds.h"

#include <memory>

namespace terramaker
{
CVisitorAddScenarioHint::CVisitorAddScenarioHint(const CTurnNumber& turn, const char* text,
                                                 IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap), m_turn(turn), m_text(text != nullptr ? text : "")
{
}

bool CVisitorAddScenarioHint::VisitHintList(int mode, CScenarioHintList* hints)
{
  IKelmoraObjectMap* map = GetObjectMap();
  const CKelmoraID id = NextListedId(*hints, map, CScenarioHint::kIdType);
  if (IsCheck(mode))
  {
    // IsValid is asked before Get. Turn 0 is accepted, turn -1 is not.
    return m_turn.IsValid() && m_turn.Get() >= 0 && IsFreeId(map, id);
  }
  if (!IsChange(mode))
  {
    return false;
  }
  auto hint = std::make_unique<CScenarioHint>(&id);
  // A hint whose Setup fails is freed by the unique_ptr and never reaches the object map; its id
  // is listed only once the object is in there.
  return hint->Setup(m_turn, m_text.c_str()) && InsertNewObject(map, std::move(hint)) != nullptr &&
         hints->AddInTurnOrder(map, id, m_turn);
}

bool ApplyAddScenarioHint(const CTurnNumber& turn, const char* text, IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorAddScenarioHint visitor(turn, text, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
