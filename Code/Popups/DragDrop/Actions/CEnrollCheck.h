#pragma once

#include "Interface/DragDrop/IKelDropSource.h"
#include "Popups/DragDrop/Extensions/IKelEnrollExt.h"

// A probe never registered with a screen: a unit group asks its own drop
// test with it whether a hire may go to an empty position.
class CEnrollCheck : public IKelDropSource, public IKelEnrollExt
{
public:
  void GetDragCursor(bool, CInterfCursor**) override {}
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void OnMouseButton(std::uint16_t, const POINT&) override {}
  bool HitTest(const POINT&) override { return false; }
  void EndDrag(std::int32_t) override {}
  void Draw(IDisplay*) override {}
  void OnDragCancelled() override {}
  IKelDropSourceExt* GetExtension(std::int32_t type) override
  {
    return IsDropExtension<IKelEnrollExt>(type) ? static_cast<IKelEnrollExt*>(this) : nullptr;
  }
};
