/*
 * Keeps the minimap as two layers of byte pixels: a terrain layer built from the class of each
 * cell, and a final picture that puts the unexplored image, the seen terrain and the marks
 * together. Map changes only store data and raise a dirty flag; Draw and GetPicture bring stale
 * layers up to date first. Load makes the single shared object and hooks it to the engine, whose
 * scroll calls move the view frame and invalidate the registered views. Cells lie in arrays of a
 * fixed 128 x 128 grid whatever the map's side, while the picture's size comes from the pattern
 * images.
 */
#include "ImgLib/Minimap/CPalMap.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TLandmark.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Display/PixelLines.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Images/RleImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "ImgLib/Minimap/MinimapMarks.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Stacks/CKelStack.h"

#include <algorithm>
#include <cmath>

namespace
{
// The reference behind Get; it is set only after a load has fully succeeded.
SmartPtr<CPalMap> g_minimap;

// The pattern of each terrain class, in class order.
constexpr const char* kPatterns[CPalMap::kClassCount] = {"ISOX12IX", "ISOX08IX", "ISOX09IX", "ISOX06IX",
                                                         "ISOX05IX", "ISOX11IX", "ISOX10IX"};
constexpr const char* kUnexplored = "ISOX07IX";
constexpr uint8_t kFrameColour = 255;
// The frame reaches this many pixels each way from the view's centre, so its opposite edges lie 20
// apart.
constexpr int kFrameHalf = 10;

// Half away from zero, as the picture's bounds round.
int RoundHalfUp(double value)
{
  // Adding 0.5 before the floor turns 2.5 into 3 and 2.4 into 2.
  return static_cast<int>(std::floor(value + 0.5));
}

// The four land owners are tested before the ground, so a water cell on human land counts as
// human. Only cells of other terrains are split into water, mountain and neutral.
uint8_t ClassOf(const LTerrainCategory& terrain, const LGroundCategory& ground)
{
  if (terrain == LTerrainCategory::L_HU)
    return CPalMap::kHuman;
  if (terrain == LTerrainCategory::L_DW)
    return CPalMap::kDwarf;
  if (terrain == LTerrainCategory::L_UN)
    return CPalMap::kUndead;
  if (terrain == LTerrainCategory::L_HE)
    return CPalMap::kHeretic;
  if (ground == LGroundCategory::L_WATER)
    return CPalMap::kWater;
  if (ground == LGroundCategory::L_MOUNTAIN)
    return CPalMap::kMountain;
  return CPalMap::kNeutral;
}

void DrawImage(const CImageProxy& image, uint8_t* pixels, int pitch, const RECT& clip, int x, int y)
{
  const RleImage* picture = image.GetImage();
  if (picture == nullptr)
    return;
  // The target keeps a pointer to the caller's clip, so it must not outlive this call.
  C2DTarget target;
  target.pixels = pixels;
  target.pitch = pitch;
  target.clip = &clip;
  picture->Draw(target, x, y);
}
}

// A memory surface locked for its whole life.
struct CPalMap::SSurface
{
  CDisplayMemory display;
  uint8_t* pixels = nullptr;
  int pitch = 0;

  // A failed lock leaves pixels null, which LoadImages tests and the destructor uses to unlock
  // only what was locked.
  explicit SSurface(int side) : display(side, side)
  {
    if (display.Lock(&pixels) != 0)
      pixels = nullptr;
    pitch = display.GetPitch();
  }
  ~SSurface()
  {
    if (pixels != nullptr)
      display.Unlock();
  }
  // Rows are pitch bytes apart, which may be more than the width.
  uint8_t* Row(int y) const { return pixels + y * pitch; }
};

bool CPalMap::Load(const SmartPtr<CIsoEngine>& engine, int side, ImageStore* images)
{
  // The highest side, 96, is below the grid's 128, so cells computed from the side stay inside the
  // class and fog arrays. The lowest keeps the divisions by m_side away from zero.
  if (g_minimap || side < kLowestSide || side > kHighestSide || !engine || images == nullptr)
    return false;
  SmartPtr<CPalMap> minimap(new CPalMap);
  minimap->m_engine = engine;
  minimap->m_side = side;
  if (!minimap->LoadImages(images))
    return false;
  // Registration and publishing come after the images are loaded, so a failed load leaves
  // g_minimap null and can be tried again.
  engine->AddScrollListener(minimap.Get());
  minimap->Clear();
  g_minimap = minimap;
  return true;
}

