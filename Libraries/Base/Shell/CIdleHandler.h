#pragma once

#include "Base/Shell/CInterfHandler.h"

// Called on every pass of the message loop. True while the handler has work
// that goes on without input (an animation, a fade, a video): the loop then
// comes back with the next frame; false when it waits for input or a timer,
// and the loop sleeps until one comes.
class CIdleHandler : public CInterfHandler
{
public:
  virtual bool OnIdle() = 0;
};

// Binds an owner and one of its member functions of the form bool ().
template <class Owner> class CIdleHandlerTempl : public CIdleHandler
{
public:
  using Method = bool (Owner::*)();

  CIdleHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  bool OnIdle() override { return (m_owner->*m_method)(); }

private:
  Owner* m_owner;
  Method m_method;
};
