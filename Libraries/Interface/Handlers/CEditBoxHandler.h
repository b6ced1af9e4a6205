#pragma once

#include <cstdint>

// Lets the owner of an edit box take keys first: a key press comes with its
// virtual key (and the control character of Tab, Backspace, Enter or Esc),
// a typed character with virtual key 0. True consumes it.
class CEditBoxHandler
{
public:
  virtual ~CEditBoxHandler() = default;
  virtual bool OnKey(unsigned virtualKey, std::uint16_t character) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CEditBoxHandlerTempl : public CEditBoxHandler
{
public:
  using Method = bool (Owner::*)(unsigned, std::uint16_t);

  CEditBoxHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  bool OnKey(unsigned virtualKey, std::uint16_t character) override
  {
    return (m_owner->*m_method)(virtualKey, character);
  }

private:
  Owner* m_owner;
  Method m_method;
};
