#include "Interface/Tasks/CFreeTask.h"

#include "Interface/CInterfManager.h"

CFreeTask::CFreeTask(CTaskManager* manager) : m_manager(manager), m_interfManager(CInterfManager::Get()) {}

CFreeTask::~CFreeTask() = default;

bool CFreeTask::FindCursor(CInterfCursor**, const POINT&)
{
  return false;
}

bool CFreeTask::OnMouseMove(const POINT&)
{
  return false;
}

bool CFreeTask::OnMouseButton(std::uint16_t, const POINT&)
{
  return false;
}

bool CFreeTask::OnKey(std::uint16_t, std::uint16_t)
{
  return false;
}
