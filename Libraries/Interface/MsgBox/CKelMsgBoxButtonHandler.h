#pragma once

class CKelmoraMsgBox;

// Told the answer of a message box: ok for OK or Yes, false for No; or,
// for a question with a way back, that Cancel gave neither answer.
class CKelMsgBoxButtonHandler
{
public:
  virtual ~CKelMsgBoxButtonHandler() = default;
  virtual void OnButton(CKelmoraMsgBox* box, bool ok) = 0;
  virtual void OnCancel(CKelmoraMsgBox* box) = 0;
};

// Binds an owner and its member functions of those forms; a box with a way
// back needs the second one, the others never call it.
template <class Owner> class CKelMsgBoxButtonHandlerTempl : public CKelMsgBoxButtonHandler
{
public:
  using Method = void (Owner::*)(CKelmoraMsgBox*, bool);
  using CancelMethod = void (Owner::*)(CKelmoraMsgBox*);
  CKelMsgBoxButtonHandlerTempl(Owner* owner, Method method, CancelMethod cancel = nullptr)
      : m_owner(owner), m_method(method), m_cancel(cancel)
  {
  }
  void OnButton(CKelmoraMsgBox* box, bool ok) override { (m_owner->*m_method)(box, ok); }
  void OnCancel(CKelmoraMsgBox* box) override
  {
    if (m_cancel != nullptr)
      (m_owner->*m_cancel)(box);
  }

private:
  Owner* m_owner;
  Method m_method;
  CancelMethod m_cancel;
};
