#pragma once

class CAnimate;

// Called once when a face's countdown runs out.
class CEndAnimHandler
{
public:
  virtual ~CEndAnimHandler() = default;
  virtual void OnEndAnim(CAnimate* image) = 0;
};

// Binds an owner and one of its member functions of the form void (CAnimate*).
template <class Owner, class Method = void (Owner::*)(CAnimate*)>
class CEndAnimHandlerTempl : public CEndAnimHandler
{
public:
  CEndAnimHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnEndAnim(CAnimate* image) override { (m_owner->*m_method)(image); }

private:
  Owner* m_owner;
  Method m_method;
};