// The patterns must come first: the first one sets m_pixels, and the other images and both layers
// are measured by it.
bool CPalMap::LoadImages(ImageStore* images)
{
  for (int i = 0; i < kClassCount; ++i)
  {
    CImageProxy pattern = images->GetImage(kPatterns[i]);
    const int width = pattern.GetWidth();
    // The size is compared from the second pattern on, because m_pixels is still 0 at the first.
    // All patterns must be equal squares, since RebuildTerrain reads them at the picture's own
    // coordinates.
    if (pattern.IsEmpty() || width != pattern.GetHeight() || (i > 0 && width != m_pixels))
      return false;
    m_pixels = width;
    m_patterns[i] = std::make_unique<SSurface>(width);
    if (m_patterns[i]->pixels == nullptr)
      return false;
    const RECT all{0, 0, width, width};
    // Each pattern is drawn once into a surface so that its pixels can later be read singly.
    DrawImage(pattern, m_patterns[i]->pixels, m_patterns[i]->pitch, all, 0, 0);
  }
  m_unexplored = images->GetImage(kUnexplored);
  // A larger unexplored image is accepted, because Compose clips it to the picture.
  if (m_unexplored.IsEmpty() || m_unexplored.GetWidth() < m_pixels || m_unexplored.GetHeight() < m_pixels)
    return false;
  for (int i = 0; i < kMarkCount; ++i)
  {
    // The order must match the indices that the mark functions return, since Compose uses a mark's
    // index to pick its image here.
    m_markImages[i] = images->GetImage(MinimapMarkImage(i));
    if (m_markImages[i].IsEmpty())
      return false;
  }
  m_terrain = std::make_unique<SSurface>(m_pixels);
  m_picture = std::make_unique<SSurface>(m_pixels);
  return m_terrain->pixels != nullptr && m_picture->pixels != nullptr;
}

SmartPtr<CPalMap> CPalMap::Get()
{
  return g_minimap;
}

void CPalMap::Release()
{
  // Drops only the shared reference. Whoever still holds a pointer from Get keeps the object alive
  // and listening to the engine.
  g_minimap.Reset();
}

CPalMap::~CPalMap()
{
  // Undoes the registration made in Load, so that the engine keeps no pointer to a destroyed
  // listener. The engine is still alive here because m_engine holds it until this body ends.
  if (m_engine)
    m_engine->RemoveScrollListener(this);
}

void CPalMap::Clear()
{
  // Class 0 is neutral land and a fog bit of 0 is a hidden cell, so zeros give the empty state in
  // both arrays.
  std::fill(m_classes.begin(), m_classes.end(), 0);
  std::fill(m_fog.begin(), m_fog.end(), 0);
  m_marks.clear();
  m_terrainDirty = m_fogDirty = m_objectsDirty = true;
}

void CPalMap::UpdateTerrainCell(const MapPosition& cell, const CKelmoraMap& map,
                                const IKelmoraObjectMap* objectMap)
{
  LTerrainCategory terrain;
  LGroundCategory ground;
  // A cell off the grid or a failed lookup keeps the old class and raises no flag.
  if (cell.x < 0 || cell.y < 0 || cell.x >= kGrid || cell.y >= kGrid ||
      !map.GetTerrain(&terrain, cell, objectMap) || !map.GetGround(&ground, cell, objectMap))
    return;
  m_classes[cell.y * kGrid + cell.x] = ClassOf(terrain, ground);
  m_terrainDirty = true;
}

void CPalMap::UpdateFogCell(const MapPosition& cell, bool fogged)
{
  if (cell.x < 0 || cell.y < 0 || cell.x >= kGrid || cell.y >= kGrid)
    return;
  // One bit per cell, 16 bytes per row, and a set bit means seen. Cell (10, 2) is bit 2 of byte 2
  // * 16 + 1 = 33. IsCellVisible and Compose read the same layout.
  uint8_t& byte = m_fog[cell.y * (kGrid / 8) + cell.x / 8];
  const uint8_t bit = static_cast<uint8_t>(1u << (cell.x % 8));
  byte = fogged ? static_cast<uint8_t>(byte & ~bit) : static_cast<uint8_t>(byte | bit);
  m_fogDirty = true;
}

