/*
 * Paints the game's icons, each on a tinted plate, and hands them out indexed with one palette.
 * ReadIconRequests turns the item, spell and building tables into requests, and ReadIconArtList
 * reads which art an icon name uses. For each request Paint picks a package glyph, a building
 * picture, a drawn glyph or a PNG file, and passes the result to Add. On the way it keeps the
 * pictures of items, which ItemLookalikes compares, so that call belongs after the painting.
 * PaintFixed draws the city, wall and marker pictures that no request names.
 */
#include "Content/Art/IconPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/GameIconSet.h"
#include "Content/Art/IconGlyphs.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PictureLikeness.h"
#include "Content/Art/PictureNames.h"
#include "Content/Art/TileShapes.h"
#include "Content/Tables/CsvColumns.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace
{
using picturenames::kIconSide;
using tileshapes::Shade;

// The plate's gradient starts two pixels further out than this, so a strip of it stays visible
// around a picture that fills its room.
constexpr int kIconInset = 6;
// An imported picture is blown up at most this many times into its icon:
// the art's small item sprites (a ring of 10 pixels) turn into blocks.
constexpr int kIconMaxEnlargement = 2;

// The colour serves twice: at full strength for the glyph, and darkened as the tint of the plate
// behind it.
struct SIconPainterLook
{
  EGlyph glyph;
  SRgb colour;
};

// Item categories: armour, jewels, weapons, banners, potions (boosting,
// healing, reviving, lasting), scrolls, wands, valuables.
SIconPainterLook ItemLook(int category)
{
  // The table has one entry for each category from 1 to 11, and the clamp must change with it. A
  // category outside the range takes the nearest end: 0, which atoi gives for text that is no
  // number, shows the shield.
  static const SIconPainterLook looks[] = {
      {EGlyph::kShield, {176, 180, 190}}, {EGlyph::kRing, {236, 200, 60}}, {EGlyph::kSword, {200, 204, 214}},
      {EGlyph::kBanner, {200, 60, 50}},   {EGlyph::kDrop, {90, 170, 230}}, {EGlyph::kDrop, {214, 50, 50}},
      {EGlyph::kDrop, {240, 210, 90}},    {EGlyph::kDrop, {170, 90, 220}}, {EGlyph::kScroll, {226, 210, 170}},
      {EGlyph::kWand, {150, 110, 70}},    {EGlyph::kGem, {220, 60, 110}}};
  return looks[std::clamp(category, 1, 11) - 1];
}

// Spell categories: attack, lowering, healing, boosting, summoning, fog,
// sight, restored movement, invisibility.
SIconPainterLook SpellLook(int category)
{
  // Nine entries for categories 1 to 9, held in range by the clamp below as for items.
  static const SIconPainterLook looks[] = {
      {EGlyph::kFlame, {240, 120, 40}},  {EGlyph::kChain, {150, 120, 200}}, {EGlyph::kCross, {240, 230, 150}},
      {EGlyph::kShield, {90, 160, 240}}, {EGlyph::kHand, {220, 180, 120}},  {EGlyph::kCloud, {140, 140, 150}},
      {EGlyph::kEye, {120, 220, 230}},   {EGlyph::kBoot, {150, 200, 90}},   {EGlyph::kStar, {200, 200, 230}}};
  return looks[std::clamp(category, 1, 9) - 1];
}

// Building categories: guild, temple, magic, and the unit branches
// (fighters, archers, mages, support, special).
SIconPainterLook BuildingLook(int category, int branch)
{
  static const SIconPainterLook kinds[] = {
      {EGlyph::kHand, {200, 170, 110}}, {EGlyph::kCross, {240, 230, 170}}, {EGlyph::kStar, {150, 130, 240}}};
  static const SIconPainterLook branches[] = {{EGlyph::kSword, {200, 204, 214}},
                                              {EGlyph::kArrow, {150, 200, 90}},
                                              {EGlyph::kWand, {150, 130, 240}},
                                              {EGlyph::kCross, {240, 230, 170}},
                                              {EGlyph::kCrown, {236, 200, 60}}};
  // Only categories 1 to 3 have a look of their own; any other number is judged by its branch,
  // clamped to 1 to 5.
  if (category >= 1 && category <= 3)
    return kinds[category - 1];
  return branches[std::clamp(branch, 1, 5) - 1];
}

SRgbaPicture IconPlate(const SRgb& tint)
{
  SRgbaPicture p = MakePicture(kIconSide, kIconSide);
  drawkit::Bevel(p, 0, 0, kIconSide, kIconSide, SRgb{118, 96, 62}, 3, false);
  drawkit::Gradient(p, kIconInset - 2, kIconInset - 2, kIconSide - kIconInset + 2, kIconSide - kIconInset + 2,
                    Shade(tint, 0.45), Shade(tint, 0.18));
  return p;
}

// IconPips along the bottom of the plate for a level.
void IconPips(SRgbaPicture& p, int level)
{
  // Pips start 7 pixels apart, the first at x = 8 and the sixth at 43; levels above six show six
  // too. Level 0, which item requests carry, shows none.
  for (int i = 0; i < level && i < 6; ++i)
    drawkit::FillRect(p, 8 + i * 7, kIconSide - 10, 13 + i * 7, kIconSide - 6, SRgb{240, 220, 120});
}

SRgbaPicture DrawnIcon(const SIconPainterLook& look, int level)
{
  SRgbaPicture p = IconPlate(look.colour);
  DrawGlyph(p, look.glyph, 12, 10, kIconSide - 24, look.colour);
  IconPips(p, level);
  return p;
}
}

