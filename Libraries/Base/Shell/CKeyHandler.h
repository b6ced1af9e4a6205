#pragma once

#include "Base/Shell/CInterfHandler.h"
#include <cstdint>

// Called for a key press (message, virtual key and the low word of lparam twice).
class CKeyHandler : public CInterfHandler
{
public:
  virtual void OnKey(std::uint16_t message, std::uint16_t virtualKey, std::uint16_t data1,
                     std::uint16_t data2) = 0;
};

// Binds an owner and one of its member functions of the form void (message, virtual key, low word of lparam,
// low word of lparam).
template <class Owner> class CKeyHandlerTempl : public CKeyHandler
{
public:
  using Method = void (Owner::*)(std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t);

  CKeyHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnKey(std::uint16_t message, std::uint16_t virtualKey, std::uint16_t data1,
             std::uint16_t data2) override
  {
    (m_owner->*m_method)(message, virtualKey, data1, data2);
  }

private:
  Owner* m_owner;
  Method m_method;
};
