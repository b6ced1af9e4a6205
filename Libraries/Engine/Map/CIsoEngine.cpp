/*
 * Lays a diamond-shaped map of cells over a C2DEngine. CellCorner turns cells into plane points
 * and PickCell turns points back into cells. Images are addressed by cell and layer: m_registry
 * holds the engine's identifier under the value Key packs from both, and has to stay in step with
 * the engine's map. CenterOn and ScrollStep move the view and tell the listeners its centre cell;
 * screen positions count from the rectangle SetViewRect stores. Create makes the single global
 * instance that Get hands out and Destroy releases.
 */
#include "Engine/Map/CIsoEngine.h"
#include "Base/Shell/CGlobalServices.h"

#include "Base/Shell/CUIManager.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DEngineDisplayRedraw.h"
#include "Engine/Map/C2DEngineMap.h"
#include "Engine/Map/CIsoImageCopy.h"
#include "Engine/Map/IIsoCBScroll.h"

#include <algorithm>

namespace
{
constexpr int kHalfWidth = CIsoEngine::kCellWidth / 2;
constexpr int kHalfHeight = CIsoEngine::kCellHeight / 2;
constexpr int kLayersPerRow = 32;
// Key has 10 bits for each coordinate, enough for cells 0 to 1023.
constexpr int kMaxSize = 1024;

SmartPtr<CIsoEngine>& GlobalEngine()
{
  static SmartPtr<CIsoEngine> engine;
  return engine;
}

// Rounds down where plain division goes toward zero: FloorDiv(-1, 28) is -(28 / 28) = -1. Without
// this, PickCell would go wrong for points left of or above the plane's zero point.
int FloorDiv(int value, int divisor)
{
  return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// The order has to match the directions of C2DEngine::Scroll, because the values are passed on
// unchanged.
enum EDirection
{
  kUp,
  kUpRight,
  kRight,
  kDownRight,
  kDown,
  kDownLeft,
  kLeft,
  kUpLeft
};
} // namespace

bool CIsoEngine::Create(int n, SmartPtr<C2DImage> border)
{
  if (GlobalEngine() || n < 3 || n > kMaxSize || !border)
    return false;
  GlobalEngine().Reset(new CIsoEngine(n, std::move(border)));
  CGlobalServices::Started("CIsoEngine", &CIsoEngine::Destroy);
  return true;
}

SmartPtr<CIsoEngine> CIsoEngine::Get()
{
  return GlobalEngine();
}

void CIsoEngine::Destroy()
{
  GlobalEngine().Reset();
}

CIsoEngine::CIsoEngine(int n, SmartPtr<C2DImage> border) : m_size(n)
{
  auto* defaultTile = new CIsoImageCopy(border);
  m_redraw = CreateEngineRedraw();
  m_engine.reset(new C2DEngine(defaultTile, CUIManager::Get(), m_redraw));
  FillBorder(border);
  m_engine->SetScrollStep(SIZE{1, 1});
}

CIsoEngine::~CIsoEngine()
{
  m_listeners.clear();
  m_registry.clear();
  m_engine.reset();
  m_redraw.Reset();
}

// Lays a ring one cell wide around the map, each cell with its own copy because the tile grid
// deletes what it holds. The four runs share no corner: for a size of 3 they set 5 + 3 + 5 + 3 =
// 16 cells, which is 25 - 9.
void CIsoEngine::FillBorder(const SmartPtr<C2DImage>& border)
{
  C2DEngineMap* map = m_engine->GetMap();
  auto put = [&](int x, int y) { map->SetTile(CellCorner(SIsoCell{x, y}), new CIsoImageCopy(border)); };
  for (int y = -1; y <= m_size; ++y)
    put(-1, y);
  for (int x = m_size - 1; x >= 0; --x)
    put(x, m_size);
  for (int y = -1; y <= m_size; ++y)
    put(m_size, y);
  for (int x = 0; x < m_size; ++x)
    put(x, -1);
}

// The top-left corner of the cell's bounding box: x leads down right and y down left, so cell (2,
// 1) lies one half width across and three half heights down.
POINT CIsoEngine::CellCorner(const SIsoCell& cell)
{
  return POINT{(cell.x - cell.y) * kHalfWidth, (cell.x + cell.y) * kHalfHeight};
}

bool CIsoEngine::IsOnMap(const SIsoCell& cell) const
{
  return cell.x >= 0 && cell.y >= 0 && cell.x < m_size && cell.y < m_size;
}

// Cell (2, 3) on layer 1 gives 0x100000 + 0x800 + 3 = 0x100803. The layer keeps its low 12 bits,
// so ClearWhere masks its argument in the same way.
uint32_t CIsoEngine::Key(const SIsoCell& cell, int layer)
{
  return static_cast<uint32_t>(layer) << 20 | (static_cast<uint32_t>(cell.x) << 10 & 0xFFFFF) |
         (static_cast<uint32_t>(cell.y) & 0x3FF);
}

bool CIsoEngine::SetTile(const SIsoCell& cell, C2DImage* tile)
{
  if (!IsOnMap(cell) || !tile)
    return false;
  return m_engine->GetMap()->SetTile(CellCorner(cell), tile);
}

bool CIsoEngine::Place(const SIsoCell& cell, const int& layer, C2DImage* image, int dx, int dy, bool animated)
{
  if (!IsOnMap(cell) || !image)
    return false;
  const uint32_t key = Key(cell, layer);
  // Whatever occupies this cell and layer is deleted first, even if the engine then refuses the
  // new image.
  RemoveImage(cell, layer);
  const POINT corner = CellCorner(cell);
  // Centres the image on the cell before the caller's offset is added.
  const POINT at{corner.x + kHalfWidth - image->GetWidth() / 2 + dx,
                 corner.y + kHalfHeight - image->GetHeight() / 2 + dy};
  // Cells further down the screen are drawn over those above, with 32 layers to a row: cell (2, 3)
  // on layer 5 gets 5 * 32 + 5 = 165, and the next row starts at 192.
  const int depth = (cell.x + cell.y) * kLayersPerRow + layer;
  C2DEngineMap* map = m_engine->GetMap();
  const int16_t id = animated ? map->AddAnimatedImage(at, depth, image) : map->AddImage(at, depth, image);
  if (id == C2DEngineMap::kNoImage || id == 0)
    return false;
  return m_registry.emplace(key, id).second;
}

bool CIsoEngine::AddImage(const SIsoCell& cell, const int& layer, C2DImage* image, int dx, int dy)
{
  return Place(cell, layer, image, dx, dy, false);
}

bool CIsoEngine::AddAnimation(const SIsoCell& cell, const int& layer, C2DImage* image, int dx, int dy)
{
  return Place(cell, layer, image, dx, dy, true);
}

bool CIsoEngine::RemoveImage(const SIsoCell& cell, const int& layer)
{
  auto it = m_registry.find(Key(cell, layer));
  if (it == m_registry.end() || !m_engine->GetMap()->RemoveImage(it->second))
    return false;
  m_registry.erase(it);
  return true;
}

bool CIsoEngine::ClearWhere(bool allLayers, int layer)
{
  for (auto it = m_registry.begin(); it != m_registry.end();)
  {
    const uint32_t key = it->first;
    // Steps on before RemoveImage erases this entry from the registry.
    ++it;
    const int keyLayer = static_cast<int>(key >> 20);
    if (!allLayers && keyLayer != (layer & 0xFFF))
      continue;
    const SIsoCell cell{static_cast<int32_t>(key >> 10 & 0x3FF), static_cast<int32_t>(key & 0x3FF)};
    RemoveImage(cell, keyLayer);
  }
  return true;
}

bool CIsoEngine::ClearLayer(const int& layer)
{
  return ClearWhere(false, layer);
}

bool CIsoEngine::ClearAll()
{
  return ClearWhere(true, 0);
}

bool CIsoEngine::MoveImage(const SIsoCell& from, const int& layer, const SIsoCell& to, int dx, int dy)
{
  auto it = m_registry.find(Key(from, layer));
  if (it == m_registry.end())
    return false;
  // The destination must be a cell of the map whose layer is free before
  // anything changes: an image moved there could not be registered, and would
  // stay drawn with nothing left to remove it.
  if (!IsOnMap(to) || (Key(to, layer) != Key(from, layer) && m_registry.count(Key(to, layer)) != 0))
    return false;
  C2DEngineMap* map = m_engine->GetMap();
  C2DImage* image = map->GetImage(it->second);
  if (!image)
    return false;
  const POINT corner = CellCorner(to);
  const POINT at{corner.x + kHalfWidth - image->GetWidth() / 2 + dx,
                 corner.y + kHalfHeight - image->GetHeight() / 2 + dy};
  const int16_t id = it->second;
  if (!map->MoveImage(id, (from.x + from.y) * kLayersPerRow + layer, at))
    return false;
  m_registry.erase(it);
  return m_registry.emplace(Key(to, layer), id).second;
}

void CIsoEngine::EnableAnimation(bool enabled)
{
  m_engine->EnableAnimation(enabled);
}

bool CIsoEngine::IsAnimationEnabled() const
{
  return m_engine->IsAnimationEnabled();
}

void CIsoEngine::Redraw()
{
  m_engine->Invalidate();
}

SIsoCell CIsoEngine::PickCell(int px, int py)
{
  // Box (e, d) of the plane, one cell in size, holds the diamond of cell (d + e, d - e); its four
  // corners belong to neighbouring cells.
  const int e = FloorDiv(px, kCellWidth);
  const int d = FloorDiv(py, kCellHeight);
  SIsoCell cell{d + e, d - e};
  const int lx = px - kCellWidth * e;
  const int ly = py - kCellHeight * d;
  if (ly < kHalfHeight)
  {
    // On line ly = 5, lx from 16 to 37 stays in the cell, smaller values belong to the upper left
    // neighbour and larger ones to the upper right.
    if (lx < 26 - 2 * ly)
      --cell.x;
    else if (lx > 27 + 2 * ly)
      --cell.y;
  }
  else
  {
    // The lower half narrows again: at s = 5, lx from 10 to 43 stays in the cell.
    const int s = ly - kHalfHeight;
    if (lx < 2 * s)
      ++cell.y;
    else if (lx > 53 - 2 * s)
      ++cell.x;
  }
  return cell;
}

bool CIsoEngine::ScreenToCell(SIsoCell& result, const POINT& screen)
{
  result = SIsoCell{};
  if (screen.x < m_view.left || screen.x >= m_view.right || screen.y < m_view.top ||
      screen.y >= m_view.bottom)
    return false;
  const POINT& origin = m_engine->GetOrigin();
  result = PickCell(origin.x + screen.x - m_view.left, origin.y + screen.y - m_view.top);
  // A cell off the map stays in result although the answer is false; GetViewCenter and the slide
  // in ScrollStep depend on it.
  return IsOnMap(result);
}

bool CIsoEngine::CellToScreen(const SIsoCell& cell, POINT& result)
{
  const POINT corner = CellCorner(cell);
  const POINT& origin = m_engine->GetOrigin();
  result = POINT{corner.x - origin.x + m_view.left, corner.y - origin.y + m_view.top};
  return result.x >= m_view.left && result.x < m_view.right && result.y >= m_view.top &&
         result.y < m_view.bottom;
}

void CIsoEngine::GetViewCenter(SIsoCell& result, int* offsetX, int* offsetY)
{
  // The point where the corner of a cell centred in the view would lie. It is half a cell up and
  // left of the middle, which is one step back in x, so the increment below restores the centre
  // cell. The offsets are those CenterOn needs to return to the same origin.
  const POINT c{m_view.left + (m_view.right - m_view.left) / 2 - kHalfWidth,
                m_view.top + (m_view.bottom - m_view.top) / 2 - kHalfHeight};
  ScreenToCell(result, c);
  ++result.x;
  if (offsetX || offsetY)
  {
    POINT p;
    CellToScreen(result, p);
    if (offsetX)
      *offsetX = c.x - p.x;
    if (offsetY)
      *offsetY = c.y - p.y;
  }
}

void CIsoEngine::CenterOn(const SIsoCell& cell, int offsetX, int offsetY)
{
  if (!IsOnMap(cell))
    return;
  const POINT corner = CellCorner(cell);
  m_engine->SetOrigin(POINT{corner.x - (m_view.right - m_view.left) / 2 + kHalfWidth + offsetX,
                            corner.y - (m_view.bottom - m_view.top) / 2 + kHalfHeight + offsetY},
                      true);
  TellListeners();
}

void CIsoEngine::SetViewRect(const RECT& rect)
{
  m_view = rect;
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  RECT bounds;
  // The bounds let the middle of the view travel between the centres of the outermost cells. For
  // an odd size the halves differ by one pixel, and std::max keeps the bounds from being inverted,
  // which SetScrollBounds would ignore.
  bounds.left = -(m_size - 1) * kHalfWidth + kHalfWidth - w / 2;
  bounds.right = std::max(bounds.left, (m_size - 1) * kHalfWidth + kHalfWidth - (w - w / 2));
  bounds.top = kHalfHeight - h / 2;
  bounds.bottom = std::max(bounds.top, (2 * m_size - 2) * kHalfHeight + kHalfHeight - (h - h / 2));
  m_engine->SetScrollBounds(bounds);
  SIsoCell centre;
  GetViewCenter(centre, nullptr, nullptr);
  if (!IsOnMap(centre))
    CenterOn(SIsoCell{m_size / 2, m_size / 2}, 0, 0);
}

void CIsoEngine::TellListeners()
{
  SIsoCell centre;
  GetViewCenter(centre, nullptr, nullptr);
  // A copy: a listener may leave the list while it is told.
  const std::vector<IIsoCBScroll*> listeners = m_listeners;
  for (IIsoCBScroll* listener : listeners)
    listener->OnScroll(centre, this);
}

bool CIsoEngine::Scroll(int direction)
{
  return ScrollStep(direction, true);
}

// The scroll bounds are a rectangle and the map a diamond inside it, so an accepted move can still
// carry the centre off the map. The origin is then put back and one diagonal along the edge is
// tried; maySlide = false keeps that second try from sliding again.
bool CIsoEngine::ScrollStep(int direction, bool maySlide)
{
  if (direction < 0 || direction >= C2DEngine::kDirections)
    return false;
  const POINT saved = m_engine->GetOrigin();
  if (!m_engine->Scroll(direction, kHalfWidth, kHalfHeight))
    return false;
  SIsoCell c;
  GetViewCenter(c, nullptr, nullptr);
  if (IsOnMap(c))
  {
    TellListeners();
    m_engine->Invalidate();
    return true;
  }
  m_engine->SetOrigin(saved, true);
  if (!maySlide)
    return false;
  const int n = m_size;
  int instead = -1;
  // Going up to a centre of (-1, 4) crosses the upper left edge, so the view slides up right along
  // it. With both coordinates outside, as at the top corner, nothing is tried; diagonal moves do
  // not slide either.
  switch (direction)
  {
  case kUp:
    instead = c.x < 0 && c.y >= 0 ? kUpRight : c.y < 0 && c.x >= 0 ? kUpLeft : -1;
    break;
  case kDown:
    instead = c.x >= n && c.y < n ? kDownLeft : c.y >= n && c.x < n ? kDownRight : -1;
    break;
  case kLeft:
    instead = c.x < 0 && c.y < n ? kDownLeft : c.x >= 0 && c.y >= n ? kUpLeft : -1;
    break;
  case kRight:
    instead = c.y < 0 && c.x < n ? kDownRight : c.x >= n && c.y >= 0 ? kUpRight : -1;
    break;
  default:
    break;
  }
  return instead >= 0 && ScrollStep(instead, false);
}

bool CIsoEngine::AddScrollListener(IIsoCBScroll* listener)
{
  // Refusing duplicates means each listener is told once per move. The list holds bare pointers,
  // so a listener has to be removed before it is destroyed.
  if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
    return false;
  m_listeners.push_back(listener);
  return true;
}

bool CIsoEngine::RemoveScrollListener(IIsoCBScroll* listener)
{
  auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
  if (!listener || it == m_listeners.end())
    return false;
  m_listeners.erase(it);
  return true;
}
