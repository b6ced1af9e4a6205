#include "Content/Art/MapObjectPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/MapCapitalPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/TileShapes.h"
#include "Content/Tables/CsvColumns.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// Name("GRF", 'H', 2, 8) gives GRFH0028. Numbers are padded to three digits to keep names at eight
// characters, the length ReadMapObjectArtList demands.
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

// Drops pixels outside the picture, which lets the shapes below overhang its edge without checks
// of their own.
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
      // The distance is 0 in the middle and 1 on the rim. Both half sizes divide here and must be
      // above zero. An outline keeps only the outer band: thickness 1 with half height 13 draws
      // from 12/13 = 0.92 outwards.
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
      // The extra 0.3 rounds off the single pixels that would otherwise stick out at the four
      // ends.
      if (d <= radius + 0.3)
        Dot(p, x, y, d > radius - 1 ? kDark : Shade(c, 1.1 - 0.3 * d / std::max(1, radius)));
    }
}

// A picture of the footprint's diamond size and `rise` pixels above it,
// its centre on the footprint's centre (so the picture is twice as high as
// the part above the centre).
SRgbaPicture Canvas(int cells, int rise)
{
  // Four cells with a rise of 40 give 4 * 28 / 2 + 40 = 96, so a picture of 224 x 192. Keep the
  // width a whole number of cells: ImportMapObjects reads the footprint back from it, 224 / 56 =
  // 4.
  const int half = cells * kCellHeight / 2 + rise;
  return MakePicture(cells * kCellWidth, half * 2);
}

// Houses on the footprint: count small boxes with roofs around the centre.
void Houses(SRgbaPicture& p, int count, int size, const SRgb& wall)
{
  const int cx = p.width / 2, cy = p.height / 2;
  for (int i = 0; i < count; ++i)
  {
    // Each house turns 2.4 radians further and stands 5 pixels further out, which spreads them in
    // a spiral without lining up. The factors 1.6 and 0.8 squash the spiral to the map's two to
    // one slant.
    const double angle = i * 2.4;
    const double r = count == 1 ? 0 : 10 + 5 * i;
    const int x = cx + static_cast<int>(std::cos(angle) * r * 1.6) - size / 2;
    const int y = cy + static_cast<int>(std::sin(angle) * r * 0.8) - size / 2;
    Box(p, x, y, size, size * 3 / 4, wall);
    // The roof climbs from the box's top row, each row two pixels narrower than the one below.
    for (int k = 0; k < size / 2; ++k)
      for (int x2 = x + k; x2 < x + size - k; ++x2)
        Dot(p, x2, y - k, kRoof);
  }
}

SRgbaPicture Village(int size)
{
  SRgbaPicture p = Canvas(4, 40);
  const int cx = p.width / 2, cy = p.height / 2;
  Diamond(p, cx, cy, 90, 45, SRgb{110, 100, 70});
  // Size 1 gives 4 houses 16 pixels wide, size 5 gives 12 houses 24 pixels wide.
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
    // Straight sides for 12 rows, then a pixel less on each side per row, down to a tip 3 pixels
    // wide.
    const int half = y < 12 ? 8 : 8 - (y - 12);
    for (int x = -half; x <= half; ++x)
      Dot(p, cx + x, cy + y, std::abs(x) == half || y == 0 ? kDark : race);
  }
  return p;
}

// A landmark as large as its footprint: peaks with snow for a mountain,
// a heap of boulders otherwise.
SRgbaPicture Landmark(int n, const SLandmarkShape& shape)
{
  // The clamp also covers a width that ReadLandmarkShapes could not read as a number, which
  // arrives as 0.
  const int cells = std::clamp(shape.cells, 1, 6);
  SRgbaPicture p = Canvas(cells, 20 + cells * 20);
  const double cx = p.width / 2.0, cy = p.height / 2.0;
  const double half = cells * kCellWidth / 2.0;
  if (shape.mountain)
  {
    // Four cells give three peaks, at -50, 0 and +50 pixels from the middle. Odd ones have their
    // base further up and are lower, here 72 pixels against 88, so the row does not look even.
    const int peaks = 1 + cells / 2;
    for (int i = 0; i < peaks; ++i)
    {
      const double x = cx + (peaks == 1 ? 0 : (i * 2.0 / (peaks - 1) - 1) * half * 0.45);
      const double base = cy + cells * 4.0 - (i % 2) * cells * 3.0;
      const double width = half * (peaks == 1 ? 0.8 : 0.6),
                   height = 24 + cells * 16.0 - (i % 2) * cells * 4.0;
      const SRgb rock = Shade(kStone, 0.55 + 0.05 * ((n + i) % 3));
      // The order matters: a dark triangle first, then the two faces set inside it so that it
      // remains as an outline, the left one lighter, and the snow last. The snow starts at 0.7 of
      // the height, where a slope is 0.3 of its width from the middle, so its corners sit on the
      // slopes.
      drawkit::FillPolygon(p, {{x - width, base}, {x, base - height}, {x + width, base}}, kDark);
      drawkit::FillPolygon(p, {{x - width + 2, base - 1}, {x, base - height + 2}, {x, base - 1}},
                           Shade(rock, 1.15));
      drawkit::FillPolygon(p, {{x, base - height + 2}, {x + width - 2, base - 1}, {x, base - 1}}, rock);
      drawkit::FillPolygon(p,
                           {{x - width * 0.3, base - height * 0.7},
                            {x, base - height + 2},
                            {x + width * 0.3, base - height * 0.7}},
                           SRgb{236, 236, 240});
    }
    return p;
  }
  const SRgb colour = Shade(kStone, 0.6 + 0.04 * (n % 10));
  // The number varies count, shade and sizes, so landmarks of one footprint differ but come out
  // alike on each run. Landmark 5 on four cells: 2 + 8 + 2 = 12 stones with radii from 17 to 21.
  const int stones = 2 + cells * 2 + n % 3;
  for (int i = 0; i < stones; ++i)
  {
    const double t = static_cast<double>(i) / stones;
    Disc(p, static_cast<int>(cx + (t * 2 - 1) * half * 0.6), static_cast<int>(cy - 8 - (i % 2) * 6 * cells),
         5 + cells * 3 + (n + i) % 5, colour);
  }
  return p;
}

