/*
 * Keeps the tiles and placed images of a plane and draws the part a view shows. Place and
 * MoveImage put an image into the bucket of its depth, and m_index leads from an identifier to
 * that bucket. Draw paints the tiles on each call, then a list of image pointers and screen
 * positions that is rebuilt only when m_dirty is set or the origin or view has changed, so a
 * change to the images must set m_dirty. OnTick animates the images in m_animated from the shell's
 * idle loop.
 */
#include "Engine/Map/C2DEngineMapImpl.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DImage.h"

#include <algorithm>

namespace
{
constexpr int kRasterX = 28;
constexpr int kRasterY = 14;

bool InShortRange(int value)
{
  return value >= -32768 && value <= 32767;
}

// The row offsets of every engine draw, grown for the tallest surface.
const int32_t* RowOffsets(int32_t pitch, int32_t height)
{
  // The table is shared by all engines and refilled on each call, since the pitch may differ; the
  // returned pointer holds until a later call makes the table grow.
  static std::vector<int32_t> offsets(1024);
  if (offsets.size() < static_cast<std::size_t>(height))
    offsets.resize(static_cast<std::size_t>(height));
  for (int32_t i = 0; i < height; ++i)
    offsets[static_cast<std::size_t>(i)] = i * pitch;
  return offsets.data();
}

bool Inside(int x, int y, int width, int height, const RECT& view)
{
  return x >= view.left && y >= view.top && x + width <= view.right && y + height <= view.bottom;
}
} // namespace

// The initialisers depend on the declaration order of the members: m_shell is set before
// m_lastTick reads its time, and m_animated exists before m_tickCursor takes its end.
C2DEngineMapImpl::C2DEngineMapImpl(C2DEngine* engine, C2DImage* defaultTile, SmartPtr<CUIManager> shell)
    : m_engine(engine), m_shell(std::move(shell)), m_tiles(new C2DTileGrid(defaultTile)),
      m_tickCursor(m_animated.end()), m_lastTick(m_shell ? m_shell->GetTime() : 0)
{
  m_buckets.reserve(1536);
  m_drawList.reserve(512);
}

C2DEngineMapImpl::~C2DEngineMapImpl()
{
  // The idle handler points at this object, so it is withdrawn before the images go.
  EnableAnimation(false);
  RemoveAllImages();
}

bool C2DEngineMapImpl::SetTile(const POINT& point, C2DImage* tile)
{
  // A negative multiple also leaves remainder 0, so the divisions below are exact: (-28, 14) is
  // column -1, row 1.
  if (point.x % kRasterX != 0 || point.y % kRasterY != 0)
    return false;
  m_tiles->Set(point.x / kRasterX, point.y / kRasterY, tile);
  return true;
}

bool C2DEngineMapImpl::ClearTile(const POINT& point)
{
  return SetTile(point, nullptr);
}

C2DDepthBucket* C2DEngineMapImpl::FindBucket(int16_t depth)
{
  auto it = std::lower_bound(m_buckets.begin(), m_buckets.end(), depth,
                             [](const C2DDepthBucket& b, int16_t d) { return b.GetDepth() < d; });
  return it != m_buckets.end() && it->GetDepth() == depth ? &*it : nullptr;
}

C2DDepthBucket& C2DEngineMapImpl::BucketOf(int16_t depth)
{
  auto it = std::lower_bound(m_buckets.begin(), m_buckets.end(), depth,
                             [](const C2DDepthBucket& b, int16_t d) { return b.GetDepth() < d; });
  // Inserting where the search ended keeps the buckets in ascending depth, which the binary
  // searches and the drawing order need. It can move the other buckets, so pointers from
  // FindBucket do not outlast it.
  if (it == m_buckets.end() || it->GetDepth() != depth)
    it = m_buckets.insert(it, C2DDepthBucket(depth));
  return *it;
}

C2DImage* C2DEngineMapImpl::GetImage(int16_t id)
{
  auto it = m_index.find(static_cast<uint16_t>(id));
  if (id == kNoImage || it == m_index.end())
    return nullptr;
  C2DDepthBucket* bucket = FindBucket(it->second.depth);
  return bucket ? bucket->Find(id) : nullptr;
}

int16_t C2DEngineMapImpl::AddAnimatedImage(const POINT& point, int depth, C2DImage* image)
{
  return Place(point, depth, image, true);
}

int16_t C2DEngineMapImpl::AddImage(const POINT& point, int depth, C2DImage* image)
{
  return Place(point, depth, image, false);
}

