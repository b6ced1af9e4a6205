/*
 * Puts together a still picture of an invented map. Layout gives each cell a land and a ground,
 * TileOf turns a cell's eight neighbours into a tile number, and MakeMapMock draws the ground
 * tiles first and then, back to front, the overlays and figures. Pictures are fetched by name from
 * two image databases, each behind its own CImageSource. MockFigureCells and MockObjects supply
 * positions on the same grid; one picture that cannot be rendered ends the whole view with false.
 * Layout and tile variants come from arithmetic on the cell, with no random source.
 */
#include "Content/Art/MapMock.h"

#include "Content/Art/ArtPicture.h"
#include "Content/Art/ImageDbDump.h"
#include "Content/Art/MapObjectPainter.h"
#include "Engine/Images/ImageDb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace
{
// The map's diamond is 2240 x 1120 pixels around the view's middle. A corner of the view lies at
// 320/1120 + 240/560 = 0.71 of the way to its edge, so tiles reach into the corners; a much
// smaller side would leave them bare.
constexpr int kSide = 40;
// The made-up features sit around the middle of the map.
constexpr int kShift = 7;
constexpr int kViewWidth = 640;
constexpr int kViewHeight = 480;

enum EGround
{
  kPlain,
  kForest,
  kWater,
  kMountain
};

struct SCell
{
  std::string terrain;
  EGround ground = kPlain;
};

double Distance(double x, double y, double cx, double cy)
{
  return std::hypot(x - cx, y - cy);
}

// Stays between -1.2 and 1.2, the sum of the two amplitudes, and depends on the cell alone, so
// edges look ragged yet fall in the same place on each run.
double Wobble(int x, int y)
{
  return 0.7 * std::sin(x * 1.3 + y * 0.7) + 0.5 * std::sin(x * 0.4 - y * 1.7);
}

std::vector<SCell> Layout(const std::string& land)
{
  std::vector<SCell> cells(kSide * kSide);
  const std::string other = land == "NE" ? "HU" : "NE";
  for (int row = 0; row < kSide; ++row)
  {
    for (int col = 0; col < kSide; ++col)
    {
      SCell& cell = cells[static_cast<size_t>(row * kSide + col)];
      const int x = col - kShift;
      const int y = row - kShift;
      cell.terrain = (x + y > 34 + Wobble(x, y)) ? other : land;
      const double w = Wobble(x, y);
      // The first match wins: water beats mountain and mountain beats forest where circles
      // overlap. The wobble moves the first lake's radius between 3.0 and 5.4 cells.
      if (Distance(x, y, 6, 18) < 4.2 + w || Distance(x, y, 3, 21) < 3.5)
        cell.ground = kWater;
      else if (Distance(x, y, 17, 6) < 2.6 + 0.6 * w || Distance(x, y, 19, 9) < 2.2 + 0.4 * w)
        cell.ground = kMountain;
      else if (Distance(x, y, 8, 7) < 3.2 + 0.8 * w || Distance(x, y, 17, 17) < 2.4 + w)
        cell.ground = kForest;
    }
  }
  return cells;
}

// Decides whether a neighbour continues a cell's tile. For base tiles forest counts as plain,
// because it is drawn later over a plain tile; mountain and water match only themselves. Overlays
// need the very same ground. A cell of another land is never alike.
bool Alike(const SCell& a, const SCell& b, bool overlay)
{
  if (a.terrain != b.terrain)
  {
    return false;
  }
  if (overlay)
  {
    return a.ground == b.ground;
  }
  const bool plainA = a.ground == kPlain || a.ground == kForest;
  const bool plainB = b.ground == kPlain || b.ground == kForest;
  return a.ground == b.ground || (plainA && plainB);
}

// Packs the neighbours into a byte, clockwise from (-1, -1), which ends in the highest bit: if it
// alone is alike the mask is 128, if only (-1, 0) is, the mask is 1. Neighbours off the map count
// as alike, so the rim is not taken for a change of ground. The order must agree with what
// tileOfMask expects.
int TileOf(const std::vector<SCell>& cells, int x, int y, bool overlay,
           const std::function<int(uint8_t)>& tileOfMask)
{
  static const int kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  uint8_t mask = 0;
  for (const auto& offset : kOffsets)
  {
    const int nx = x + offset[0];
    const int ny = y + offset[1];
    const bool alike = nx < 0 || ny < 0 || nx >= kSide || ny >= kSide ||
                       Alike(cells[static_cast<size_t>(y * kSide + x)],
                             cells[static_cast<size_t>(ny * kSide + nx)], overlay);
    mask = static_cast<uint8_t>((mask << 1) | (alike ? 1 : 0));
  }
  return tileOfMask(mask);
}

// Renders a picture on first use and keeps it. Returned pointers outlive later calls, since
// std::map does not move its elements; MakeMapMock needs that when it holds a shadow and a still
// together. A failure gives null and is not kept.
class CImageSource
{
public:
  explicit CImageSource(ImageDb& db) : m_db(db) {}
  const SRgbaPicture* Get(const std::string& name, std::string& error)
  {
    auto found = m_pictures.find(name);
    if (found == m_pictures.end())
    {
      SRgbaPicture picture;
      if (!RenderDbImage(m_db, name.c_str(), picture, error))
      {
        return nullptr;
      }
      found = m_pictures.emplace(name, std::move(picture)).first;
    }
    return &found->second;
  }

private:
  ImageDb& m_db;
  std::map<std::string, SRgbaPicture> m_pictures;
};

void PlaceCentred(SRgbaPicture& view, const SRgbaPicture& picture, int cornerX, int cornerY)
{
  OverlayPicture(view, picture, cornerX + 28 - picture.width / 2, cornerY + 14 - picture.height / 2);
}
}

