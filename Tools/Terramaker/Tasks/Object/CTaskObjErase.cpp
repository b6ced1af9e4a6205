/*
 * Erases the object under a click: roads go at once, other erasable kinds after a question, and
 * the rest are refused with a message.
 */
#include "Terramaker/Tasks/Object/CTaskObjErase.h"

#include "Interface/Texts/InterfText.h"
#include "Platform/Os/MessageBeep.h"
#include "Terramaker/Helpers/TextHelpers.h"
#include "Terramaker/MapView/IMapViewHost.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"

namespace terramaker
{
CTaskObjErase::CTaskObjErase(CObjectInterf& view) : CTaskObj(view) {}

bool CTaskObjErase::Apply(const MapPosition& cell)
{
  // All paths return false, even after a road is erased: EraseNow marks the scenario modified
  // itself, as a question's answer runs it apart from the click.
  const CKelmoraID id = PickObjectAt(GetObjectMap(), cell);
  if (!id.IsValid())
  {
    return false;
  }
  MessageBeep(0);
  const EraseKind kind = EraseKindOf(GetObjectMap(), id);
  if (kind == EraseKind::kRoad)
  {
    EraseNow(id, cell);
    return false;
  }
  if (kind == EraseKind::kOther)
  {
    // A capital, a tomb or a rod stays: say so rather than ask.
    TellRefused();
    return false;
  }
  const char* item = InterfText(CKelmoraID(EraseKindText(kind)));
  m_question.Ask(InterfTextWith("X005TA0003", {{"%ITEMTYPE%", item != nullptr ? item : ""}}),
                 [this, id, cell] { EraseNow(id, cell); });
  return false;
}

void CTaskObjErase::EraseNow(const CKelmoraID& id, const MapPosition& cell)
{
  IKelmoraObjectMap* map = GetObjectMap();
  // The kind is read before erasing, while the id still leads to the object; afterwards it decides
  // whether the neighbouring roads are shown again.
  const bool road = EraseKindOf(map, id) == EraseKind::kRoad;
  if (!EraseObject(map, id, [map, id] { ShowObject(map, id, false); }))
  {
    TellRefused();
    return;
  }
  if (road)
  {
    ShowRoadsAround(map, cell);
  }
  RedrawAll();
  GetHost().SetModified(true);
}

void CTaskObjErase::TellRefused()
{
  const char* text = InterfText(CKelmoraID(EraseKindText(EraseKind::kOther)));
  m_question.Tell(text != nullptr ? text : "");
}
}