int16_t C2DEngineMapImpl::NextId()
{
  // The 16-bit counter wraps, so this many tries visit each value once. After 0xFFFE come 0xFFFF
  // and 0, both skipped because callers read them as refusals, and then 1. Values above 0x7FFF are
  // returned as negative numbers; the casts to uint16_t turn them back into index keys.
  for (uint32_t tries = 0; tries < 0x10000; ++tries)
  {
    ++m_lastId;
    if (m_lastId != 0 && m_lastId != 0xFFFF && m_index.find(m_lastId) == m_index.end())
      return static_cast<int16_t>(m_lastId);
  }
  return kNoImage;
}

int16_t C2DEngineMapImpl::Place(const POINT& point, int depth, C2DImage* image, bool animated)
{
  if (!image || depth < 1)
    return 0;
  if (!InShortRange(point.x) || !InShortRange(point.y) || depth > 32767)
    return kNoImage;
  const int16_t id = NextId();
  if (id == kNoImage)
    return kNoImage;
  const auto shortDepth = static_cast<int16_t>(depth);
  BucketOf(shortDepth)
      .Insert(C2DDepthBucket::SEntry{image, static_cast<int16_t>(point.x), static_cast<int16_t>(point.y),
                                     static_cast<int16_t>(image->GetWidth()),
                                     static_cast<int16_t>(image->GetHeight()), id});
  if (animated)
    m_animated.push_back(image);
  m_index.emplace(static_cast<uint16_t>(id), SIndexEntry{shortDepth, animated});
  m_dirty = true;
  return id;
}

bool C2DEngineMapImpl::RemoveImage(int16_t id)
{
  auto it = m_index.find(static_cast<uint16_t>(id));
  if (id == kNoImage || it == m_index.end())
    return false;
  C2DDepthBucket::SEntry entry{};
  C2DDepthBucket* bucket = FindBucket(it->second.depth);
  if (!bucket || !bucket->Take(id, entry))
    return false;
  if (it->second.animated)
  {
    auto node = std::find(m_animated.begin(), m_animated.end(), entry.image);
    if (node != m_animated.end())
    {
      // An Animate call made by OnTick may remove an image. Moving the cursor off the node first
      // keeps that loop valid, since erasing from a std::list invalidates only iterators to the
      // erased node.
      if (node == m_tickCursor)
        ++m_tickCursor;
      m_animated.erase(node);
    }
  }
  m_index.erase(it);
  delete entry.image;
  m_dirty = true;
  return true;
}

bool C2DEngineMapImpl::MoveImage(int16_t id, int depth, const POINT& point)
{
  if (id == kNoImage || depth < 1 || depth > 32767 || !InShortRange(point.x) || !InShortRange(point.y))
    return false;
  auto it = m_index.find(static_cast<uint16_t>(id));
  if (it == m_index.end())
    return false;
  // The arguments are checked before the entry is taken out, so a refused move leaves the image
  // where it was. The old bucket is finished with before BucketOf may insert a new one and move
  // it.
  C2DDepthBucket::SEntry entry{};
  C2DDepthBucket* bucket = FindBucket(it->second.depth);
  if (!bucket || !bucket->Take(id, entry))
    return false;
  entry.x = static_cast<int16_t>(point.x);
  entry.y = static_cast<int16_t>(point.y);
  // The size is read again, so culling follows an image whose size has changed since it was
  // placed.
  entry.width = static_cast<int16_t>(entry.image->GetWidth());
  entry.height = static_cast<int16_t>(entry.image->GetHeight());
  it->second.depth = static_cast<int16_t>(depth);
  BucketOf(it->second.depth).Insert(entry);
  m_dirty = true;
  return true;
}

void C2DEngineMapImpl::RemoveImagesAtDepth(int depth)
{
  for (auto it = m_index.begin(); it != m_index.end();)
  {
    const auto id = static_cast<int16_t>(it->first);
    const bool match = it->second.depth == depth;
    // Steps on before RemoveImage erases the current node; the other iterators of a std::map stay
    // valid.
    ++it;
    if (match)
      RemoveImage(id);
  }
}

void C2DEngineMapImpl::RemoveAllImages()
{
  while (!m_index.empty())
  {
    if (!RemoveImage(static_cast<int16_t>(m_index.begin()->first)))
      m_index.erase(m_index.begin()); // an entry without its image
  }
}

void C2DEngineMapImpl::Draw(uint8_t* pixels, const SIZE& size, const RECT& view, const POINT& origin)
{
  if (!pixels || size.cy <= 0)
    return;
  C2DTarget target;
  target.pixels = pixels;
  target.pitch = size.cx;
  target.rowOffsets = RowOffsets(size.cx, size.cy);
  target.clip = &view;
  DrawTiles(target, view, origin);
  if (m_dirty || origin.x != m_lastOrigin.x || origin.y != m_lastOrigin.y || !(view == m_lastView))
  {
    RebuildDrawList(view, origin);
    m_dirty = false;
    m_lastOrigin = origin;
    m_lastView = view;
  }
  for (const SDrawEntry& entry : m_drawList)
  {
    if (entry.clipped)
      entry.image->DrawClipped(&target, entry.x, entry.y);
    else
      entry.image->Draw(&target, entry.x, entry.y);
  }
}

