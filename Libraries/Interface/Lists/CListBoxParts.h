#pragma once

#include "Interface/InterfaceState.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>

class CButtonInterf;
class CInterface;
class CLBoxDblClickHandler;
class CLBoxDisplayHandler;
class CLBoxRClickHandler;
class CLBoxSelectHandler;
class IDisplay;

// What the list boxes share: the owner's handlers, the scratch surface of
// one row or cell, the double-click memory and the adoption of step buttons.
class CListBoxParts
{
public:
  CListBoxParts();
  ~CListBoxParts();

  std::unique_ptr<CLBoxDisplayHandler> display;
  std::unique_ptr<CLBoxSelectHandler> select;
  std::unique_ptr<CLBoxRClickHandler> rightClick;
  std::unique_ptr<CLBoxDblClickHandler> doubleClick;
  bool pressed = false;

  void MakeSurface(int width, int height);
  // Draws one row: the surface cleared, the display handler, the copy to R.
  void DrawItem(IDisplay* target, const RECT& rect, InterfaceState state, int index, bool selected);
  // A left release on an item: the double-click rule; true when handled.
  bool Release(int index);
  // Calls the right-click handler; false without one.
  bool RightClick(unsigned message, int index, const POINT& offset);
  // The other buttons over a row or cell once the press is handled: the
  // left release (only over an item) and the right buttons (index -1 over
  // no item); 1 when handled, 0 otherwise.
  int OnItemButton(unsigned message, int index, bool item, const POINT& offset);
  // Disables the button, binds its click and hot key, and adopts it.
  template <class List>
  static void Adopt(List* list, CButtonInterf* button, void (List::*click)(), int hotKey);
  static void Enable(CButtonInterf* button, bool enabled);

private:
  std::unique_ptr<IDisplay> m_surface;
  std::uint32_t m_lastRelease = 0;
  int m_lastIndex = -1;
};
