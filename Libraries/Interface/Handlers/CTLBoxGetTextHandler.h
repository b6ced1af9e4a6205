#pragma once

#include "Interface/Lists/CTLBoxDisplayParm.h"

#include <string>

// Supplies the text of a row of a text list box (the row shows its first 255
// characters) and may change its drawing parameters. The text arrives empty.
class CTLBoxGetTextHandler
{
public:
  virtual ~CTLBoxGetTextHandler() = default;
  virtual void GetItemText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CTLBoxGetTextHandlerTempl : public CTLBoxGetTextHandler
{
public:
  using Method = void (Owner::*)(std::string&, CTLBoxDisplayParm&, bool, int);

  CTLBoxGetTextHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void GetItemText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index) override
  {
    (m_owner->*m_method)(text, parameters, selected, index);
  }

private:
  Owner* m_owner;
  Method m_method;
};
