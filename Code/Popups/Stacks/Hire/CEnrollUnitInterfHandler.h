#pragma once

class CEnrollUnitInterf;

// The answer of the hire screen: accepted by the hire button (or a double
// click), refused by the close button. The chosen unit type is read from
// the screen and may be none.
class CEnrollUnitInterfHandler
{
public:
  virtual ~CEnrollUnitInterfHandler() = default;
  virtual void OnEnrollAnswer(bool accepted, CEnrollUnitInterf* screen) = 0;
};

template <class Owner> class CEnrollUnitInterfHandlerTempl : public CEnrollUnitInterfHandler
{
public:
  using Method = void (Owner::*)(bool, CEnrollUnitInterf*);
  CEnrollUnitInterfHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnEnrollAnswer(bool accepted, CEnrollUnitInterf* screen) override
  {
    (m_owner->*m_method)(accepted, screen);
  }

private:
  Owner* m_owner;
  Method m_method;
};
