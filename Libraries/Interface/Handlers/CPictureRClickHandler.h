#pragma once

#include <cstdint>

// Called with the message (516 or 517) and the name given with the handler
// when the right button goes down or up over the control.
class CPictureRClickHandler
{
public:
  virtual ~CPictureRClickHandler() = default;
  virtual void OnRClick(std::uint32_t message, const char* name) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CPictureRClickHandlerTempl : public CPictureRClickHandler
{
public:
  using Method = void (Owner::*)(std::uint32_t, const char*);

  CPictureRClickHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnRClick(std::uint32_t message, const char* name) override { (m_owner->*m_method)(message, name); }

private:
  Owner* m_owner;
  Method m_method;
};