SRgbaPicture FramedIcon(const SRgbaPicture& inside, const SRgb& plate)
{
  SRgbaPicture p = IconPlate(plate);
  const int room = kIconSide - 2 * kIconInset;
  const SRgbaPicture trimmed = TrimPicture(inside);
  // A picture without drawn pixels leaves the bare plate, and the divisions below are not reached
  // with a width of zero.
  if (trimmed.width > 0)
  {
    // The fitted picture stands on the bottom of its square: lift it by
    // half the room above it so that it sits in the middle.
    const double scale =
        std::min(static_cast<double>(room) / trimmed.width, static_cast<double>(room) / trimmed.height);
    // In a room of 40, a picture of 40 x 20 has the scale 1 and 20 free rows above it, so it is
    // lifted by 10.
    const int above = room - static_cast<int>(trimmed.height * scale);
    OverlayPicture(p, FitPicture(trimmed, room, room), kIconInset, kIconInset - above / 2);
  }
  return p;
}

bool PackageGlyph(const CGameIconSet& iconSet, const std::string& name, const SRgb& colour, int side,
                  SRgbaPicture& glyph, std::string& error)
{
  std::vector<drawkit::SPolygon> outlines;
  if (!iconSet.Outlines(name, outlines, error))
    return false;
  // The shift by one and the canvas two pixels larger than the side leave a free border all round,
  // where the rim added by Outlined finds its place.
  for (drawkit::SPolygon& outline : outlines)
    outline = drawkit::Placed(outline, 1, 1, side);
  SRgbaPicture filled = MakePicture(side + 2, side + 2);
  drawkit::FillPolygons(filled, outlines, colour);
  glyph = drawkit::Outlined(filled, Shade(colour, 0.2));
  return true;
}

bool ReadIconArtList(const std::string& path, std::map<std::string, std::string>& sources, std::string& error)
{
  SCsvColumns table;
  if (!ReadCsvColumns(path, {"NAME", "SOURCE"}, table, error))
    return false;
  for (size_t i = 1; i < table.records.size(); ++i)
  {
    const std::string name = table.Get(i, 0);
    // The order of the tests matters: emplace comes last, so an empty or overlong name is never
    // stored, and its false result reveals a name listed twice.
    if (name.empty() || name.size() > 8 || !sources.emplace(name, table.Get(i, 1)).second)
    {
      error = path + ":" + std::to_string(table.records[i].line) + ": \"" + name +
              "\" is no icon name (1 to 8 characters, once)";
      return false;
    }
  }
  return true;
}

