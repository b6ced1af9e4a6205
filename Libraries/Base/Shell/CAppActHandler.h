#pragma once

#include "Base/Shell/CInterfHandler.h"

// Called when the application gains or loses the foreground.
class CAppActHandler : public CInterfHandler
{
public:
  virtual void OnActivate(bool active) = 0;
};

// Binds an owner and one of its member functions of the form void (bool active).
template <class Owner> class CAppActHandlerTempl : public CAppActHandler
{
public:
  using Method = void (Owner::*)(bool);

  CAppActHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnActivate(bool active) override { (m_owner->*m_method)(active); }

private:
  Owner* m_owner;
  Method m_method;
};
