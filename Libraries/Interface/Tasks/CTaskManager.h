#pragma once

#include <memory>

class ITask;
class ITaskManagerHolder;

// The current task of a screen, owned; when none is set the holder's default
// task is made on the first request.
class CTaskManager
{
public:
  explicit CTaskManager(ITaskManagerHolder* holder) : m_holder(holder) {}
  virtual ~CTaskManager();
  CTaskManager(const CTaskManager&) = delete;
  CTaskManager& operator=(const CTaskManager&) = delete;

  ITask* GetTask();
  // The task becomes current and the previous one is deleted. A task may end
  // itself this way; nothing of it may be touched after the call.
  void SetTask(ITask* task);
  // The current task without making one.
  ITask* PeekTask() const { return m_task.get(); }
  // Gives up the current task without deleting it (null when none): a task
  // ended from one of its own screen's members is deleted later.
  ITask* ReleaseTask() { return m_task.release(); }
  // Ends the current task from one of its own members: it stops being the
  // current task at once and goes on the delete-later list. Nothing when the
  // task is not the current one.
  void EndTask(ITask* task);

private:
  ITaskManagerHolder* m_holder;
  std::unique_ptr<ITask> m_task;
};
