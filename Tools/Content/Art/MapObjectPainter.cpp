#include "Content/Art/MapObjectPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/TileShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
using tileshapes::Shade;

constexpr int kCellWidth = 56;
constexpr int kCellHeight = 28;
const SRgb kDark{20, 18, 16};
const SRgb kStone{150, 146, 136};
const SRgb kRoof{150, 60, 40};
const SRgb kWood{120, 84, 50};
const SRgb kGold{236, 200, 40};
const SRgb kMark{250, 220, 60};
// Race letters in the order of RaceColour.
constexpr char kRaces[] = {'H', 'D', 'E', 'U', 'N'};

std::string Name(const char* prefix, char race, int number, int variant)
{
  char name[16];
  std::snprintf(name, sizeof name, "%s%c%03d%d", prefix, race, number, variant);
  return name;
}

bool Inside(const SRgbaPicture& p, int x, int y)
{
  return x >= 0 && y >= 0 && x < p.width && y < p.height;
}

void Dot(SRgbaPicture& p, int x, int y, const SRgb& c)
{
  if (Inside(p, x, y))
    PutPixel(p, x, y, c);
}

// A filled box with a dark rim.
void Box(SRgbaPicture& p, int left, int top, int width, int height, const SRgb& c)
{
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
    {
      const bool rim = x == left || y == top || x == left + width - 1 || y == top + height - 1;
      Dot(p, x, y, rim ? kDark : Shade(c, 1.05 - 0.25 * (y - top) / std::max(1, height)));
    }
}

// A flat diamond of the footprint (cx, cy its centre); outline only when
// asked, with the given thickness.
void Diamond(SRgbaPicture& p, int cx, int cy, int halfWidth, int halfHeight, const SRgb& c, int outline = 0)
{
  for (int y = cy - halfHeight; y <= cy + halfHeight; ++y)
    for (int x = cx - halfWidth; x <= cx + halfWidth; ++x)
    {
      const double d = std::abs(x - cx) / static_cast<double>(halfWidth) +
                       std::abs(y - cy) / static_cast<double>(halfHeight);
      if (d > 1.0)
        continue;
      if (outline > 0 && d < 1.0 - outline / static_cast<double>(halfHeight))
        continue;
      Dot(p, x, y, c);
    }
}

void Disc(SRgbaPicture& p, int cx, int cy, int radius, const SRgb& c)
{
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x)
    {
      const double d = std::hypot(x - cx, y - cy);
      if (d <= radius + 0.3)
        Dot(p, x, y, d > radius - 1 ? kDark : Shade(c, 1.1 - 0.3 * d / std::max(1, radius)));
    }
}

// A picture of the footprint's diamond size and `rise` pixels above it,
// its centre on the footprint's centre (so the picture is twice as high as
// the part above the centre).
SRgbaPicture Canvas(int cells, int rise)
{
  const int half = cells * kCellHeight / 2 + rise;
  return MakePicture(cells * kCellWidth, half * 2);
}

// Houses on the footprint: count small boxes with roofs around the centre.
void Houses(SRgbaPicture& p, int count, int size, const SRgb& wall)
{
  const int cx = p.width / 2, cy = p.height / 2;
  for (int i = 0; i < count; ++i)
  {
    const double angle = i * 2.4;
    const double r = count == 1 ? 0 : 10 + 5 * i;
    const int x = cx + static_cast<int>(std::cos(angle) * r * 1.6) - size / 2;
    const int y = cy + static_cast<int>(std::sin(angle) * r * 0.8) - size / 2;
    Box(p, x, y, size, size * 3 / 4, wall);
    for (int k = 0; k < size / 2; ++k)
      for (int x2 = x + k; x2 < x + size - k; ++x2)
        Dot(p, x2, y - k, kRoof);
  }
}

SRgbaPicture Capital(const SRgb& race)
{
  SRgbaPicture p = Canvas(5, 70);
  const int cx = p.width / 2, cy = p.height / 2;
  Diamond(p, cx, cy, 120, 60, Shade(kStone, 0.7));
  Box(p, cx - 70, cy - 60, 140, 70, kStone);
  for (int t = -1; t <= 1; ++t)
    Box(p, cx + t * 60 - 14, cy - 100, 28, 60, Shade(kStone, 0.95));
  Box(p, cx - 20, cy - 130, 40, 90, kStone);
  Box(p, cx - 12, cy - 20, 24, 30, kWood);
  for (int t = -1; t <= 1; ++t)
    Box(p, cx + t * 60 - 3, cy - 118, 10, 8, race);
  Box(p, cx - 6, cy - 150, 16, 12, race);
  return p;
}

SRgbaPicture Village(int size)
{
  SRgbaPicture p = Canvas(4, 40);
  const int cx = p.width / 2, cy = p.height / 2;
  Diamond(p, cx, cy, 90, 45, SRgb{110, 100, 70});
  Houses(p, 2 + size * 2, 14 + size * 2, SRgb{200, 180, 140});
  return p;
}

