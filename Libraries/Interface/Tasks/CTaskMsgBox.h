#pragma once

#include "Interface/Tasks/CFreeTask.h"

#include <cstdint>
#include <memory>

class CKelMsgBoxButtonHandler;
class CKelMsgBoxShownHandler;
class CKelmoraMsgBox;

// A message box shown as a screen's task for as long as it waits: the answer
// ends the task first, then reaches the caller's handler, which may set a
// new task. Replaced before an answer, it closes the box unanswered.
class CTaskMsgBox : public CFreeTask
{
public:
  CTaskMsgBox(CTaskManager* manager, const char* text, std::int32_t kind, CKelMsgBoxButtonHandler* handler,
              CKelMsgBoxShownHandler* shown, bool markup);
  ~CTaskMsgBox() override;

  void OnButton(CKelmoraMsgBox* box, bool ok);
  CKelmoraMsgBox* GetBox() const { return m_box.get(); }

private:
  std::unique_ptr<CKelmoraMsgBox> m_box;
  std::unique_ptr<CKelMsgBoxButtonHandler> m_handler;
};
