#include "Interface/MsgBox/CKelMsgBoxButtonHandlerStd.h"

#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"

void CKelMsgBoxButtonHandlerStd::OnButton(CKelmoraMsgBox* box, bool)
{
  if (!box)
    return;
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(box);
  delete box;
}
