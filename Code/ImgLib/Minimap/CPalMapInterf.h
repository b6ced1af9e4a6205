#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Interface/CInterface.h"

class CPalMap;

// The control that shows the minimap: a click (while dragging is allowed)
// centres the map view on the cell under the pointer, and dragging with the
// left button held keeps it there.
class CPalMapInterf : public CInterface
{
public:
  CPalMapInterf(CInterface* parent, const RECT& rect);
  ~CPalMapInterf() override;
  void Draw(IDisplay* display) override;
  int OnMouseMove(const POINT& point) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;

  bool IsDragging() const { return m_dragging; }

private:
  void ScrollTo(const POINT& point);

  SmartPtr<CPalMap> m_minimap;
  bool m_dragging = false;
};