// Holds at most one mark per object id: show adds or updates it, and no show removes it. An update
// keeps the mark's place in the list, and with it the drawing order.
void CPalMap::SetMark(std::vector<SMark>& marks, const IMapElement& element, int index, bool show)
{
  const CKelmoraID* id = element.GetId();
  if (id == nullptr)
    return;
  auto entry = std::find_if(marks.begin(), marks.end(), [&](const SMark& mark) { return mark.id == *id; });
  if (!show)
  {
    if (entry != marks.end())
      marks.erase(entry);
    return;
  }
  if (entry == marks.end())
  {
    marks.push_back(SMark{});
    // Adding to the vector may move its storage, so the iterator is taken anew.
    entry = marks.end() - 1;
    entry->id = *id;
  }
  const MapPosition* position = element.GetPosition();
  const MapSize* size = element.GetSize();
  // The right and bottom edges are exclusive. Without a size they equal x and y, and the centre
  // falls on the position itself.
  entry->x = position ? position->x : 0;
  entry->y = position ? position->y : 0;
  entry->right = entry->x + (size ? size->width : 0);
  entry->bottom = entry->y + (size ? size->height : 0);
  entry->index = index;
}

void CPalMap::UpdateFortification(const CFortification& fortification, const CKelmoraID* viewer,
                                  const IKelmoraObjectMap* objectMap, bool show)
{
  (void)viewer;
  SetMark(m_marks, fortification, FortificationMark(fortification, objectMap), show);
  m_objectsDirty = true;
}

void CPalMap::UpdateStack(const CKelStack& stack, const CKelmoraID* viewer,
                          const IKelmoraObjectMap* objectMap, bool show)
{
  if (stack.GetOwnerId() == nullptr || stack.GetInsideId() != nullptr)
    return;
  // An invisible stack shows only to its owner, and to nobody when there is no viewer. Clearing
  // show, rather than returning, makes SetMark remove a mark from before the stack became
  // invisible. The owner may be dereferenced because the test above returned on null.
  if (stack.IsInvisible() && (viewer == nullptr || !(*stack.GetOwnerId() == *viewer)))
    show = false;
  SetMark(m_marks, stack, StackMark(stack, objectMap), show);
  m_objectsDirty = true;
}

void CPalMap::UpdateCrystal(const CKelCrystal& crystal, const CKelmoraID* viewer,
                            const IKelmoraObjectMap* objectMap, bool show)
{
  (void)viewer;
  (void)objectMap;
  SetMark(m_marks, crystal, CrystalMark(crystal), show);
  m_objectsDirty = true;
}

void CPalMap::UpdateLandmark(const CKelLandmark& landmark, const CKelmoraID* viewer,
                             const IKelmoraObjectMap* objectMap, bool show)
{
  (void)viewer;
  (void)objectMap;
  const CGlobalData* global = CGlobalData::Get();
  const TLandmark* type = global != nullptr && landmark.GetTypeId() != nullptr
                              ? FindRecord<TLandmark>(global->GetLandmarks(), *landmark.GetTypeId())
                              : nullptr;
  // A landmark whose type record can't be found is ignored like one that is no mountain.
  if (type == nullptr || !type->IsMountain())
    return;
  // Kept apart from m_marks because the footprint is painted into the terrain layer, hence the
  // terrain flag. The index 0 is not read there.
  SetMark(m_landmarks, landmark, 0, show);
  m_terrainDirty = true;
}

// One list serves both columns and rows, as the map and the picture are square. With side 48 and
// 144 pixels the step is 1/3: pixels 0 and 1 show cell 0 and pixel 2 shows cell 1. Pixel 143 lies
// at about 47.67 and rounds to 48, so the clamp is needed to stay on the last cell, 47.
std::vector<int> CPalMap::PixelCells() const
{
  // The cell each pixel column (or row) shows, from the distance accumulated
  // in single precision along the row.
  std::vector<int> cells(static_cast<size_t>(m_pixels));
  const float step = static_cast<float>(m_side) / static_cast<float>(m_pixels);
  float position = 0.0f;
  for (int p = 0; p < m_pixels; ++p, position += step)
    cells[p] = std::clamp(static_cast<int>(std::lround(position)), 0, m_side - 1);
  return cells;
}

