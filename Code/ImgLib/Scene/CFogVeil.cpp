#include "ImgLib/Scene/CFogVeil.h"

#include "Engine/Images/RleImage.h"
#include "Engine/Map/CIsoEngine.h"

#include <cmath>
#include <vector>

namespace
{
constexpr int kVeilHalfWidth = CIsoEngine::kCellWidth / 2;
constexpr int kVeilHalfHeight = CIsoEngine::kCellHeight / 2;

// Where a pixel of the veil lies: nowhere the ground covers, on the cell
// itself, or on one of the three cells behind it.
enum EVeilRegion : uint8_t
{
  kVeilNone,
  kVeilOwn,
  kVeilLeft,
  kVeilRight,
  kVeilAbove
};
} // namespace

// The ground's pattern, read once from the interior fog tile, and for each
// pixel of a veil the region it lies in and the pattern's pixel it shows.
struct CFogVeil::SGround
{
  const RleImage* source = nullptr;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  std::vector<uint8_t> regions;
  std::vector<int> samples;
};

namespace
{
// The image's pixels and which of them it draws (drawn twice over two
// different grounds: a pixel that keeps its ground in either is see-through).
void ReadVeilPattern(const RleImage& image, int width, int height, std::vector<uint8_t>& pixels,
                     std::vector<bool>& drawn)
{
  const RECT clip{0, 0, width, height};
  std::vector<uint8_t> low(static_cast<size_t>(width * height), 0);
  std::vector<uint8_t> high(static_cast<size_t>(width * height), 255);
  image.Draw(C2DTarget{low.data(), width, nullptr, &clip}, 0, 0);
  image.Draw(C2DTarget{high.data(), width, nullptr, &clip}, 0, 0);
  drawn.assign(low.size(), false);
  for (size_t i = 0; i < low.size(); ++i)
    drawn[i] = low[i] == high[i];
  pixels = std::move(low);
}

// The cell (relative to the veil's own, u towards x and v towards y) under a
// point given from the cell's centre.
void VeilCellOf(double fx, double fy, int& u, int& v)
{
  const double a = fy / CIsoEngine::kCellHeight + fx / CIsoEngine::kCellWidth;
  const double b = fy / CIsoEngine::kCellHeight - fx / CIsoEngine::kCellWidth;
  u = static_cast<int>(std::floor(a + 0.5));
  v = static_cast<int>(std::floor(b + 0.5));
}

std::shared_ptr<const CFogVeil::SGround> MakeVeilGround(const RleImage& image)
{
  auto ground = std::make_shared<CFogVeil::SGround>();
  ground->source = &image;
  const int side = image.GetWidth();
  const int tall = image.GetHeight();
  std::vector<bool> drawn;
  ReadVeilPattern(image, side, tall, ground->pixels, drawn);
  ground->width = side;
  ground->height = tall + CFogVeil::kExtraRise;
  const size_t count = static_cast<size_t>(ground->width * ground->height);
  ground->regions.assign(count, kVeilNone);
  ground->samples.assign(count, -1);
  const double cx = side / 2.0, cy = tall / 2.0;
  for (int y = 0; y < ground->height; ++y)
    for (int x = 0; x < side; ++x)
    {
      const int ty = y - CFogVeil::kExtraRise;
      const double fx = x + 0.5 - cx, fy = ty + 0.5 - cy;
      int u = 0, v = 0;
      VeilCellOf(fx, fy, u, v);
      uint8_t region = kVeilNone;
      if (u == 0 && v == 0)
        region = kVeilOwn;
      else if (std::abs(fx) < kVeilHalfWidth &&
               fy >= -kVeilHalfHeight * (1 - std::abs(fx) / kVeilHalfWidth) - CFogVeil::kRise)
        region = u == -1 && v == 0    ? kVeilLeft
                 : u == 0 && v == -1  ? kVeilRight
                 : u == -1 && v == -1 ? kVeilAbove
                                      : kVeilNone;
      if (region == kVeilNone)
        continue;
      // The same point of the cell the pixel lies on, on the pattern.
      const int sx = x - (u - v) * kVeilHalfWidth;
      const int sy = ty - (u + v) * kVeilHalfHeight;
      if (sx < 0 || sy < 0 || sx >= side || sy >= tall || !drawn[static_cast<size_t>(sy * side + sx)])
        continue;
      const size_t at = static_cast<size_t>(y * side + x);
      ground->regions[at] = region;
      ground->samples[at] = sy * side + sx;
    }
  return ground;
}

// One pattern for every veil, read anew when the tile behind it changes.
std::shared_ptr<const CFogVeil::SGround> SharedVeilGround(const RleImage* image)
{
  static std::weak_ptr<const CFogVeil::SGround> last;
  if (image == nullptr || image->GetWidth() <= 0 || image->GetHeight() <= 0)
    return nullptr;
  std::shared_ptr<const CFogVeil::SGround> ground = last.lock();
  if (!ground || ground->source != image)
  {
    ground = MakeVeilGround(*image);
    last = ground;
  }
  return ground;
}

void PutVeilPixel(const C2DTarget& target, int x, int y, uint8_t colour)
{
  if (target.pixels == nullptr || x < 0 || y < 0)
    return;
  if (target.clip != nullptr &&
      (x < target.clip->left || y < target.clip->top || x >= target.clip->right || y >= target.clip->bottom))
    return;
  const std::ptrdiff_t row =
      target.rowOffsets != nullptr ? target.rowOffsets[y] : static_cast<std::ptrdiff_t>(y) * target.pitch;
  target.pixels[row + x] = colour;
}
} // namespace

