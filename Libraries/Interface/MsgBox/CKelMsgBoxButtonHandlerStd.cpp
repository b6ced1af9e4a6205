#include "Interface/MsgBox/CKelMsgBoxButtonHandlerStd.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"

void CKelMsgBoxButtonHandlerStd::OnButton(CKelmoraMsgBox* box, bool)
{
  Close(box);
}

void CKelMsgBoxButtonHandlerStd::OnCancel(CKelmoraMsgBox* box)
{
  Close(box);
}

void CKelMsgBoxButtonHandlerStd::Close(CKelmoraMsgBox* box)
{
  if (!box)
    return;
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(box);
  // The box's answer is running: it goes at the top of the next pass.
  DeleteLater(box);
}