void CPalMap::RebuildTerrain()
{
  const std::vector<int> cells = PixelCells();
  for (int py = 0; py < m_pixels; ++py)
  {
    const uint8_t* classes = &m_classes[cells[py] * kGrid];
    uint8_t* out = m_terrain->Row(py);
    for (int px = 0; px < m_pixels; ++px)
      out[px] = m_patterns[classes[cells[px]]]->Row(py)[px];
  }
  const double scale = static_cast<double>(m_pixels) / m_side;
  const SSurface& mountains = *m_patterns[kMountain];
  // Runs after the cells so that mountain footprints cover them. With side 48 and 144 pixels the
  // scale is 3, and a footprint from x 5 to 7 fills columns 15 to 20. The limits cut off what
  // reaches beyond the picture.
  for (const SMark& area : m_landmarks)
  {
    const int top = std::max(0, RoundHalfUp(scale * area.y));
    const int bottom = std::min(m_pixels, RoundHalfUp(scale * area.bottom));
    const int left = std::max(0, RoundHalfUp(scale * area.x));
    const int right = std::min(m_pixels, RoundHalfUp(scale * area.right));
    for (int py = top; py < bottom; ++py)
      for (int px = left; px < right; ++px)
        m_terrain->Row(py)[px] = mountains.Row(py)[px];
  }
}

// Builds the picture from the bottom up: zeros, the unexplored image, the seen terrain, then the
// marks. Clearing first keeps old pixels from showing wherever the image might leave gaps.
void CPalMap::Compose()
{
  const RECT all{0, 0, m_pixels, m_pixels};
  for (int py = 0; py < m_pixels; ++py)
    std::fill_n(m_picture->Row(py), m_pixels, uint8_t{0});
  DrawImage(m_unexplored, m_picture->pixels, m_picture->pitch, all, 0, 0);
  const std::vector<int> cells = PixelCells();
  for (int py = 0; py < m_pixels; ++py)
  {
    const uint8_t* fog = &m_fog[cells[py] * (kGrid / 8)];
    const uint8_t* in = m_terrain->Row(py);
    uint8_t* out = m_picture->Row(py);
    for (int px = 0; px < m_pixels; ++px)
      if (fog[cells[px] / 8] & (1u << (cells[px] % 8)))
        out[px] = in[px];
  }
  // Later marks cover earlier ones. A mark shows only if its centre cell has been seen, however
  // much of the rest is visible: a 4 x 4 object at (10, 10) depends on cell (12, 12).
  for (const SMark& mark : m_marks)
  {
    const MapPosition centre{mark.x + (mark.right - mark.x) / 2, mark.y + (mark.bottom - mark.y) / 2};
    if (!IsCellVisible(centre))
      continue;
    const CImageProxy& image = m_markImages[static_cast<size_t>(mark.index)];
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    // Multiplying before dividing keeps the precision. With side 48 and 144 pixels, cell 47 gives
    // 141, and an 8-pixel mark would start at 137; the limit below moves it to 136 so that it fits
    // whole.
    int x = centre.x * m_pixels / m_side - w / 2;
    int y = centre.y * m_pixels / m_side - h / 2;
    x = std::max(0, std::min(x, m_pixels - w));
    y = std::max(0, std::min(y, m_pixels - h));
    DrawImage(image, m_picture->pixels, m_picture->pitch, all, x, y);
  }
}

void CPalMap::Update()
{
  // Remembered because the flag is cleared before the second test, and new terrain must also reach
  // the picture.
  const bool rebuilt = m_terrainDirty;
  if (m_terrainDirty)
  {
    RebuildTerrain();
    m_terrainDirty = false;
  }
  if (rebuilt || m_fogDirty || m_objectsDirty)
  {
    m_fogDirty = m_objectsDirty = false;
    Compose();
  }
}

// The pointer leads into the minimap's own surface, so later updates change what it shows. The
// view frame is not part of it.
const uint8_t* CPalMap::GetPicture(int* pitch)
{
  Update();
  if (pitch != nullptr)
    *pitch = m_picture->pitch;
  return m_picture->pixels;
}

