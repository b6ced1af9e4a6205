#pragma once

#include "Interface/InterfaceState.h"
#include "Platform/Os/Rect.h"

class IDisplay;

// Draws one row of a list box into the row's surface; index -1 is an empty row.
class CLBoxDisplayHandler
{
public:
  virtual ~CLBoxDisplayHandler() = default;
  virtual void DisplayItem(IDisplay* surface, const RECT* itemRect, InterfaceState state, int index,
                           bool selected) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CLBoxDisplayHandlerTempl : public CLBoxDisplayHandler
{
public:
  using Method = void (Owner::*)(IDisplay*, const RECT*, InterfaceState, int, bool);

  CLBoxDisplayHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void DisplayItem(IDisplay* surface, const RECT* itemRect, InterfaceState state, int index,
                   bool selected) override
  {
    (m_owner->*m_method)(surface, itemRect, state, index, selected);
  }

private:
  Owner* m_owner;
  Method m_method;
};
