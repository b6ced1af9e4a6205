#pragma once

class CToggleButton;

// Told the new state when a toggle button is clicked.
class CToggleHandler
{
public:
  virtual ~CToggleHandler() = default;
  virtual void OnToggle(bool checked, CToggleButton* button) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CToggleHandlerTempl : public CToggleHandler
{
public:
  using Method = void (Owner::*)(bool, CToggleButton*);

  CToggleHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnToggle(bool checked, CToggleButton* button) override { (m_owner->*m_method)(checked, button); }

private:
  Owner* m_owner;
  Method m_method;
};
