#pragma once

#include "Interface/CInterfManager.h"
#include "Interface/Tasks/CFreeTask.h"

#include <memory>

// The task that owns one screen: it makes the screen with itself and the
// context, shows it on top of the interface stack, and hides and deletes it
// when the task ends. The screen does all the work; the task declines every
// input.
template <class Screen, class Context> class CTaskOpenInterf : public CFreeTask
{
public:
  CTaskOpenInterf(CTaskManager* manager, Context* context) : CFreeTask(manager)
  {
    m_screen = std::make_unique<Screen>(this, context);
    if (CInterfManager* interfaces = GetInterfManager())
    {
      interfaces->ShowInterface(m_screen.get());
    }
  }

  ~CTaskOpenInterf() override
  {
    if (m_screen)
    {
      if (CInterfManager* interfaces = GetInterfManager())
      {
        interfaces->HideInterface(m_screen.get());
      }
      m_screen.reset();
    }
  }

  Screen* GetScreen() const { return m_screen.get(); }

private:
  std::unique_ptr<Screen> m_screen;
};