void CPalMap::Draw(IDisplay* display, const POINT& position, const RECT& clip)
{
  Update();
  uint8_t* pixels = nullptr;
  if (display == nullptr || display->Lock(&pixels) != 0)
    return;
  const IDisplay::SSize size = *display->GetSize();
  const int pitch = display->GetPitch();
  int sx = 0, sy = 0, dx = position.x, dy = position.y, w = m_pixels, h = m_pixels;
  // The clip is narrowed to the display's own area, so a clip reaching past the surface does not
  // widen the copy.
  const RECT bounds{std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, size.width),
                    std::min(clip.bottom, size.height)};
  if (ClipBlitRect(sx, sy, dx, dy, w, h, bounds))
    BlitSurface(pixels, pitch, dx, dy, m_picture->pixels, m_picture->pitch, sx, sy, w, h);
  // The frame goes onto the display and not into m_picture, so scrolling needs no new picture. The
  // size carries the pitch as its width, the only row length DrawFrameRect is given.
  DrawViewFrame(pixels, IDisplay::SSize{pitch, size.height}, position, clip);
  display->Unlock();
}

// Near a border the frame is shifted, not cut, so it keeps its size. The limits take the clip's
// corner as the picture's corner, which is how CPalMapInterf::Draw calls it.
void CPalMap::DrawViewFrame(uint8_t* pixels, const IDisplay::SSize& size, const POINT& position,
                            const RECT& clip) const
{
  const double scale = static_cast<double>(m_pixels) / m_side;
  const int cx = RoundHalfUp(m_view.x * scale) + position.x;
  const int cy = RoundHalfUp(m_view.y * scale) + position.y;
  RECT frame{cx - kFrameHalf, cy - kFrameHalf, cx + kFrameHalf, cy + kFrameHalf};
  const int rightLimit = std::min<int>(clip.right, clip.left + m_pixels);
  const int bottomLimit = std::min<int>(clip.bottom, clip.top + m_pixels);
  if (frame.left < clip.left)
  {
    frame.right += clip.left - frame.left;
    frame.left = clip.left;
  }
  if (frame.top < clip.top)
  {
    frame.bottom += clip.top - frame.top;
    frame.top = clip.top;
  }
  // The right and bottom edges are inclusive, so the last allowed column is rightLimit - 1. With a
  // limit of 244, a frame from 230 to 250 moves 7 left, to 223 to 243.
  if (frame.right >= rightLimit)
  {
    frame.left -= frame.right - (rightLimit - 1);
    frame.right = rightLimit - 1;
  }
  if (frame.bottom >= bottomLimit)
  {
    frame.top -= frame.bottom - (bottomLimit - 1);
    frame.bottom = bottomLimit - 1;
  }
  DrawFrameRect(pixels, size, frame, kFrameColour);
}

SIsoCell CPalMap::PixelToCell(const POINT& point) const
{
  // The answer for an outside point looks like the real corner cell, so callers must check the
  // bounds themselves, as ScrollTo does.
  if (point.x < 0 || point.y < 0 || point.x >= m_pixels || point.y >= m_pixels)
    return SIsoCell{};
  return SIsoCell{static_cast<int32_t>(point.x * m_side / m_pixels),
                  static_cast<int32_t>(point.y * m_side / m_pixels)};
}

void CPalMap::AddView(CPalMapInterf* view)
{
  // Views are not owned; each must remove itself before it is destroyed. Adding one twice has no
  // effect.
  m_views.insert(view);
}

void CPalMap::RemoveView(CPalMapInterf* view)
{
  m_views.erase(view);
}

void CPalMap::RedrawViews()
{
  // A copy: invalidating may draw, and drawing never changes the views.
  const std::set<CPalMapInterf*> views = m_views;
  for (CPalMapInterf* view : views)
    if (view->IsActive())
      view->Invalidate();
}

void CPalMap::OnScroll(const SIsoCell& centre, CIsoEngine*)
{
  // No dirty flag is needed, as only the frame moves.
  m_view = centre;
  RedrawViews();
}

uint8_t CPalMap::GetCellClass(const MapPosition& cell) const
{
  return cell.x >= 0 && cell.y >= 0 && cell.x < kGrid && cell.y < kGrid ? m_classes[cell.y * kGrid + cell.x]
                                                                        : 0;
}

bool CPalMap::IsCellVisible(const MapPosition& cell) const
{
  if (cell.x < 0 || cell.y < 0 || cell.x >= kGrid || cell.y >= kGrid)
    return false;
  return (m_fog[cell.y * (kGrid / 8) + cell.x / 8] >> (cell.x % 8)) & 1u;
}

int CPalMap::GetMarkIndex(const CKelmoraID& object) const
{
  // Mountain landmarks are not searched, so they give -1.
  for (const SMark& mark : m_marks)
    if (mark.id == object)
      return mark.index;
  return -1;
}
