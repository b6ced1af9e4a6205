/*
 * Turns a text list of capital layers and a table of building art into named, palette-indexed
 * pictures. The two readers fill plain lists, and the order of both lists matters: pictures are
 * dealt to a race's buildings in turn, so moving a line can change which picture a building gets.
 * The check of the art and the painting both go through that same deal, so they agree on who shows
 * what. Painting draws a backdrop for base layers and an imported or drawn picture for buildings,
 * then compares the outlines of the buildings that came from the art table.
 */
#include "Content/Art/CapitalPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/BuildingPainter.h"
#include "Content/Art/CapitalBackdrop.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/IconGlyphs.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PictureNames.h"
#include "Content/Art/TileShapes.h"
#include "Content/Tables/CsvColumns.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace
{
using tileshapes::Shade;

const SRgb kCapitalStone{168, 160, 146};

// The match is exact and case-sensitive. An unknown section yields N instead of keeping the race
// before it, so its layers don't end up with the wrong race.
char CapitalRaceOfSection(const std::string& section)
{
  if (section == "HUMAN")
    return 'H';
  if (section == "DWARF")
    return 'D';
  if (section == "HERETIC")
    return 'E';
  if (section == "UNDEAD")
    return 'U';
  return 'N';
}

// The carriage return is stripped too, so that lines ending in CR LF still match the closing
// bracket of a section and parse as numbers.
std::string CapitalTrimmed(const std::string& text)
{
  const size_t begin = text.find_first_not_of(" \t\r");
  // A blank text must leave here: substr would throw if it were given npos as its start.
  if (begin == std::string::npos)
    return std::string();
  const size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// Accepts a whole decimal number only: "12" passes, while "12a", "-" and an empty text fail, and
// value is left untouched then. The limit of 100000 either way also rejects what strtol clamps on
// overflow, and keeps later sums such as right - left + 1 well within an int.
bool CapitalNumber(const std::string& text, int& value)
{
  if (text.empty())
    return false;
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (*end != 0 || number < -100000 || number > 100000)
    return false;
  value = static_cast<int>(number);
  return true;
}

int CapitalHorizon(int height)
{
  return height / 4;
}

// A drawn building: a house, or a tower for the rectangles higher than
// wide, in the race's colour, standing on the bottom of its rectangle.
SRgbaPicture CapitalDrawnBuilding(char race, int width, int height, size_t index)
{
  // The glyph is a square of nine tenths of the shorter side, centred and set on the bottom row.
  // In a rectangle of 100 x 60 the side is 54, x is 23 and y is 6; the stone block behind it then
  // spans columns 33 to 66 from row 30 down.
  SRgbaPicture p = MakePicture(width, height);
  const SRgb colour = RaceColour(picturenames::RaceIndexOfLetter(race));
  const double side = std::min(width, height) * 0.9;
  // Indexes 2, 5, 8 and so on get the tower, the others the house, so that neighbours vary.
  const EGlyph glyph = index % 3 == 2 ? EGlyph::kTower : EGlyph::kHouse;
  const double x = (width - side) / 2, y = height - side;
  drawkit::FillRect(p, static_cast<int>(x + side * 0.2), static_cast<int>(y + side * 0.45),
                    static_cast<int>(x + side * 0.8), height, Shade(kCapitalStone, 1.1));
  DrawGlyph(p, glyph, x, y, side, glyph == EGlyph::kTower ? kCapitalStone : Shade(colour, 0.9));
  return p;
}

}

// Appends to layers without clearing it, and on a bad line the layers read before it stay there.
// Lines that are neither a section nor start with LAYER_ are skipped silently.
bool ReadCapitalLayers(const std::string& path, std::vector<SCapitalLayer>& layers, std::string& error)
{
  std::ifstream in(path);
  if (!in)
  {
    error = path + ": cannot open";
    return false;
  }
  // Layers that come before the first section belong to N.
  char race = 'N';
  std::string line;
  for (int number = 1; std::getline(in, line); ++number)
  {
    const std::string text = CapitalTrimmed(line);
    if (text.size() > 2 && text.front() == '[' && text.back() == ']')
    {
      race = CapitalRaceOfSection(text.substr(1, text.size() - 2));
      continue;
    }
    if (text.rfind("LAYER_", 0) != 0)
      continue;
    const size_t equals = text.find('=');
    std::vector<std::string> values;
    // A line without an equals sign gives no values at all, and so fails the count of fourteen
    // below instead of being passed over.
    std::stringstream fields(equals == std::string::npos ? std::string() : text.substr(equals + 1));
    for (std::string value; std::getline(fields, value, ',');)
      values.push_back(CapitalTrimmed(value));
    SCapitalLayer layer;
    layer.race = race;
    int kind = 0, animated = 0, sound = 0;
    // The count is tested first, since the indexes after it rely on it. Values 6, 7 and 8 are
    // neither checked nor kept. The image name must have 1 to 8 characters.
    if (values.size() != 14 || !CapitalNumber(values[0], kind) || !CapitalNumber(values[3], animated) ||
        !CapitalNumber(values[9], sound) || !CapitalNumber(values[4], layer.left) ||
        !CapitalNumber(values[5], layer.top) || !CapitalNumber(values[10], layer.hitLeft) ||
        !CapitalNumber(values[11], layer.hitTop) || !CapitalNumber(values[12], layer.right) ||
        !CapitalNumber(values[13], layer.bottom) || values[2].empty() || values[2].size() > 8)
    {
      error = path + ":" + std::to_string(number) + ": a layer line of fourteen values is expected";
      return false;
    }
    layer.base = kind == 1;
    layer.building = values[1];
    layer.image = values[2];
    layer.animated = animated == 1;
    layer.sound = sound == 1;
    layers.push_back(layer);
  }
  return true;
}

// The base grows beyond its standard size when a layer of the race, animated ones included,
// reaches further. The right and bottom edges are inclusive, hence the 1: a right edge of 449
// needs a width of 450.
void CapitalBaseSize(const std::vector<SCapitalLayer>& layers, char race, int& width, int& height)
{
  width = kCapitalBaseWidth;
  height = kCapitalBaseHeight;
  for (const SCapitalLayer& layer : layers)
    if (layer.race == race && !layer.base)
    {
      width = std::max(width, layer.right + 1);
      height = std::max(height, layer.bottom + 1);
    }
}

// For a height of 300 the horizon is at row 75 and the ground starts at row 110.
int CapitalGroundTop(int height)
{
  // Below the feet of the towers, which reach 4 rows under the wall.
  return CapitalHorizon(height) + 35;
}

bool ReadCapitalArtList(const std::string& path, std::map<char, std::vector<SCapitalArt>>& art,
                        std::string& error)
{
  SCsvColumns table;
  if (!ReadCsvColumns(path, {"RACE", "SOURCE", "RECOLOUR"}, table, error))
    return false;
  for (size_t i = 1; i < table.records.size(); ++i)
  {
    const std::string race = table.Get(i, 0);
    // N is refused here, so neutral buildings never have a list and fall back to the plain drawn
    // glyph.
    if (race.size() != 1 || std::string("HDEU").find(race[0]) == std::string::npos || table.Get(i, 1).empty())
    {
      error =
          path + ":" + std::to_string(table.records[i].line) + ": a race letter (H, D, E, U) and a picture";
      return false;
    }
    // The order of the rows is kept within each race, because buildings take their pictures by
    // position.
    art[race[0]].push_back({table.Get(i, 1), table.Get(i, 2), race[0]});
  }
  return true;
}

namespace
{
// The things set before a building (barrels, stones, a chest), at most
// this share of its height, stand at its foot by turns right and left,
// each reaching this share of its own width in front of the building.
constexpr double kFrontHeight = 0.45;
constexpr double kFrontOverlap = 0.4;

// Works in two passes: the first scales the things and adds up how far they stick out on each
// side, the second places them on a canvas of just that width. Things at even positions go right,
// at odd ones left. With no things the result is the building alone at its own size.
SRgbaPicture WithThingsInFront(const SRgbaPicture& building, const std::vector<SRgbaPicture>& things)
{
  std::vector<SRgbaPicture> shown;
  int left = 0;
  int right = 0;
  for (size_t i = 0; i < things.size(); ++i)
  {
    const SRgbaPicture& thing = things[i];
    // Things are only ever shrunk: before a building of 200 rows a thing of 180 is halved to 90,
    // one of 60 stays as it is.
    const double scale = std::min(1.0, kFrontHeight * building.height / std::max(1, thing.height));
    shown.push_back(ScalePicture(thing, std::max(1, static_cast<int>(thing.width * scale)),
                                 std::max(1, static_cast<int>(thing.height * scale))));
    (i % 2 == 0 ? right : left) += static_cast<int>(shown.back().width * (1 - kFrontOverlap));
  }
  SRgbaPicture out = MakePicture(building.width + left + right, building.height);
  OverlayPicture(out, building, left, 0);
  int nextRight = left + building.width;
  int nextLeft = left;
  for (size_t i = 0; i < shown.size(); ++i)
  {
    const SRgbaPicture& thing = shown[i];
    // This must round just as the sum in the first pass does, or the things would miss the canvas
    // edge. A thing 50 wide has a step of 30: to the right of a building 100 wide, with nothing on
    // the left, it starts at column 80 and covers the building's last 20 columns. The next one on
    // that side overlaps this thing in the same way.
    const int step = static_cast<int>(thing.width * (1 - kFrontOverlap));
    const int x = i % 2 == 0 ? nextRight + step - thing.width : nextLeft - step;
    OverlayPicture(out, thing, x, out.height - thing.height);
    (i % 2 == 0 ? nextRight : nextLeft) += i % 2 == 0 ? step : -step;
  }
  return out;
}
}

bool IsDrawnCapitalArt(const SCapitalArt& art)
{
  return art.source.rfind(kDrawnBuildingPrefix, 0) == 0;
}

// Drawn art needs neither root nor files and ignores the recolouring. For files, one recolouring
// applies to the building and to the things before it. Each part is trimmed first, so that empty
// borders count neither in the scaling of the things nor in the fit to the rectangle.
bool ImportCapitalBuilding(const std::string& root, const SCapitalArt& art, int width, int height,
                           SRgbaPicture& out, std::string& error)
{
  if (IsDrawnCapitalArt(art))
  {
    SRgbaPicture drawn;
    if (!PaintDrawnBuilding(art.race, art.source.substr(std::strlen(kDrawnBuildingPrefix)), drawn, error))
      return false;
    out = FitPicture(TrimPicture(drawn), width, height);
    return true;
  }
  ERecolour recolour = ERecolour::kNone;
  if (!art.recolour.empty() && !ParseRecolour(art.recolour, recolour))
  {
    error = art.source + ": no recolouring \"" + art.recolour + "\"";
    return false;
  }
  // The building, then what stands before it: "building.png+thing.png".
  std::vector<SRgbaPicture> parts;
  std::stringstream sources(art.source);
  for (std::string source; std::getline(sources, source, '+');)
  {
    SRgbaPicture picture;
    if (!ReadPng((std::filesystem::path(root) / source).string(), picture, error))
      return false;
    Recolour(picture, recolour);
    parts.push_back(TrimPicture(picture));
  }
  if (parts.empty())
  {
    error = "a building picture is expected";
    return false;
  }
  const SRgbaPicture whole = WithThingsInFront(parts.front(), {parts.begin() + 1, parts.end()});
  out = FitPicture(whole, width, height);
  return true;
}

// Deals each race's pictures to its buildings in the order of the layers, starting over when the
// list runs out: with three pictures the fourth building gets the first again. A building's later
// layers take no further picture, and animated or base layers take none.
std::map<std::string, SCapitalArt> CapitalArtOfBuildings(const std::map<char, std::vector<SCapitalArt>>& art,
                                                         const std::vector<SCapitalLayer>& layers)
{
  std::map<std::string, SCapitalArt> out;
  std::map<char, size_t> taken;
  for (const SCapitalLayer& layer : layers)
  {
    if (layer.base || layer.animated || layer.building.empty() || out.count(layer.building) != 0)
      continue;
    const auto list = art.find(layer.race);
    if (list != art.end() && !list->second.empty())
      out[layer.building] = list->second[taken[layer.race]++ % list->second.size()];
  }
  return out;
}

// Catches both a picture listed twice and a list too short for its race, since the deal then wraps
// round. Only the part before the first plus counts, so "a.png+b.png" and "a.png+c.png" clash. Two
// races may share a picture here; the comparison of outlines looks across races.
bool CheckCapitalArt(const std::map<char, std::vector<SCapitalArt>>& art,
                     const std::vector<SCapitalLayer>& layers, std::string& error)
{
  const std::map<std::string, SCapitalArt> shown = CapitalArtOfBuildings(art, layers);
  std::map<std::pair<char, std::string>, std::string> owners;
  for (const SCapitalLayer& layer : layers)
  {
    const auto picture = shown.find(layer.building);
    if (picture == shown.end())
      continue;
    // Things set before a building make no other building of it.
    const std::string building = picture->second.source.substr(0, picture->second.source.find('+'));
    // When the key is already there, emplace keeps the first owner, which the message then names
    // beside the second building.
    const auto [owner, added] = owners.emplace(std::make_pair(layer.race, building), layer.building);
    if (!added && owner->second != layer.building)
    {
      error = std::string("buildings ") + owner->second + " and " + layer.building + " of race " +
              layer.race + " show one picture, " + building;
      return false;
    }
  }
  return true;
}

// Compares each pair once, across races as well. The percentage is cut, not rounded: an overlap of
// 0.957 reads as 95%.
std::vector<std::string> FindAlikeCapitalOutlines(const std::vector<SCapitalOutline>& shown)
{
  std::vector<std::string> findings;
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
    {
      const double overlap = OutlineOverlap(shown[i].outline, shown[j].outline);
      if (overlap < kCapitalOutlineAlike)
        continue;
      const bool oneRace = shown[i].race == shown[j].race;
      findings.push_back(std::string("buildings ") + shown[i].building + " and " + shown[j].building +
                         (oneRace ? std::string(" of race ") + shown[i].race + " show one outline"
                                  : std::string(" of races ") + shown[i].race + " and " + shown[j].race +
                                        " show one outline tinted twice") +
                         " (" + std::to_string(static_cast<int>(overlap * 100)) + "% alike)");
    }
  return findings;
}

// On failure out may already hold pictures: the outlines are compared only after all of them are
// made, so a caller must go by the result and not by what out contains.
bool PaintCapitals(CMasterPalette& palette, const std::string& artRoot,
                   const std::map<char, std::vector<SCapitalArt>>& art,
                   const std::vector<SCapitalLayer>& layers, std::vector<SNamedPicture>& out,
                   std::string& error)
{
  std::set<std::string> done;
  std::map<char, size_t> taken;
  const std::map<std::string, SCapitalArt> buildingArt = CapitalArtOfBuildings(art, layers);
  std::vector<SCapitalOutline> shown;
  for (const SCapitalLayer& layer : layers)
  {
    // Animated layers are clips of "capital.ff"; a picture two layers share
    // is made once.
    if (layer.animated || !done.insert(layer.image).second)
      continue;
    SRgbaPicture picture;
    if (layer.base)
    {
      int width = 0, height = 0;
      CapitalBaseSize(layers, layer.race, width, height);
      picture = PaintCapitalBackdrop(layer.race, width, height);
    }
    else
    {
      // Both edges belong to the rectangle: left 10 and right 10 make a width of 1.
      const int width = layer.right - layer.left + 1, height = layer.bottom - layer.top + 1;
      if (width <= 0 || height <= 0)
      {
        error = layer.image + ": an empty rectangle";
        return false;
      }
      // Counts every building picture of the race, imported ones too, so the glyph of a fallback
      // depends on its place among them all.
      const size_t index = taken[layer.race]++;
      const auto found = buildingArt.find(layer.building);
      // An empty artRoot means that no picture files are read; art drawn by code is still painted.
      // Fallback glyphs stay out of the outline check, as they repeat by design and would always
      // be found alike.
      if (found == buildingArt.end() || (artRoot.empty() && !IsDrawnCapitalArt(found->second)))
        picture = CapitalDrawnBuilding(layer.race, width, height, index);
      else if (!ImportCapitalBuilding(artRoot, found->second, width, height, picture, error))
        return false;
      else
        shown.push_back({layer.race, layer.building, OutlineOf(picture)});
    }
    out.push_back({layer.image, IndexWithPalette(picture, palette)});
  }
  const std::vector<std::string> alike = FindAlikeCapitalOutlines(shown);
  if (!alike.empty())
  {
    // All the findings are reported together, one on a line, so that a single run shows every
    // clash.
    error.clear();
    for (const std::string& finding : alike)
      error += (error.empty() ? "" : "\n") + finding;
    return false;
  }
  return true;
}