SRgbaPicture Pennant(const SRgb& race, int cells, int rise)
{
  SRgbaPicture p = Canvas(cells, rise);
  const int cx = p.width / 2 + 20, cy = p.height / 2 - 10;
  for (int y = cy - 40; y < cy; ++y)
    Dot(p, cx, y, kDark);
  for (int y = 0; y < 12; ++y)
    for (int x = 1; x < 18 - y / 2; ++x)
      Dot(p, cx + x, cy - 40 + y, race);
  return p;
}

SRgbaPicture Shield(const SRgb& race, int cells, int dx)
{
  SRgbaPicture p = Canvas(cells, 60);
  const int cx = p.width / 2 + dx, cy = p.height / 2 + 6;
  for (int y = 0; y < 20; ++y)
  {
    const int half = y < 12 ? 8 : 8 - (y - 12);
    for (int x = -half; x <= half; ++x)
      Dot(p, cx + x, cy + y, std::abs(x) == half || y == 0 ? kDark : race);
  }
  return p;
}

SRgbaPicture Landmark(int n)
{
  SRgbaPicture p = Canvas(2, 40);
  const int cx = p.width / 2, cy = p.height / 2;
  const SRgb colour = Shade(kStone, 0.6 + 0.04 * (n % 10));
  for (int i = 0; i < 3 + n % 3; ++i)
    Disc(p, cx - 20 + i * 13, cy - 8 - (i % 2) * 10, 12 + (n + i) % 5, colour);
  return p;
}

SRgbaPicture Site(int kind)
{
  static const SRgb kColours[] = {{200, 160, 60}, {90, 90, 200}, {190, 70, 60}, {80, 150, 80}};
  SRgbaPicture p = Canvas(3, 50);
  const int cx = p.width / 2, cy = p.height / 2;
  Diamond(p, cx, cy, 70, 35, SRgb{100, 90, 70});
  const SRgb colour = kColours[(kind - 1) % 4];
  if (kind == 2)
    Box(p, cx - 12, cy - 60, 24, 66, colour);
  else
    for (int k = 0; k < 30; ++k)
      for (int x = -k; x <= k; ++x)
        Dot(p, cx + x, cy - 30 + k, k == 29 || std::abs(x) == k ? kDark : colour);
  Box(p, cx - 4, cy - 70, 8, 10, kGold);
  return p;
}

SRgbaPicture Ruin(bool looted)
{
  SRgbaPicture p = Canvas(3, 30);
  const int cx = p.width / 2, cy = p.height / 2;
  const SRgb colour = looted ? Shade(kStone, 0.5) : kStone;
  Diamond(p, cx, cy, 60, 30, SRgb{90, 85, 70});
  Box(p, cx - 40, cy - 20, 18, 30, colour);
  Box(p, cx - 8, cy - 34, 16, 40, colour);
  Box(p, cx + 22, cy - 14, 20, 22, colour);
  if (!looted)
    Box(p, cx - 5, cy + 2, 10, 8, kGold);
  return p;
}

SRgbaPicture Small(int width, int height, const SRgb& colour, bool round)
{
  SRgbaPicture p = MakePicture(width, height);
  if (round)
    Disc(p, width / 2, height / 2, std::min(width, height) / 2 - 1, colour);
  else
    Box(p, 1, 1, width - 2, height - 2, colour);
  return p;
}

SRgbaPicture Rod(const SRgb& race)
{
  SRgbaPicture p = MakePicture(14, 40);
  for (int y = 10; y < 40; ++y)
    Dot(p, 7, y, kWood);
  Disc(p, 7, 6, 5, race);
  return p;
}

SRgbaPicture Crystal()
{
  SRgbaPicture p = MakePicture(20, 26);
  Diamond(p, 10, 13, 8, 12, kGold);
  Diamond(p, 10, 13, 8, 12, kDark, 1);
  return p;
}

SRgbaPicture Road()
{
  SRgbaPicture p = MakePicture(kCellWidth, kCellHeight);
  Diamond(p, kCellWidth / 2, kCellHeight / 2, 16, 8, SRgb{140, 110, 70});
  return p;
}

// The objective mark: a ring round the footprint's diamond.
SRgbaPicture Objective(int cells)
{
  SRgbaPicture p = MakePicture(cells * kCellWidth, cells * kCellHeight);
  Diamond(p, p.width / 2, p.height / 2, p.width / 2 - 1, p.height / 2 - 1, kMark, 2);
  return p;
}

// Invisibility and illusion: a dotted ring round a stack's figure.
SRgbaPicture Aura(const SRgb& colour)
{
  SRgbaPicture p = MakePicture(52, 68);
  for (int a = 0; a < 72; a += 2)
  {
    const double t = a * 3.14159265 / 36;
    Dot(p, 26 + static_cast<int>(24 * std::cos(t)), 34 + static_cast<int>(32 * std::sin(t)), colour);
  }
  return p;
}

