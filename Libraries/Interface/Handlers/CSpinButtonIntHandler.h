#pragma once

class CSpinButtonInterf;

// Told when the value of a spin button changes.
class CSpinButtonIntHandler
{
public:
  virtual ~CSpinButtonIntHandler() = default;
  virtual void OnChange(CSpinButtonInterf* spin) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CSpinButtonIntHandlerTempl : public CSpinButtonIntHandler
{
public:
  using Method = void (Owner::*)(CSpinButtonInterf*);

  CSpinButtonIntHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnChange(CSpinButtonInterf* spin) override { (m_owner->*m_method)(spin); }

private:
  Owner* m_owner;
  Method m_method;
};
