#pragma once

#include "Base/Shell/CInterfHandler.h"
#include "Platform/Os/WinTypes.h"

// Called for a window message of the number it was registered for.
class CMsgHandler : public CInterfHandler
{
public:
  virtual void OnMessage(WPARAM wParam, LPARAM lParam) = 0;
};

// Binds an owner and one of its member functions of the form void (wparam, lparam).
template <class Owner> class CMsgHandlerTempl : public CMsgHandler
{
public:
  using Method = void (Owner::*)(WPARAM, LPARAM);

  CMsgHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnMessage(WPARAM wParam, LPARAM lParam) override { (m_owner->*m_method)(wParam, lParam); }

private:
  Owner* m_owner;
  Method m_method;
};
