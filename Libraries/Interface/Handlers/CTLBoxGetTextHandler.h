#pragma once

#include "Interface/Lists/CTLBoxDisplayParm.h"

// Supplies the text of a row of a text list box (at most 255 characters into the 256-byte buffer) and may
// change its drawing parameters.
class CTLBoxGetTextHandler
{
public:
  virtual ~CTLBoxGetTextHandler() = default;
  virtual void GetItemText(char* text, CTLBoxDisplayParm& parameters, bool selected, int index) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CTLBoxGetTextHandlerTempl : public CTLBoxGetTextHandler
{
public:
  using Method = void (Owner::*)(char*, CTLBoxDisplayParm&, bool, int);

  CTLBoxGetTextHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void GetItemText(char* text, CTLBoxDisplayParm& parameters, bool selected, int index) override
  {
    (m_owner->*m_method)(text, parameters, selected, index);
  }

private:
  Owner* m_owner;
  Method m_method;
};
