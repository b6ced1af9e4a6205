#pragma once

// Told the index of the newly selected button of a radio group.
class CRButtonHandler
{
public:
  virtual ~CRButtonHandler() = default;
  virtual void OnSelect(int index) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CRButtonHandlerTempl : public CRButtonHandler
{
public:
  using Method = void (Owner::*)(int);

  CRButtonHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnSelect(int index) override { (m_owner->*m_method)(index); }

private:
  Owner* m_owner;
  Method m_method;
};
