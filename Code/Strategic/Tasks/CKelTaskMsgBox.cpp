/*
 * Forwards the box's arguments to the base and acknowledges the held command on destruction.
 */
#include "Strategic/Tasks/CKelTaskMsgBox.h"

#include "Client/Commands/CCommandMsg.h"

CKelTaskMsgBox::CKelTaskMsgBox(CCommandMsg* command, CTaskManager* manager, const char* text,
                               std::int32_t kind, CKelMsgBoxButtonHandler* handler,
                               CKelMsgBoxShownHandler* shown, bool markup)
    : CTaskMsgBox(manager, text, kind, handler, shown, markup), m_command(command)
{
}

CKelTaskMsgBox::~CKelTaskMsgBox()
{
  // The member is emptied before the call, so nothing that Acknowledge sets off finds the command
  // still held.
  CCommandMsg* command = m_command;
  m_command = nullptr;
  if (command != nullptr)
    command->Acknowledge();
}
