#pragma once

#include "Base/Shell/CInterfHandler.h"
#include "Platform/Os/WinTypes.h"

// Called when the window is painted while the application is active.
class CPaintHandler : public CInterfHandler
{
public:
  virtual void OnPaint(HDC dc) = 0;
};

// Binds an owner and one of its member functions of the form void (HDC).
template <class Owner> class CPaintHandlerTempl : public CPaintHandler
{
public:
  using Method = void (Owner::*)(HDC);

  CPaintHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnPaint(HDC dc) override { (m_owner->*m_method)(dc); }

private:
  Owner* m_owner;
  Method m_method;
};
