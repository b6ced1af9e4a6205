#pragma once

#include "Platform/Os/WinTypes.h"

// Told of a right button going down (516) or up (517) over a row; index -1 below the items.
class CLBoxRClickHandler
{
public:
  virtual ~CLBoxRClickHandler() = default;
  virtual void OnRClick(unsigned message, int index, const POINT& point) = 0;
};

// Binds an owner and one of its member functions of that form.
template <class Owner> class CLBoxRClickHandlerTempl : public CLBoxRClickHandler
{
public:
  using Method = void (Owner::*)(unsigned, int, const POINT&);

  CLBoxRClickHandlerTempl(Owner* owner, Method method) : m_owner(owner), m_method(method) {}
  void OnRClick(unsigned message, int index, const POINT& point) override
  {
    (m_owner->*m_method)(message, index, point);
  }

private:
  Owner* m_owner;
  Method m_method;
};