// Appends to `requests` without clearing it. After a failure, the requests of the tables already
// read are still in it.
bool ReadIconRequests(const std::string& items, const std::string& spells, const std::string& buildings,
                      std::vector<SIconRequest>& requests, std::string& error)
{
  SCsvColumns table;
  if (!ReadCsvColumns(items, {"IMAGE_ID", "ITEM_CAT"}, table, error))
    return false;
  for (size_t i = 1; i < table.records.size(); ++i)
    requests.push_back({table.Get(i, 0), "item", std::atoi(table.Get(i, 1).c_str()), 0, table.Get(i, 0)});
  // Forms an icon name from the prefix and the id's last four characters: "AB0042" with "SPL"
  // gives "SPL0042". A shorter id is used whole.
  auto numbered = [](const std::string& prefix, const std::string& id)
  { return prefix + (id.size() >= 4 ? id.substr(id.size() - 4) : id); };
  if (!ReadCsvColumns(spells, {"SPELL_ID", "CATEGORY", "LEVEL"}, table, error))
    return false;
  for (size_t i = 1; i < table.records.size(); ++i)
    requests.push_back({numbered("SPL", table.Get(i, 0)), "spell", std::atoi(table.Get(i, 1).c_str()),
                        std::atoi(table.Get(i, 2).c_str()), table.Get(i, 0)});
  if (!ReadCsvColumns(buildings, {"BUILD_ID", "CATEGORY", "LEVEL", "BRANCH"}, table, error))
    return false;
  for (size_t i = 1; i < table.records.size(); ++i)
  {
    const int category = std::atoi(table.Get(i, 1).c_str());
    // Unit buildings tell their branch by the category's place.
    const int branch = std::atoi(table.Get(i, 3).c_str());
    // Folds category and branch into one number, which Paint takes apart again: category 4 with
    // branch 2 is stored as 5, and 5 - 3 gives back branch 2.
    requests.push_back({numbered("BLD", table.Get(i, 0)), "building", category == 4 ? 3 + branch : category,
                        std::atoi(table.Get(i, 2).c_str()), table.Get(i, 0)});
  }
  return true;
}

// Either source of art may be absent. Without an icon set, package names fall through to the other
// ways of painting; with an empty art root no picture file is read.
CIconPainter::CIconPainter(CMasterPalette& palette, std::string artRoot, const CGameIconSet* iconSet,
                           std::map<std::string, std::string> sources)
    : m_palette(palette), m_artRoot(std::move(artRoot)), m_iconSet(iconSet), m_sources(std::move(sources))
{
}

void CIconPainter::Add(const std::string& name, const SRgbaPicture& picture, std::vector<SNamedPicture>& out)
{
  out.push_back({name, IndexWithPalette(picture, m_palette)});
}

// The ways are tried in a fixed order: package glyph, building picture, drawn glyph, PNG file. A
// picture that was chosen but cannot be read or parsed is an error and is not replaced by a drawn
// glyph.
bool CIconPainter::Paint(const SIconRequest& request, std::vector<SNamedPicture>& out, std::string& error)
{
  SIconPainterLook look = ItemLook(request.category);
  if (request.kind == "spell")
    look = SpellLook(request.category);
  else if (request.kind == "building")
    look = request.category <= 3 ? BuildingLook(request.category, 0) : BuildingLook(4, request.category - 3);
  const auto source = m_sources.find(request.name);
  const std::string from = source == m_sources.end() ? std::string() : source->second;
  const std::string prefix = kGameIconPrefix;
  // rfind from position 0 can match only at the very start, which makes it a test for the prefix.
  if (from.rfind(prefix, 0) == 0 && m_iconSet != nullptr)
  {
    SRgbaPicture glyph;
    // PackageGlyph adds a border of one pixel on each side, so two are taken off here to keep the
    // glyph within the icon's room.
    if (!PackageGlyph(*m_iconSet, from.substr(prefix.size()), look.colour, kIconSide - 2 * kIconInset - 2,
                      glyph, error))
      return false;
    SRgbaPicture icon = IconPlate(look.colour);
    OverlayPicture(icon, glyph, kIconInset - 1, kIconInset - 1);
    IconPips(icon, request.level);
    Add(request.name, icon, out);
    // The bare glyph is kept, not the finished icon: plate and pips would make different items
    // look more alike.
    KeepItemPicture(request, glyph);
    return true;
  }
  // Looked up by the full id, since the icon's name holds just its last four characters.
  const auto building = m_buildingArt.find(request.id);
  if (!m_artRoot.empty() && request.kind == "building" && building != m_buildingArt.end())
  {
    SRgbaPicture picture;
    if (!ImportCapitalBuilding(m_artRoot, building->second, kIconSide, kIconSide, picture, error))
      return false;
    SRgbaPicture icon = FramedIcon(picture, look.colour);
    IconPips(icon, request.level);
    Add(request.name, icon, out);
    return true;
  }
  // The last test catches a package name when no icon set was given; without it the name would be
  // taken for a file path below.
  if (m_artRoot.empty() || from.empty() || from.rfind(prefix, 0) == 0)
  {
    Add(request.name, DrawnIcon(look, request.level), out);
    return true;
  }
  SRgbaPicture picture;
  if (!ReadPng((std::filesystem::path(m_artRoot) / source->second).string(), picture, error))
    return false;
  const SRgbaPicture trimmed = TrimPicture(picture);
  const int room = kIconSide - 2 * kIconInset;
  // Refused only if both sides are too small. In a room of 40, a sprite of 10 x 10 fails, as 20 is
  // less than 40, while 30 x 5 passes by its longer side.
  if (trimmed.width * kIconMaxEnlargement < room && trimmed.height * kIconMaxEnlargement < room)
  {
    // The smallest size named in the message is rounded up: a room of 41 asks for 21 pixels.
    error = source->second + " draws " + std::to_string(trimmed.width) + " x " +
            std::to_string(trimmed.height) + " pixels: blown up into the icon's " + std::to_string(room) +
            " it would show blocks (name a picture " + "of at least " +
            std::to_string((room + kIconMaxEnlargement - 1) / kIconMaxEnlargement) +
            " pixels, or an icon of the icon package)";
    return false;
  }
  SRgbaPicture icon = FramedIcon(picture, look.colour);
  IconPips(icon, request.level);
  Add(request.name, icon, out);
  KeepItemPicture(request, trimmed);
  return true;
}

