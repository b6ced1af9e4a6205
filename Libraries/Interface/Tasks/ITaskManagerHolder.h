#pragma once

class CTaskManager;
class ITask;

// A screen that owns a task manager.
class ITaskManagerHolder
{
public:
  virtual ~ITaskManagerHolder() = default;
  virtual CTaskManager* GetTaskManager() = 0;
  // A new task for when none is set.
  virtual ITask* CreateDefaultTask() = 0;
};