std::vector<std::pair<int, int>> MockFigureCells()
{
  std::vector<std::pair<int, int>> cells = {{12, 12}, {14, 11}, {11, 15}, {15, 14}, {13, 9}, {9, 12}};
  for (auto& cell : cells)
  {
    cell.first += kShift;
    cell.second += kShift;
  }
  return cells;
}

std::vector<SMockFigure> MockObjects(const std::string& land, char race)
{
  // Which of each kind the land shows, and its landmark's footprint (the
  // Holds' the Great Mountain, the neutral lands' the Frozen Lake).
  static const std::map<std::string, std::array<int, 5>> kKinds = {{"HU", {3, 1, 1, 1, 2}},
                                                                   {"DW", {5, 2, 2, 14, 5}},
                                                                   {"HE", {1, 3, 3, 5, 2}},
                                                                   {"UN", {2, 4, 4, 12, 3}},
                                                                   {"NE", {4, 1, 3, 15, 4}}};
  // In order: the numbers of the village, site, ruin and landmark, then the landmark's side in
  // cells.
  const std::array<int, 5> kinds =
      kKinds.count(land) != 0 ? kKinds.at(land) : std::array<int, 5>{1, 1, 1, 1, 2};
  // A landmark of five cells moves back a cell, clear of the site.
  const int landmarkCorner = kinds[4] > 4 ? 11 : 12;
  auto name = [](const char* format, int value)
  {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text);
  };
  auto raced = [race](const char* prefix, int number)
  {
    char text[16];
    std::snprintf(text, sizeof text, "%s%c%03d8", prefix, race, number);
    return std::string(text);
  };
  std::vector<SMockFigure> objects = {{25 + kShift - 7, 17 + kShift - 7, name("GNCN%03d8", kinds[0]), "", 4},
                                      {16 + kShift - 7, 16 + kShift - 7, name("GSTN%03d8", kinds[1]), "", 3},
                                      {22 + kShift - 7, 13 + kShift - 7, name("GRNN%03d8", kinds[2]), "", 3},
                                      {landmarkCorner + kShift - 7, landmarkCorner + 6 + kShift - 7,
                                       name("GLMN%03d8", kinds[3]), "", kinds[4]},
                                      {22 + kShift - 7, 22 + kShift - 7, "GITN0018", "", 1},
                                      {25 + kShift - 7, 25 + kShift - 7, "GTBN0008", "", 1},
                                      {24 + kShift - 7, 21 + kShift - 7, "GCRN0008", "", 1}};
  // A road from the village towards the capital, each piece shaped by its
  // neighbours.
  std::vector<std::pair<int, int>> road;
  for (int x = 17; x <= 24; ++x)
    road.push_back({x + kShift - 7, 22 + kShift - 7});
  for (int y = 19; y <= 21; ++y)
    road.push_back({24 + kShift - 7, y + kShift - 7});
  auto has = [&road](int x, int y)
  { return std::find(road.begin(), road.end(), std::make_pair(x, y)) != road.end(); };
  for (const auto& [x, y] : road)
  {
    // Needs the finished road, as it asks for neighbours on both sides. The corner (24, 22) joins
    // (24, 21) and (23, 22): 8 + 4 = 12, which is index 11 and the name GRON1108.
    const int mask =
        (has(x, y - 1) ? 8 : 0) | (has(x - 1, y) ? 4 : 0) | (has(x + 1, y) ? 2 : 0) | (has(x, y + 1) ? 1 : 0);
    // Figures on one cell are drawn in list order, so inserting at the front keeps the road
    // beneath the bag and the crystal that share its cells.
    objects.insert(objects.begin(), {x, y, name("GRON%02d08", RoadIndexOfMask(mask)), "", 1});
  }
  if (race != 'N')
  {
    objects.insert(objects.begin(), {19 + kShift - 7, 25 + kShift - 7, raced("GCA", 0), "", 5});
    // Has the village's cell and side and follows it in the list, so the flag lands on top of it.
    objects.push_back({25 + kShift - 7, 17 + kShift - 7, raced("GRF", 1), "", 4});
    objects.push_back({20 + kShift - 7, 23 + kShift - 7, raced("GRD", 0), "", 1});
  }
  return objects;
}

