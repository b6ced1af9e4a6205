#pragma once

#include "Base/Shell/CInterfHandler.h"

// Called on every pass of the message loop; true when the handler had work to do.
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
