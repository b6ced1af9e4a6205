#pragma once

class CScrollBarInterf;

// Told the new position when the user moves a scroll bar.
class CSBarHandler
{
public:
  virtual ~CSBarHandler() = default;
  virtual void OnScroll(int position, CScrollBarInterf* bar) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CSBarHandlerTempl : public CSBarHandler
{
public:
  using Method = void (Owner::*)(int, CScrollBarInterf*);

  CSBarHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnScroll(int position, CScrollBarInterf* bar) override { (m_owner->*m_method)(position, bar); }

private:
  Owner* m_owner;
  Method m_method;
};
