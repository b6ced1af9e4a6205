#pragma once

namespace terramaker
{
class CEnrollUnitInterf;

// The answer of the editor's enrol dialog to its opener: confirmed by OK
// (or a double click), cancelled by Cancel or Esc. The opener reads the
// choice from the dialog and removes it.
class CEnrollUnitInterfHandler
{
public:
  virtual ~CEnrollUnitInterfHandler() = default;
  virtual void OnClose(bool ok, CEnrollUnitInterf* dialog) = 0;
};

template <class Owner> class CEnrollUnitInterfHandlerTempl : public CEnrollUnitInterfHandler
{
public:
  using Method = void (Owner::*)(bool, CEnrollUnitInterf*);
  CEnrollUnitInterfHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnClose(bool ok, CEnrollUnitInterf* dialog) override { (m_owner->*m_method)(ok, dialog); }

private:
  Owner* m_owner;
  Method m_method;
};
}
