#pragma once

#include "Base/Shell/CInterfHandler.h"

// Called when its timer fires.
class CTimerHandler : public CInterfHandler
{
public:
  virtual void OnTimer() = 0;
};

// Binds an owner and one of its member functions of the form void ().
template <class Owner> class CTimerHandlerTempl : public CTimerHandler
{
public:
  using Method = void (Owner::*)();

  CTimerHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnTimer() override { (m_owner->*m_method)(); }

private:
  Owner* m_owner;
  Method m_method;
};
