#pragma once

#include "Client/Commands/CCommandMsg.h"
#include "Interface/CInterfManager.h"
#include "Interface/Tasks/CFreeTask.h"

#include <memory>

class CPhaseGame;

// The task that owns the screen a server command opens (a noble at its
// target, a site visited): the screen is made with the task, the phase and
// the command and shown on top; when the task ends, the screen is hidden
// and deleted and the command goes back to the queue, which waits for it.
// A screen that is also opened without a command (a site from the map) is
// made from the values given after the command instead.
template <class Screen, class Command> class CKelTaskExclInterf : public CFreeTask
{
public:
  template <class... Params>
  CKelTaskExclInterf(CTaskManager* manager, CPhaseGame* phase, Command* command, const Params&... params)
      : CFreeTask(manager), m_command(command)
  {
    if constexpr (sizeof...(Params) == 0)
      m_screen = std::make_unique<Screen>(this, phase, *command);
    else
      m_screen = std::make_unique<Screen>(this, phase, params...);
    if (CInterfManager* interfaces = GetInterfManager())
      interfaces->ShowInterface(m_screen.get());
  }
  ~CKelTaskExclInterf() override
  {
    if (m_screen)
    {
      if (CInterfManager* interfaces = GetInterfManager())
        interfaces->HideInterface(m_screen.get());
      m_screen.reset();
    }
    if (m_command != nullptr)
      m_command->Acknowledge();
  }
  Screen* GetScreen() const { return m_screen.get(); }

private:
  std::unique_ptr<Screen> m_screen;
  Command* m_command;
};
