#pragma once

#include "Platform/Os/WinTypes.h"

// Asked before a list box selects an item; false refuses it.
class CLBoxSelectHandler
{
public:
  virtual ~CLBoxSelectHandler() = default;
  virtual bool OnSelect(int index, bool select, POINT* point) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CLBoxSelectHandlerTempl : public CLBoxSelectHandler
{
public:
  using Method = bool (Owner::*)(int, bool, POINT*);

  CLBoxSelectHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  bool OnSelect(int index, bool select, POINT* point) override
  {
    return (m_owner->*m_method)(index, select, point);
  }

private:
  Owner* m_owner;
  Method m_method;
};
