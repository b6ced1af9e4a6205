#pragma once

#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Lists/CListBoxParts.h"

// A working list box over its shared parts: the owner's four handlers are
// kept there, set at construction or later, the same way for every kind.
template <class Base> class TListBoxWithParts : public Base
{
public:
  using Base::Base;

  void SetDisplayHandler(CLBoxDisplayHandler* handler) override { m_parts.display.reset(handler); }
  void SetSelectHandler(CLBoxSelectHandler* handler) override { m_parts.select.reset(handler); }
  void SetRClickHandler(CLBoxRClickHandler* handler) override { m_parts.rightClick.reset(handler); }
  void SetDblClickHandler(CLBoxDblClickHandler* handler) override { m_parts.doubleClick.reset(handler); }

protected:
  void SetHandlers(CLBoxDisplayHandler* display, CLBoxSelectHandler* select, CLBoxRClickHandler* rightClick,
                   CLBoxDblClickHandler* doubleClick)
  {
    SetDisplayHandler(display);
    SetSelectHandler(select);
    SetRClickHandler(rightClick);
    SetDblClickHandler(doubleClick);
  }

  CListBoxParts m_parts;
};