bool MakeMapMock(const std::string& land, ImageDb& terrain, ImageDb& iso, const std::vector<STileKey>& keys,
                 const std::function<int(uint8_t)>& tileOfMask, const std::vector<SMockFigure>& figures,
                 SRgbaPicture& view, std::string& error)
{
  std::map<std::string, int> quantity;
  for (const STileKey& key : keys)
  {
    quantity[TileImageName(key.terrain, key.ground, key.tile, 0)] = key.quantity;
  }
  // Picks a variant from the cell's position. A name without a key counts as having one variant,
  // number 0. Cell (1, 0) with three variants: 7919 >> 3 = 989 and 989 % 3 = 2.
  auto variantOf = [&](const std::string& baseName, int x, int y)
  {
    const int q = std::max(1, quantity[baseName]);
    return static_cast<int>((static_cast<unsigned>(x * 7919 + y * 104729 + x * y * 31) >> 3) %
                            static_cast<unsigned>(q));
  };
  // The ground under footprints has to be cleared before a tile is chosen, because TileOf reads
  // the neighbours' ground too. Figures of a single cell leave the ground as it is.
  std::vector<SCell> cells = Layout(land);
  // Map objects stand on plain ground.
  for (const SMockFigure& figure : figures)
    for (int y = figure.y; figure.cells > 1 && y < figure.y + figure.cells && y < kSide; ++y)
      for (int x = figure.x; x < figure.x + figure.cells && x < kSide; ++x)
        if (x >= 0 && y >= 0)
          cells[static_cast<size_t>(y * kSide + x)].ground = kPlain;
  CImageSource tiles(terrain);
  CImageSource images(iso);
  view = MakePicture(kViewWidth, kViewHeight);
  const int ox = kViewWidth / 2 - 28 - 0;
  const int oy = kViewHeight / 2 - 14 - (kSide - 1) * 14;
  auto corner = [&](int x, int y, int& cx, int& cy)
  {
    cx = (x - y) * 28 + ox;
    cy = (x + y) * 14 + oy;
  };
  // Tiles first, then everything standing on them from back to front.
  for (int y = 0; y < kSide; ++y)
  {
    for (int x = 0; x < kSide; ++x)
    {
      const SCell& cell = cells[static_cast<size_t>(y * kSide + x)];
      const int tile = TileOf(cells, x, y, false, tileOfMask);
      const bool water = cell.ground == kWater;
      const std::string terrainCode = water ? "WA" : cell.terrain;
      const char groundLetter = water ? 'W' : 'P';
      const std::string base = TileImageName(terrainCode, groundLetter, tile, 0);
      const std::string name = TileImageName(terrainCode, groundLetter, tile, variantOf(base, x, y));
      const SRgbaPicture* picture = tiles.Get(name, error);
      if (picture == nullptr)
      {
        return false;
      }
      int cx = 0;
      int cy = 0;
      corner(x, y, cx, cy);
      OverlayPicture(view, *picture, cx, cy);
    }
  }
  // Cells of equal x + y lie on one screen row, so counting that sum upwards draws from back to
  // front. A large figure is drawn at the turn of its top cell, before the overlays of deeper
  // rows.
  for (int depth = 0; depth <= 2 * (kSide - 1); ++depth)
  {
    for (int x = 0; x < kSide; ++x)
    {
      const int y = depth - x;
      if (y < 0 || y >= kSide)
      {
        continue;
      }
      const SCell& cell = cells[static_cast<size_t>(y * kSide + x)];
      int cx = 0;
      int cy = 0;
      corner(x, y, cx, cy);
      std::string overlay;
      if (cell.ground == kForest)
      {
        const std::string base = TileImageName(cell.terrain, 'F', 0, 0);
        overlay = TileImageName(cell.terrain, 'F', 0, variantOf(base, x, y));
      }
      else if (cell.ground == kMountain)
      {
        const int tile = TileOf(cells, x, y, true, tileOfMask);
        const std::string base = TileImageName("MO", 'M', tile, 0);
        overlay = TileImageName("MO", 'M', tile, variantOf(base, x, y));
      }
      if (!overlay.empty())
      {
        const SRgbaPicture* picture = tiles.Get(overlay, error);
        if (picture == nullptr)
        {
          return false;
        }
        PlaceCentred(view, *picture, cx, cy);
      }
      for (const SMockFigure& figure : figures)
      {
        if (figure.x != x || figure.y != y)
        {
          continue;
        }
        const SRgbaPicture* shadow = figure.shadow.empty() ? nullptr : images.Get(figure.shadow, error);
        // A requested shadow that failed also makes the still null, so one check covers both and
        // error keeps the shadow's reason.
        const SRgbaPicture* still =
            shadow == nullptr && !figure.shadow.empty() ? nullptr : images.Get(figure.still, error);
        if (still == nullptr)
        {
          return false;
        }
        // A footprint's centre is (cells - 1) half cells below its top cell's.
        const int below = (figure.cells - 1) * 14;
        if (shadow != nullptr)
          PlaceCentred(view, *shadow, cx, cy + below);
        PlaceCentred(view, *still, cx, cy + below);
      }
    }
  }
  return true;
}
