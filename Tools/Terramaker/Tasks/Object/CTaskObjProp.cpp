#include "Terramaker/Tasks/Object/CTaskObjProp.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"

namespace terramaker
{
namespace
{
CTaskObjProp::DialogMaker& ObjectDialogMaker()
{
  static CTaskObjProp::DialogMaker maker;
  return maker;
}
}

void CTaskObjProp::SetDialogMaker(DialogMaker maker)
{
  ObjectDialogMaker() = std::move(maker);
}

CTaskObjProp::CTaskObjProp(CObjectInterf& view) : CTaskObj(view) {}

CTaskObjProp::~CTaskObjProp()
{
  ClosePopup();
}

bool CTaskObjProp::Apply(const MapPosition& cell)
{
  const CKelmoraID id = PickObjectAt(GetObjectMap(), cell);
  if (!id.IsValid() || ObjectDialogOf(GetObjectMap(), id) == ObjectDialog::kNone || !ObjectDialogMaker())
  {
    return false;
  }
  ClosePopup();
  m_popup = ObjectDialogMaker()(*this, id);
  if (m_popup)
  {
    m_shown = id;
    if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    {
      interfaces->ShowInterface(m_popup.get());
    }
  }
  return false;
}

void CTaskObjProp::ClosePopup()
{
  if (!m_popup)
  {
    return;
  }
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
  {
    interfaces->HideInterface(m_popup.get());
  }
  m_shown = CKelmoraID();
  DeleteLater(m_popup.release());
}
}
