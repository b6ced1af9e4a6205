#pragma once

#include "Platform/Os/WinTypes.h"

// An add-on that follows the mouse: the interface manager hands it every
// mouse move and mouse button.
class IInterfAddOn
{
public:
  virtual ~IInterfAddOn() = default;
  virtual void OnMouseMove(const POINT& point) = 0;
  virtual void OnMouseButton(const POINT& point) = 0;
};