void C2DEngineMapImpl::DrawTiles(C2DTarget& target, const RECT& view, const POINT& origin)
{
  const int width = view.right - view.left;
  const int height = view.bottom - view.top;
  // The extra cells leave room for tiles larger than a raster cell and for division toward zero at
  // negative origins. With origin.x = 100 and a width of 280, the columns run from 3 - 2 = 1 to 3
  // + 10 + 1 = 14; column 14 starts at 392 - 100 = 292, past the right edge.
  const int firstRow = origin.y / kRasterY - 2;
  const int lastRow = origin.y / kRasterY + height / kRasterY + 1;
  const int firstColumn = origin.x / kRasterX - 2;
  const int lastColumn = origin.x / kRasterX + width / kRasterX + 1;
  for (int row = firstRow; row <= lastRow; ++row)
  {
    const int y = view.top - origin.y + row * kRasterY;
    for (int column = firstColumn; column <= lastColumn; ++column)
    {
      int tileWidth = 0;
      int tileHeight = 0;
      C2DImage* tile = m_tiles->Find(column, row, tileWidth, tileHeight);
      if (!tile)
        continue;
      const int x = view.left - origin.x + column * kRasterX;
      if (Inside(x, y, tileWidth, tileHeight, view))
        tile->Draw(&target, x, y);
      else
        tile->DrawClipped(&target, x, y);
    }
  }
}

void C2DEngineMapImpl::RebuildDrawList(const RECT& view, const POINT& origin)
{
  m_drawList.clear();
  const int dx = view.left - origin.x;
  const int dy = view.top - origin.y;
  for (C2DDepthBucket& bucket : m_buckets)
  {
    bucket.UpdateBounds();
    if (!bucket.Overlaps(dx, dy, view.left, view.top, view.right, view.bottom))
      continue;
    for (const C2DDepthBucket::SEntry& e : bucket.GetEntries())
    {
      const int sx = dx + e.x;
      const int sy = dy + e.y;
      // Edges that only touch do not count: in a view starting at 0, an image 10 wide at sx = -10
      // is left out, while at -9 it is listed as clipped.
      if (sx >= view.right || sy >= view.bottom || sx + e.width <= view.left || sy + e.height <= view.top)
        continue;
      m_drawList.push_back(SDrawEntry{e.image, sx, sy, !Inside(sx, sy, e.width, e.height, view)});
    }
  }
}

void C2DEngineMapImpl::EnableAnimation(bool enabled)
{
  if (enabled == m_animating)
    return;
  m_animating = enabled;
  if (!m_shell)
    return;
  if (enabled)
  {
    auto* handler = new CIdleHandlerTempl<C2DEngineMapImpl>(this, &C2DEngineMapImpl::OnTick);
    m_tickHandler = m_shell->AddIdleHandler(handler);
    // A result of 0 leaves the handler with this object, and also tells the disabling branch that
    // there is nothing to withdraw.
    if (m_tickHandler == 0)
      delete handler;
  }
  else if (m_tickHandler != 0)
  {
    m_shell->RemoveIdleHandler(m_tickHandler);
    m_tickHandler = 0;
  }
}

bool C2DEngineMapImpl::OnTick()
{
  if (!m_animating || m_animated.empty())
    return false;
  const uint32_t now = m_shell ? m_shell->GetTime() : 0;
  // Unsigned subtraction stays right when the clock wraps. With the last tick at 1000, a call at
  // 1070 sets it to 1066, while a call at 1140, 132 or more later, restarts from 1140 instead of
  // catching up.
  const uint32_t since = now - m_lastTick;
  if (since > kTickPeriod)
  {
    m_tickCursor = m_animated.begin();
    while (m_tickCursor != m_animated.end())
    {
      C2DImage* image = *m_tickCursor;
      // Advanced before Animate, so that an image removed during its own call does not take the
      // cursor with it.
      ++m_tickCursor;
      image->Animate();
    }
    // The ticks keep their pace when the loop comes a little late.
    m_lastTick = since < 2 * kTickPeriod ? m_lastTick + kTickPeriod : now;
    if (m_engine)
      m_engine->Invalidate();
  }
  // Nothing moves between two ticks: the loop may sleep until the next one.
  if (!m_shell)
    return true;
  // The extra 1 matches the strict comparison above: a tick needs at least 67 ms since the last
  // one.
  m_shell->IdleDueAt(m_lastTick + kTickPeriod + 1);
  return false;
}
