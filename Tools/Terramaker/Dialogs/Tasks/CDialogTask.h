#pragma once

#include "Interface/Tasks/ITask.h"

#include <memory>

class CInterface;
class ITaskManagerHolder;

namespace terramaker
{
// A second dialog opened by a property dialog over itself: the task lives
// in the first dialog's task manager and takes no input of its own; making
// it shows its dialog, deleting it (the first dialog clears its task or
// goes) hides and deletes the dialog.
class CDialogTask : public ITask
{
public:
  explicit CDialogTask(ITaskManagerHolder* owner);
  ~CDialogTask() override;
  CDialogTask(const CDialogTask&) = delete;
  CDialogTask& operator=(const CDialogTask&) = delete;

  bool FindCursor(CInterfCursor**, const POINT&) override { return false; }
  bool OnMouseMove(const POINT&) override { return false; }
  bool OnMouseButton(std::uint16_t, const POINT&) override { return false; }
  bool OnKey(std::uint16_t, std::uint16_t) override { return false; }
  CTaskManager* GetTaskManager() override { return m_manager; }

  // Leaves the owner without a task; this task and its dialog go once the
  // member that asked (the dialog's own button) returns.
  void EndTask();
  ITaskManagerHolder* GetOwner() const { return m_owner; }
  CInterface* GetDialog() const { return m_dialog.get(); }

protected:
  // Takes the dialog and shows it on top.
  void Show(CInterface* dialog);

private:
  ITaskManagerHolder* m_owner;
  CTaskManager* m_manager;
  std::unique_ptr<CInterface> m_dialog;
};
}
