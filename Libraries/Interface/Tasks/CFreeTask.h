#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Interface/CInterfManager.h"
#include "Interface/Tasks/ITask.h"

// The base of the game's tasks: declines all input.
class CFreeTask : public ITask
{
public:
  explicit CFreeTask(CTaskManager* manager);
  ~CFreeTask() override;

  bool FindCursor(CInterfCursor** cursor, const POINT& point) override;
  bool OnMouseMove(const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool OnKey(std::uint16_t key, std::uint16_t keyData) override;
  CTaskManager* GetTaskManager() override { return m_manager; }

protected:
  CInterfManager* GetInterfManager() const { return m_interfManager.Get(); }

private:
  CTaskManager* m_manager;
  SmartPtr<CInterfManager> m_interfManager;
};
