#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>

class C2DEngineMap;
class C2DEngineMapImpl;
class C2DImage;
class CUIManager;
class I2DEngineRedraw;

// A scrolling plane of 8-bit images shown in a view: the map's tiles and
// placed images, a view origin (the plane point at the view's top-left
// corner) kept within inclusive bounds on a grid of scroll steps, and the
// animation tick of the map.
class C2DEngine
{
public:
  // Directions of Scroll: up, up right, right, down right, down, down left,
  // left, up left.
  static constexpr int kDirections = 8;

  // The map takes the default tile.
  C2DEngine(C2DImage* defaultTile, SmartPtr<CUIManager> shell, SmartPtr<I2DEngineRedraw> redraw);
  virtual ~C2DEngine();
  C2DEngine(const C2DEngine&) = delete;
  C2DEngine& operator=(const C2DEngine&) = delete;

  C2DEngineMap* GetMap();
  // Draws the view of the surface ({pitch, height}) from the origin.
  void Draw(uint8_t* pixels, const SIZE& size, const RECT& view);
  const POINT& GetOrigin() const { return m_origin; }
  // Outside the bounds: false without clamp, else brought inside; the
  // origin is then snapped down to the step (toward zero).
  bool SetOrigin(const POINT& point, bool clamp);
  // Ignored unless both values are above 0.
  void SetScrollStep(const SIZE& step);
  // Ignored when inverted; a origin outside the new bounds moves to their
  // top-left corner.
  void SetScrollBounds(const RECT& bounds);
  const RECT& GetScrollBounds() const { return m_bounds; }
  // Moves by nx steps across and ny down or up in a direction 0..7; a move
  // that would leave the bounds is refused whole.
  bool Scroll(int direction, int nx, int ny);
  void EnableAnimation(bool enabled);
  bool IsAnimationEnabled() const;
  // Asks the redraw sink for a present.
  void Invalidate();
  I2DEngineRedraw* GetRedraw() const { return m_redraw.Get(); }

private:
  std::unique_ptr<C2DEngineMapImpl> m_map;
  SmartPtr<I2DEngineRedraw> m_redraw;
  POINT m_origin;
  RECT m_bounds;
  SIZE m_step{1, 1};
};
