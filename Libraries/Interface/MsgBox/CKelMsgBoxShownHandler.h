#pragma once

class CKelmoraMsgBox;

// Called once, when a shown message box has settled on the screen.
class CKelMsgBoxShownHandler
{
public:
  virtual ~CKelMsgBoxShownHandler() = default;
  virtual void OnShown(CKelmoraMsgBox* box) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CKelMsgBoxShownHandlerTempl : public CKelMsgBoxShownHandler
{
public:
  using Method = void (Owner::*)(CKelmoraMsgBox*);
  CKelMsgBoxShownHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnShown(CKelmoraMsgBox* box) override { (m_owner->*m_method)(box); }

private:
  Owner* m_owner;
  Method m_method;
};
