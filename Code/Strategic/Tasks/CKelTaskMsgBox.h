#pragma once

#include "Interface/Tasks/CTaskMsgBox.h"

class CCommandMsg;

// A message box task that holds a server command until the box closes, so
// that the command queue goes on only once the player has read it.
class CKelTaskMsgBox : public CTaskMsgBox
{
public:
  // The command may be null (a box that holds nothing).
  CKelTaskMsgBox(CCommandMsg* command, CTaskManager* manager, const char* text, std::int32_t kind,
                 CKelMsgBoxButtonHandler* handler, CKelMsgBoxShownHandler* shown, bool markup);
  // Acknowledges the held command.
  ~CKelTaskMsgBox() override;

private:
  CCommandMsg* m_command;
};
