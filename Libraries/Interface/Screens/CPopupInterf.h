#pragma once

#include "Interface/Screens/CPopupDialogInterf.h"
#include "Interface/Tasks/ITaskManagerHolder.h"

#include <cstdint>
#include <memory>

class CTaskManager;

// The base of the game's popups: a dialog over a grey copy of the whole
// interface stack, whose input goes to its current task first.
class CPopupInterf : public CPopupDialogInterf, public ITaskManagerHolder
{
public:
  CPopupInterf(const char* dialogName, std::uint32_t parameter);
  ~CPopupInterf() override;

  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;
  void FindToolTip(CInterfToolTip** result, const POINT& point) override;
  void GrabBackground() override;

  CTaskManager* GetTaskManager() override { return m_tasks.get(); }
  ITask* CreateDefaultTask() override;
  std::uint32_t GetParam() const { return m_parameter; }

private:
  std::unique_ptr<CTaskManager> m_tasks;
  std::uint32_t m_parameter;
};