// The selected stack's ring on its cell.
SRgbaPicture SelectionRing()
{
  SRgbaPicture p = MakePicture(kCellWidth, kCellHeight);
  Diamond(p, kCellWidth / 2, kCellHeight / 2, kCellWidth / 2 - 2, kCellHeight / 2 - 1, kMark, 2);
  return p;
}

// One step of a shown walk: a dot with a dark rim.
SRgbaPicture PathStep(const SRgb& colour)
{
  SRgbaPicture p = MakePicture(16, 12);
  Disc(p, 8, 6, 5, kDark);
  Disc(p, 8, 6, 4, colour);
  return p;
}

// Where the walk of this turn meets something: a cross on a dot.
SRgbaPicture PathEncounter(const SRgb& colour)
{
  SRgbaPicture p = MakePicture(20, 16);
  Disc(p, 10, 8, 7, kDark);
  Disc(p, 10, 8, 6, colour);
  for (int d = -4; d <= 4; ++d)
  {
    Dot(p, 10 + d, 8 + d, kDark);
    Dot(p, 10 + d, 8 - d, kDark);
  }
  return p;
}

// The target marker's tile outline.
SRgbaPicture TileOutline(const SRgb& colour)
{
  SRgbaPicture p = MakePicture(kCellWidth, kCellHeight);
  Diamond(p, kCellWidth / 2, kCellHeight / 2, kCellWidth / 2 - 1, kCellHeight / 2 - 1, colour, 1);
  return p;
}

SRgbaPicture FootprintShadow()
{
  SRgbaPicture p = MakePicture(kCellWidth, kCellHeight);
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      if ((x + y) % 2 == 0 &&
          std::abs(x - kCellWidth / 2) * 2 + std::abs(y - kCellHeight / 2) * 4 < kCellWidth)
        PutPixel(p, x, y, kDark);
  return p;
}
}

void PaintMapObjects(CMasterPalette& palette, std::vector<SNamedPicture>& out)
{
  const auto add = [&](const std::string& name, const SRgbaPicture& picture) {
    out.push_back({name, IndexWithPalette(picture, palette)});
  };
  for (int r = 0; r < 5; ++r)
  {
    const char race = kRaces[r];
    const SRgb colour = RaceColour(r);
    if (r < 4)
    {
      add(Name("GCA", race, 0, 8), Capital(colour));
      add(Name("GRF", race, 1, 8), Pennant(colour, 4, 40));
      add(Name("GRF", race, 2, 8), Shield(colour, 5, -24));
      add(Name("GRF", race, 3, 8), Shield(colour, 4, -16));
      add(Name("GRD", race, 0, 8), Rod(colour));
    }
  }
  add("GRFN0008", Shield(RaceColour(4), 4, -16));
  for (int size = 1; size <= 5; ++size)
    add(Name("GNC", 'N', size, 8), Village(size));
  for (int n = 1; n <= kLandmarkPictures; ++n)
    add(Name("GLM", 'N', n, 8), Landmark(n));
  for (int kind = 1; kind <= 4; ++kind)
    add(Name("GST", 'N', kind, 8), Site(kind));
  for (int n = 1; n <= 4; ++n)
    add(Name("GRN", 'N', n, 8), Ruin(n % 2 == 0));
  for (int n = 1; n <= 3; ++n)
    add(Name("GIT", 'N', n, 8), Small(16, 14, SRgb{150 + 20 * n, 110, 60}, n == 2));
  add("GTBN0008", Small(14, 18, kStone, false));
  add("GTBN0018", Small(14, 18, SRgb{120, 140, 170}, false));
  add("GCRN0008", Crystal());
  for (int n = 0; n < kRoadPictures; ++n)
  {
    char road[16];
    std::snprintf(road, sizeof road, "GRON%02d08", n);
    add(road, Road());
  }
  add("GSYN0008", SelectionRing());
  add("GSYN0108", PathStep(SRgb{90, 210, 90}));
  add("GSYN0118", PathStep(SRgb{230, 150, 60}));
  add("GSYN0128", PathStep(SRgb{200, 200, 200}));
  add("GSYN0138", PathEncounter(SRgb{220, 50, 40}));
  add("GSYN0148", PathEncounter(SRgb{170, 80, 220}));
  add("GSYN0238", TileOutline(SRgb{250, 240, 120}));
  add("GSYN0248", TileOutline(SRgb{230, 70, 60}));
  add("GSYN0208", Objective(1));
  add("GSYN0218", Objective(3));
  add("GSYN0228", Objective(4));
  add("GSYN0408", FootprintShadow());
  add("GSYN0508", Aura(SRgb{200, 220, 255}));
  add("GSYN0608", Aura(SRgb{200, 80, 220}));
}
