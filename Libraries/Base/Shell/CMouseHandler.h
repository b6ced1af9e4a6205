#pragma once

#include "Base/Shell/CInterfHandler.h"
#include "Platform/Os/WinTypes.h"
#include <cstdint>

// Called when the mouse moves.
class CMouseHandler : public CInterfHandler
{
public:
  virtual void OnMouse(std::uint16_t keyState, const POINT& point) = 0;
};

// Binds an owner and one of its member functions of the form void (key state, screen point).
template <class Owner> class CMouseHandlerTempl : public CMouseHandler
{
public:
  using Method = void (Owner::*)(std::uint16_t, const POINT&);

  CMouseHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnMouse(std::uint16_t keyState, const POINT& point) override { (m_owner->*m_method)(keyState, point); }

private:
  Owner* m_owner;
  Method m_method;
};
