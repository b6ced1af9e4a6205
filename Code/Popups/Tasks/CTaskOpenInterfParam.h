#pragma once

#include "Interface/CInterfManager.h"
#include "Interface/Tasks/CFreeTask.h"

#include <memory>

class CPhaseGame;

// The task that owns one screen made with the game phase and further
// values (the stacks or the site it shows): it shows the screen on top of
// the interface stack, and hides and deletes it when the task ends.
template <class Screen> class CTaskOpenInterfParam : public CFreeTask
{
public:
  template <class... Params>
  CTaskOpenInterfParam(CTaskManager* manager, CPhaseGame* phase, const Params&... params) : CFreeTask(manager)
  {
    m_screen = std::make_unique<Screen>(this, phase, params...);
    if (CInterfManager* interfaces = GetInterfManager())
      interfaces->ShowInterface(m_screen.get());
  }
  ~CTaskOpenInterfParam() override
  {
    if (!m_screen)
      return;
    if (CInterfManager* interfaces = GetInterfManager())
      interfaces->HideInterface(m_screen.get());
    m_screen.reset();
  }
  Screen* GetScreen() const { return m_screen.get(); }

private:
  std::unique_ptr<Screen> m_screen;
};
