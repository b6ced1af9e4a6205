#pragma once

class CDiploMsgBox;

// Hears the answer of a diplomacy box: accepted for its confirming button.
class CDiploMsgBoxHandler
{
public:
  virtual ~CDiploMsgBoxHandler() = default;
  virtual void OnDiploAnswer(CDiploMsgBox* box, bool accepted) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CDiploMsgBoxHandlerTempl : public CDiploMsgBoxHandler
{
public:
  using Method = void (Owner::*)(CDiploMsgBox*, bool);
  CDiploMsgBoxHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnDiploAnswer(CDiploMsgBox* box, bool accepted) override { (m_owner->*m_method)(box, accepted); }

private:
  Owner* m_owner;
  Method m_method;
};