// The kind counts from 1, as it indexes the colours less one. Kind 2 is a tower, the others a
// triangle widening by a pixel on each side per row.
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
  // Drawn after the shaft so that the knob covers its upper end.
  Disc(p, 7, 6, 5, race);
  return p;
}

// The tile shown beyond the map's edge: a dark diamond of a cell's size,
// mist of a faintly lighter slate drifting over it, so that the border
// reads as the world's end rather than as a hole.
SRgbaPicture BorderTile()
{
  SRgbaPicture p = MakePicture(kCellWidth, kCellHeight);
  const double cx = (kCellWidth - 1) / 2.0, cy = (kCellHeight - 1) / 2.0;
  // A dark, warm grey haze with soft blotches: ripples in a blue-black read
  // as a sea around the land.
  const SRgb deep{30, 28, 26};
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
    {
      // The middle lies between pixels, at 27.5 and 13.5, which keeps the diamond symmetrical: the
      // top row has 2 pixels and each further row 4 more, up to 54 in the two middle rows.
      if (std::fabs(x - cx) / (kCellWidth / 2.0) + std::fabs(y - cy) / (kCellHeight / 2.0) > 1.0)
        continue;
      // The haze follows the cell's own axes, so that neighbours join.
      double u = 0, v = 0;
      tileshapes::PixelToCell(x, y, 0, u, v);
      const double haze = 0.5 + 0.5 * tileshapes::PeriodicNoise(u, v, 3, 811);
      PutPixel(p, x, y, Shade(deep, 1.0 + 0.3 * haze));
    }
  return p;
}

SRgbaPicture Crystal()
{
  SRgbaPicture p = MakePicture(20, 26);
  Diamond(p, 10, 13, 8, 12, kGold);
  Diamond(p, 10, 13, 8, 12, kDark, 1);
  return p;
}

