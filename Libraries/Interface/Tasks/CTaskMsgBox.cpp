#include "Interface/Tasks/CTaskMsgBox.h"

#include "Base/Shell/CMemberScope.h"
#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Tasks/CTaskManager.h"

CTaskMsgBox::CTaskMsgBox(CTaskManager* manager, const char* text, std::int32_t kind,
                         CKelMsgBoxButtonHandler* handler, CKelMsgBoxShownHandler* shown, bool markup)
    : CFreeTask(manager), m_handler(handler)
{
  m_box = std::make_unique<CKelmoraMsgBox>(
      text, kind, new CKelMsgBoxButtonHandlerTempl<CTaskMsgBox>(this, &CTaskMsgBox::OnButton), shown, markup);
  if (CInterfManager* interfaces = GetInterfManager())
    interfaces->ShowInterface(m_box.get());
}

CTaskMsgBox::~CTaskMsgBox()
{
  if (CInterfManager* interfaces = GetInterfManager())
    interfaces->HideInterface(m_box.get());
}

void CTaskMsgBox::OnButton(CKelmoraMsgBox*, bool ok)
{
  CMemberScope running(this);
  std::unique_ptr<CKelMsgBoxButtonHandler> handler = std::move(m_handler);
  // The box's answer is running: the task, and its box with it, go on the
  // delete-later list; the box leaves the screen now.
  if (CInterfManager* interfaces = GetInterfManager())
    interfaces->HideInterface(m_box.get());
  GetTaskManager()->EndTask(this);
  if (handler)
    handler->OnButton(nullptr, ok);
}
