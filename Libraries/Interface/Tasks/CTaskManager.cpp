#include "Interface/Tasks/CTaskManager.h"

#include "Base/Shell/CMemberScope.h"
#include "Base/Shell/DeleteLater.h"
#include "Interface/Tasks/ITask.h"

#include "Interface/Tasks/ITaskManagerHolder.h"
#include <cassert>

CTaskManager::~CTaskManager() = default;

ITask* CTaskManager::GetTask()
{
  if (!m_task && m_holder)
    m_task.reset(m_holder->CreateDefaultTask());
  return m_task.get();
}

void CTaskManager::SetTask(ITask* task)
{
  // The old task goes after the new one is in place: its destructor may
  // look at the manager.
  std::unique_ptr<ITask> previous = std::move(m_task);
  m_task.reset(task);
  assert(!CMemberScope::IsRunning(previous.get()) && "a task ends itself through EndTask");
  previous.reset();
}

void CTaskManager::EndTask(ITask* task)
{
  if (task == nullptr || m_task.get() != task)
    return;
  DeleteLater(m_task.release());
}
