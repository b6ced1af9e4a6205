#pragma once

#include "Platform/Os/Rect.h"

#include <cstdint>

class CListBoxInterf;

// A left press on a list inventory, pending until the list selects the
// line under it; a second press withdraws it. The line's drag starts only
// when the press lay on that line.
class CListPress
{
public:
  // Window message 513 toggles the press at the point; others do nothing.
  void Toggle(std::uint16_t message, const POINT& point);
  // Whether the pending press lies on the line (one of count); it is used
  // up when it does.
  bool TakeOn(CListBoxInterf* listBox, int line, int count);

private:
  bool m_pressed = false;
  POINT m_point{0, 0};
};
