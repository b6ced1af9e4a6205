#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Map/IsoCell.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class C2DEngine;
class C2DImage;
class I2DEngineRedraw;
class IIsoCBScroll;

// The strategic map's engine: an n x n map of diamonds 56 x 28 on a 2D
// engine. The cell (x, y) has its box corner at ((x - y) * 28, (x + y) *
// 14) on the plane and its images at the depth (x + y) * 32 + layer. It
// keeps one image per cell and layer, a ring of border tiles around the
// map, the view rectangle with its scroll bounds, and the scroll listeners.
// One engine exists at a time.
class CIsoEngine
{
public:
  static constexpr int kCellWidth = 56;
  static constexpr int kCellHeight = 28;

  // False when an engine exists or n is below 3 (or above 1024, the most
  // that the image keys hold).
  static bool Create(int n, SmartPtr<C2DImage> border);
  static SmartPtr<CIsoEngine> Get();
  static void Destroy();
  ~CIsoEngine();
  CIsoEngine(const CIsoEngine&) = delete;
  CIsoEngine& operator=(const CIsoEngine&) = delete;

  SIZE GetMapSize() const { return SIZE{m_size, m_size}; }
  C2DEngine* Get2DEngine() const { return m_engine.get(); }
  I2DEngineRedraw* GetRedraw() const { return m_redraw.Get(); }
  const RECT& GetViewRect() const { return m_view; }

  // The map takes the tile; false for a cell off the map or a null tile.
  bool SetTile(const SIsoCell& cell, C2DImage* tile);
  // Places the image centred on the cell, moved by (dx, dy), replacing the
  // image of the cell and layer; false without taking the image for a cell
  // off the map, a null image or a refused placement.
  bool AddImage(const SIsoCell& cell, const int& layer, C2DImage* image, int dx, int dy);
  // The same for an image that gets the animation tick.
  bool AddAnimation(const SIsoCell& cell, const int& layer, C2DImage* image, int dx, int dy);
  bool RemoveImage(const SIsoCell& cell, const int& layer);
  bool ClearLayer(const int& layer);
  bool ClearAll();
  // Moves the image of (from, layer) to the cell to, keeping the depth of
  // from.
  bool MoveImage(const SIsoCell& from, const int& layer, const SIsoCell& to, int dx, int dy);
  void EnableAnimation(bool enabled);
  bool IsAnimationEnabled() const;
  void Redraw();
  void EnableScrolling(bool enabled) { m_scrolling = enabled; }
  bool IsScrollingEnabled() const { return m_scrolling; }
  void SetScrollDelay(int ms) { m_scrollDelay = ms; }
  int GetScrollDelay() const { return m_scrollDelay; }

  // Sets the view and the scroll bounds that keep the map's cells
  // centrable; a view whose centre lies off the map is centred on the map.
  void SetViewRect(const RECT& rect);
  void GetViewCenter(SIsoCell& result, int* offsetX, int* offsetY);
  void CenterOn(const SIsoCell& cell, int offsetX, int offsetY);
  // False outside the view (result (0, 0)) and for cells off the map.
  bool ScreenToCell(SIsoCell& result, const POINT& screen);
  // The screen point of the cell's box corner; true inside the view.
  bool CellToScreen(const SIsoCell& cell, POINT& result);
  // One step of 28 x 14 pixels; a straight step that would take the view's
  // centre off the map slides along the map's edge instead.
  bool Scroll(int direction);
  bool AddScrollListener(IIsoCBScroll* listener);
  bool RemoveScrollListener(IIsoCBScroll* listener);

  // The cell whose diamond holds a plane point.
  static SIsoCell PickCell(int px, int py);
  // The box corner of a cell on the plane.
  static POINT CellCorner(const SIsoCell& cell);

private:
  CIsoEngine(int n, SmartPtr<C2DImage> border);
  bool IsOnMap(const SIsoCell& cell) const;
  static uint32_t Key(const SIsoCell& cell, int layer);
  bool Place(const SIsoCell& cell, const int& layer, C2DImage* image, int dx, int dy, bool animated);
  void FillBorder(const SmartPtr<C2DImage>& border);
  bool ScrollStep(int direction, bool maySlide);
  void TellListeners();
  bool ClearWhere(bool allLayers, int layer);

  std::unique_ptr<C2DEngine> m_engine;
  SmartPtr<I2DEngineRedraw> m_redraw;
  RECT m_view;
  int32_t m_size;
  std::map<uint32_t, int16_t> m_registry;
  int32_t m_scrollDelay = 0;
  bool m_scrolling = true;
  std::vector<IIsoCBScroll*> m_listeners;
};
