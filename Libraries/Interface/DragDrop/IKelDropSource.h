#pragma once

#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

class CInterfCursor;
class IDisplay;
class IKelDropManager;
class IKelDropSourceExt;

// Something the player can drag on a drag-and-drop screen.
class IKelDropSource
{
public:
  virtual ~IKelDropSource() = default;
  virtual IKelDropManager* GetDropManager() { return nullptr; }
  // The cursor while dragged over a target that accepts it or not.
  virtual void GetDragCursor(bool targetAccepts, CInterfCursor** cursor) = 0;
  // The cursor over the source while nothing is dragged.
  virtual void UpdateCursor(const POINT& point, CInterfCursor** cursor) = 0;
  virtual void OnMouseButton(std::uint16_t message, const POINT& point) = 0;
  virtual bool HitTest(const POINT& point) = 0;
  // The drag ended in a drop.
  virtual void EndDrag(std::int32_t value) = 0;
  virtual void Draw(IDisplay* display) = 0;
  // The manager cancelled the drag.
  virtual void OnDragCancelled() = 0;
  virtual IKelDropSourceExt* GetExtension(std::int32_t type) = 0;
};
