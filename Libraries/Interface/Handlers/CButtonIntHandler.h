#pragma once

// Called when a button is clicked.
class CButtonIntHandler
{
public:
  virtual ~CButtonIntHandler() = default;
  virtual void OnClick() = 0;
};

// Binds an owner and one of its member functions of the form void ().
template <class Owner> class CButtonIntHandlerTempl : public CButtonIntHandler
{
public:
  using Method = void (Owner::*)();

  CButtonIntHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnClick() override { (m_owner->*m_method)(); }

private:
  Owner* m_owner;
  Method m_method;
};
