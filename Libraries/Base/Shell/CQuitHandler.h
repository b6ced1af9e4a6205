#pragma once

#include "Base/Shell/CInterfHandler.h"

// Asked when the user closes the main window; false refuses the quit.
class CQuitHandler : public CInterfHandler
{
public:
  virtual bool OnQuit() = 0;
};

// Binds an owner and one of its member functions of the form bool ().
template <class Owner> class CQuitHandlerTempl : public CQuitHandler
{
public:
  using Method = bool (Owner::*)();

  CQuitHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  bool OnQuit() override { return (m_owner->*m_method)(); }

private:
  Owner* m_owner;
  Method m_method;
};
