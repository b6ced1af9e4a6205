#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

class IDisplay;

// Paints the background of a rectangle of a display; screens use it to put
// the part of their own picture under a control back.
class CEraseBgHandler
{
public:
  virtual ~CEraseBgHandler() = default;
  virtual void EraseBg(IDisplay* display, const POINT& offset, const RECT& rect) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CEraseBgHandlerTempl : public CEraseBgHandler
{
public:
  using Method = void (Owner::*)(IDisplay*, const POINT&, const RECT&);

  CEraseBgHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void EraseBg(IDisplay* display, const POINT& offset, const RECT& rect) override
  {
    (m_owner->*m_method)(display, offset, rect);
  }

private:
  Owner* m_owner;
  Method m_method;
};