void CIconPainter::KeepItemPicture(const SIconRequest& request, const SRgbaPicture& picture)
{
  if (request.kind == "item")
    m_items.push_back({request.name, picture});
}

// Covers the items painted so far. Those that got a drawn glyph are not among them: without a
// level, such icons are identical within a category.
std::vector<std::string> CIconPainter::ItemLookalikes() const
{
  return FindLookalikes(m_items, {}, true, ELikenessColours::kCount);
}

void CIconPainter::PaintFixed(std::vector<SNamedPicture>& out)
{
  using namespace picturenames;
  const SRgb stone{170, 164, 150};
  for (char race : kRaceLetters)
  {
    const SRgb colour = RaceColour(RaceIndexOfLetter(race));
    SRgbaPicture icon = IconPlate(colour);
    // Tower first, banner second: the later glyph lies on top where they overlap.
    DrawGlyph(icon, EGlyph::kTower, 10, 8, kIconSide - 20, stone);
    DrawGlyph(icon, EGlyph::kBanner, 26, 10, 18, colour);
    Add(CityIconOfRace(race), icon, out);
  }
  for (int level = 1; level <= kTownLevels; ++level)
  {
    SRgbaPicture icon = IconPlate(SRgb{150, 130, 90});
    const double side = 14 + level * 2;
    // Three houses to a row, 14 pixels apart, with the next row 16 higher. At level 5 the fifth
    // house stands at x = 8 + 14 = 22 and y = 30 - 16 - 5 = 9. Higher levels also draw larger
    // houses.
    for (int house = 0; house < level; ++house)
      DrawGlyph(icon, EGlyph::kHouse, 8 + (house % 3) * 14, 30 - (house / 3) * 16 - level, side,
                SRgb{210, 190, 150});
    IconPips(icon, level);
    Add(CityIconOfLevel(level), icon, out);
  }
  for (int wall = 1; wall <= kWallCount; ++wall)
  {
    SRgbaPicture icon = IconPlate(stone);
    // Each better wall stands 3 pixels higher and is shaded lighter: wall 1 uses 0.76, wall 2 uses
    // 0.82.
    DrawGlyph(icon, EGlyph::kWall, 8, 14 + (kWallCount - wall) * 3, kIconSide - 16,
              Shade(stone, 0.7 + 0.06 * wall));
    IconPips(icon, wall);
    Add(WallIconName(wall), icon, out);
  }
  SRgbaPicture capital = IconPlate(stone);
  DrawGlyph(capital, EGlyph::kWall, 6, 14, kIconSide - 12, stone);
  DrawGlyph(capital, EGlyph::kTower, 20, 6, 22, Shade(stone, 1.1));
  Add(kCapitalWall, capital, out);
  // Unlike the icons, the marker has no plate; its glyph keeps a margin of one pixel.
  SRgbaPicture marker = MakePicture(kMarkerSide, kMarkerSide);
  DrawGlyph(marker, EGlyph::kCheck, 1, 1, kMarkerSide - 2, SRgb{240, 220, 90});
  Add(kSpellMarker, marker, out);
}
