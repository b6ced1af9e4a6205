#pragma once

#include "Interface/CInterface.h"
#include "Interface/Tasks/ITaskManagerHolder.h"

#include <memory>

class CTaskManager;

// The base of the game's full-screen screens: the screen's rectangle, black
// beneath its controls, input to the current task first, and the default
// cursor where nothing else has one.
class CFullScreenInterf : public CInterface, public ITaskManagerHolder
{
public:
  CFullScreenInterf();
  ~CFullScreenInterf() override;

  void Draw(IDisplay* display) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;
  void FindToolTip(CInterfToolTip** result, const POINT& point) override;

  CTaskManager* GetTaskManager() override { return m_tasks.get(); }
  ITask* CreateDefaultTask() override;

private:
  std::unique_ptr<CTaskManager> m_tasks;
};
