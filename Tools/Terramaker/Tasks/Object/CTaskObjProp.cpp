/*
 * Opens the dialog that suits the object under a click and acts as its host. Apply closes the
 * earlier popup, builds and shows the new one and keeps its object in m_shown; a new click,
 * CloseDialog and the destructor all end it through ClosePopup. The other host calls pass the
 * dialog's notices on to the map display and the view's host.
 */
#include "Terramaker/Tasks/Object/CTaskObjProp.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Platform/Os/MessageBeep.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/MapView/IMapViewHost.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"

namespace terramaker
{

CTaskObjProp::CTaskObjProp(CObjectInterf& view) : CTaskObj(view) {}

CTaskObjProp::~CTaskObjProp()
{
  ClosePopup();
}

bool CTaskObjProp::Apply(const MapPosition& cell)
{
  const CKelmoraID id = PickObjectAt(GetObjectMap(), cell);
  // Returning here leaves a dialog that is already open untouched.
  if (!id.IsValid() || ObjectDialogOf(GetObjectMap(), id) == ObjectDialog::kNone)
  {
    return false;
  }
  ClosePopup();
  m_popup = MakeObjectDialog(*this, id);
  if (m_popup)
  {
    MessageBeep(0);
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
  // The release empties m_popup, so a repeated call returns at once. Deletion waits because the
  // dialog itself may be the caller, through CloseDialog.
  DeleteLater(m_popup.release());
}
}

namespace terramaker
{
void CTaskObjProp::SetModified()
{
  GetHost().SetModified(true);
}

void CTaskObjProp::ShowObject(const CKelmoraID& objectId)
{
  ShowChangedObject(GetObjectMap(), objectId);
}

void CTaskObjProp::ShowEncyclopedia(const CKelmoraID& objectId, int flags)
{
  GetHost().ShowEncyclopedia(objectId, flags);
}
}