// A road piece: a dirt track from the cell's middle to the middle of each
// edge whose neighbour has a road, a patch in the middle.
SRgbaPicture Road(int mask)
{
  // The mask's bits 8, 4, 2 and 1 stand for the neighbours at y - 1, x - 1, x + 1 and y + 1, as
  // MockObjects sets them, and follow the order of the edge middles below. Mask 0 leaves only the
  // patch in the middle.
  SRgbaPicture p = MakePicture(kCellWidth, kCellHeight);
  const double cx = kCellWidth / 2.0, cy = kCellHeight / 2.0;
  // Edge middles: upper right, upper left, lower right, lower left.
  const double ends[4][2] = {{cx + 14, cy - 7}, {cx - 14, cy - 7}, {cx + 14, cy + 7}, {cx - 14, cy + 7}};
  const SRgb dirt{150, 118, 74};
  // The wide dark pass covers all tracks before the narrow light one, so the dirt joins up in the
  // middle and dark shows only along the outer sides.
  for (const auto& [half, colour] : {std::pair<double, SRgb>{6.0, Shade(dirt, 0.6)}, {4.5, dirt}})
  {
    std::vector<drawkit::SPolygon> bands = {drawkit::Ellipse(cx, cy, half * 1.6, half * 0.9)};
    for (int bit = 0; bit < 4; ++bit)
    {
      if ((mask & (8 >> bit)) == 0)
        continue;
      const double ex = ends[bit][0], ey = ends[bit][1];
      const double length = std::hypot(ex - cx, ey - cy);
      // Across the track, squashed to the map's slant.
      const double nx = -(ey - cy) / length * half * 1.4, ny = (ex - cx) / length * half * 0.7;
      bands.push_back({{cx + nx, cy + ny}, {ex + nx, ey + ny}, {ex - nx, ey - ny}, {cx - nx, cy - ny}});
    }
    drawkit::FillPolygons(p, bands, colour);
  }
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
  // Each unit is 5 degrees, so steps of 2 set 36 dots, 10 degrees apart.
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
  // The second disc brings its own dark rim, so the two together leave the colour only within 3
  // pixels of the middle.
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

// The inverse of RoadIndexOfMask: index 11 gives mask 12 and mask 12 gives index 11. Change both
// tables together, or roads would be named after pieces with other joins. An index out of range
// gives the lone patch.
int RoadMaskOfIndex(int index)
{
  static const int kMasks[16] = {0, 15, 6, 9, 13, 14, 7, 11, 10, 3, 5, 12, 2, 1, 8, 4};
  return index >= 0 && index < 16 ? kMasks[index] : 0;
}

int RoadIndexOfMask(int mask)
{
  // Only the low four bits count, so the lookup stays within the table for any mask.
  static const int kIndices[16] = {0, 13, 12, 9, 15, 10, 2, 6, 14, 3, 8, 7, 11, 4, 5, 1};
  return kIndices[mask & 15];
}

bool ReadLandmarkShapes(const std::string& path, std::map<int, SLandmarkShape>& shapes, std::string& error)
{
  SCsvColumns table;
  if (!ReadCsvColumns(path, {"LMARK_ID", "CX", "MOUNTAIN"}, table, error))
    return false;
  // Record 0 is skipped as the header. The number is the id's last three characters, so an id
  // ending in 042 fills entry 42; a repeated number overwrites the earlier one. Shorter ids go to
  // entry 0, which PaintMapObjects does not ask for.
  for (size_t i = 1; i < table.records.size(); ++i)
  {
    const std::string id = table.Get(i, 0);
    const int number = id.size() >= 3 ? std::atoi(id.substr(id.size() - 3).c_str()) : 0;
    shapes[number] = {std::atoi(table.Get(i, 1).c_str()), table.Get(i, 2) == "T"};
  }
  return true;
}

void PaintMapObjects(CMasterPalette& palette, const std::map<int, SLandmarkShape>& landmarks,
                     std::vector<SNamedPicture>& out)
{
  const auto add = [&](const std::string& name, const SRgbaPicture& picture) {
    out.push_back({name, IndexWithPalette(picture, palette)});
  };
  for (int r = 0; r < 5; ++r)
  {
    const char race = kRaces[r];
    const SRgb colour = RaceColour(r);
    // The neutral race, last in the table, gets no capital, pennant or rod; its one shield follows
    // the loop under number 0.
    if (r < 4)
    {
      add(Name("GCA", race, 0, 8), PaintMapCapital(r));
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
    add(Name("GLM", 'N', n, 8), Landmark(n, landmarks.count(n) != 0 ? landmarks.at(n) : SLandmarkShape()));
  for (int kind = 1; kind <= 4; ++kind)
    add(Name("GST", 'N', kind, 8), Site(kind));
  for (int n = 1; n <= 4; ++n)
    add(Name("GRN", 'N', n, 8), Ruin(n % 2 == 0));
  for (int n = 1; n <= 3; ++n)
    add(Name("GIT", 'N', n, 8), Small(16, 14, SRgb{150 + 20 * n, 110, 60}, n == 2));
  add("GTBN0008", Small(14, 18, kStone, false));
  add("GTBN0018", Small(14, 18, SRgb{120, 140, 170}, false));
  add("GCRN0008", Crystal());
  add("BTILE000", BorderTile());
  for (int n = 0; n < kRoadPictures; ++n)
  {
    char road[16];
    std::snprintf(road, sizeof road, "GRON%02d08", n);
    // Numbered by index, not by mask: piece 11 is GRON1108 and has the joins of mask 12.
    add(road, Road(RoadMaskOfIndex(n)));
  }
  add("GSYN0008", SelectionRing());
  add("GSYN0108", PathStep(SRgb{90, 210, 90}));
  add("GSYN0118", PathStep(SRgb{230, 150, 60}));
  add("GSYN0128", PathStep(SRgb{200, 200, 200}));
  add("GSYN0138", PathEncounter(SRgb{220, 50, 40}));
  add("GSYN0148", PathEncounter(SRgb{170, 80, 220}));
  // The editor's grid: a thin outline of every cell.
  add("GSYN0308", TileOutline(SRgb{120, 120, 110}));
  add("GSYN0238", TileOutline(SRgb{250, 240, 120}));
  add("GSYN0248", TileOutline(SRgb{230, 70, 60}));
  add("GSYN0208", Objective(1));
  add("GSYN0218", Objective(3));
  add("GSYN0228", Objective(4));
  add("GSYN0408", FootprintShadow());
  add("GSYN0508", Aura(SRgb{200, 220, 255}));
  add("GSYN0608", Aura(SRgb{200, 80, 220}));
}
