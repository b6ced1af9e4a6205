#pragma once

class CKelmoraMsgBox;

// Told the answer of a message box: ok for OK or Yes, false for No.
class CKelMsgBoxButtonHandler
{
public:
  virtual ~CKelMsgBoxButtonHandler() = default;
  virtual void OnButton(CKelmoraMsgBox* box, bool ok) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CKelMsgBoxButtonHandlerTempl : public CKelMsgBoxButtonHandler
{
public:
  using Method = void (Owner::*)(CKelmoraMsgBox*, bool);
  CKelMsgBoxButtonHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnButton(CKelmoraMsgBox* box, bool ok) override { (m_owner->*m_method)(box, ok); }

private:
  Owner* m_owner;
  Method m_method;
};
