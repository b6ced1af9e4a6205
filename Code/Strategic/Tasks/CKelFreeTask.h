#pragma once

#include "Interface/Tasks/CFreeTask.h"
#include "Strategic/Tasks/IKelTask.h"

#include <memory>

class CInterfCursor;

// The common base of the game's tasks: declines all input, ignores the
// commands and may hold a cursor of its own, deleted with the task.
class CKelFreeTask : public CFreeTask, public IKelTask
{
public:
  explicit CKelFreeTask(CTaskManager* manager);
  ~CKelFreeTask() override;

  void OnCommandStart(CCommandMsg* command) override;
  void OnCommandEnd(CCommandMsg* command) override;

protected:
  CInterfCursor* GetOwnCursor() const { return m_cursor.get(); }
  void SetOwnCursor(CInterfCursor* cursor);

private:
  std::unique_ptr<CInterfCursor> m_cursor;
};