CFogVeil::CFogVeil(C2DImage* tile, const RleImage* ground, const uint8_t* darken, const SBehind& behind)
    : m_tile(tile), m_ground(SharedVeilGround(ground)), m_darken(darken), m_behind(behind)
{
}

CFogVeil::~CFogVeil() = default;

int CFogVeil::GetHeight()
{
  return (m_tile ? m_tile->GetHeight() : 0) + kExtraRise;
}

int CFogVeil::GetWidth()
{
  return m_tile ? m_tile->GetWidth() : 0;
}

int CFogVeil::GroundAt(int x, int y) const
{
  if (!m_ground || x < 0 || y < 0 || x >= m_ground->width || y >= m_ground->height)
    return -1;
  const size_t at = static_cast<size_t>(y * m_ground->width + x);
  const uint8_t region = m_ground->regions[at];
  const bool shown = region == kVeilOwn || (region == kVeilLeft && m_behind.left) ||
                     (region == kVeilRight && m_behind.right) || (region == kVeilAbove && m_behind.above);
  if (!shown)
    return -1;
  const uint8_t colour = m_ground->pixels[static_cast<size_t>(m_ground->samples[at])];
  // The cell's own ground is darker than the mist, so that the dither
  // towards the seen cells reads as the fog's edge.
  return region == kVeilOwn && m_darken != nullptr ? m_darken[colour] : colour;
}

void CFogVeil::DrawGround(const C2DTarget& target, int x, int y) const
{
  if (!m_ground)
    return;
  for (int row = 0; row < m_ground->height; ++row)
    for (int column = 0; column < m_ground->width; ++column)
    {
      const int colour = GroundAt(column, row);
      if (colour >= 0)
        PutVeilPixel(target, x + column, y + row, static_cast<uint8_t>(colour));
    }
}

void CFogVeil::Draw(C2DTarget* target, int x, int y)
{
  if (target == nullptr)
    return;
  DrawGround(*target, x, y);
  if (m_tile)
    m_tile->Draw(target, x, y + kExtraRise);
}

void CFogVeil::DrawClipped(C2DTarget* target, int x, int y)
{
  if (target == nullptr)
    return;
  DrawGround(*target, x, y);
  if (m_tile)
    m_tile->DrawClipped(target, x, y + kExtraRise);
}

void CFogVeil::Animate()
{
  if (m_tile)
    m_tile->Animate();
}
