#pragma once

#include "Base/Shell/CInterfHandler.h"
#include "Platform/Os/WinTypes.h"
#include <cstdint>

// Called for a mouse button going down or up.
class CButtonHandler : public CInterfHandler
{
public:
  virtual void OnButton(std::uint16_t message, std::uint16_t keyState, const POINT& point) = 0;
};

// Binds an owner and one of its member functions of the form void (message, key state, screen point).
template <class Owner> class CButtonHandlerTempl : public CButtonHandler
{
public:
  using Method = void (Owner::*)(std::uint16_t, std::uint16_t, const POINT&);

  CButtonHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnButton(std::uint16_t message, std::uint16_t keyState, const POINT& point) override
  {
    (m_owner->*m_method)(message, keyState, point);
  }

private:
  Owner* m_owner;
  Method m_method;
};
