#include "Content/Art/SymbolPainter.h"

#include "Content/Art/ArtColours.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/DrawKit.h"
#include "Content/Art/IconGlyphs.h"
#include "Content/Art/IconPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PictureNames.h"
#include "Content/Art/SceneryKit.h"
#include "Content/Art/TileShapes.h"
#include "Content/Tables/CsvColumns.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace
{
using namespace picturenames;
using tileshapes::Shade;

const SRgb kSymbolGold{236, 200, 60};
const SRgb kSymbolStone{170, 164, 150};
const SRgb kSymbolWood{118, 96, 62};

// What each race's logo carries on its shield.
EGlyph LogoGlyph(char race)
{
  switch (race)
  {
  case 'H':
    return EGlyph::kSun;
  case 'D':
    return EGlyph::kHammer;
  case 'E':
    return EGlyph::kFlame;
  default:
    return EGlyph::kSkull;
  }
}

// The glyph each cursor shows: pointers where the hot spot is the top left
// corner, the hourglass while waiting, and the map's orders otherwise.
EGlyph CursorGlyph(int index)
{
  static const EGlyph orders[] = {EGlyph::kBoot,   EGlyph::kSword, EGlyph::kHand,   EGlyph::kEye,
                                  EGlyph::kWand,   EGlyph::kCross, EGlyph::kBanner, EGlyph::kTower,
                                  EGlyph::kScroll, EGlyph::kStar,  EGlyph::kChain,  EGlyph::kGem};
  const SCursor& cursor = Cursor(index);
  if (cursor.x <= 1 && cursor.y <= 1)
    return EGlyph::kArrow;
  if (index == 1)
    return EGlyph::kHourglass;
  return orders[index % (sizeof orders / sizeof orders[0])];
}

SRgbaPicture CursorPicture(int index)
{
  const SCursor& cursor = Cursor(index);
  SRgbaPicture p = MakePicture(kCursorSide, kCursorSide);
  const EGlyph glyph = CursorGlyph(index);
  if (glyph == EGlyph::kArrow)
  {
    DrawGlyph(p, glyph, 1, 1, 30, index == 0 ? kSymbolGold : SRgb{230, 230, 220});
    return p;
  }
  // A ring around the hot spot with the order's glyph beside it.
  std::vector<drawkit::SPolygon> ring = {drawkit::Ellipse(cursor.x + 0.5, cursor.y + 0.5, 7, 7)};
  drawkit::SPolygon hole = drawkit::Ellipse(cursor.x + 0.5, cursor.y + 0.5, 4.5, 4.5);
  ring.push_back(drawkit::SPolygon(hole.rbegin(), hole.rend()));
  drawkit::FillWithRim(p, ring, kSymbolGold, Shade(kSymbolGold, 0.25), 1);
  const double side = 18;
  const double x = std::clamp(cursor.x + 4.0, 0.0, kCursorSide - side);
  const double y = std::clamp(cursor.y - side - 2.0, 0.0, kCursorSide - side);
  DrawGlyph(p, glyph, x, y, side, SRgb{230, 230, 220});
  return p;
}

SRgbaPicture SymbolFrame(const SFrame& frame)
{
  const int width = frame.innerWidth + 2 * kFrameBorder;
  const int height = frame.innerHeight + 2 * kFrameBorder;
  SRgbaPicture p = MakePicture(width, height);
  drawkit::Bevel(p, 0, 0, width, height, kSymbolWood, 2, false);
  drawkit::Bevel(p, kFrameBorder - 2, kFrameBorder - 2, width - kFrameBorder + 2, height - kFrameBorder + 2,
                 SRgb{40, 34, 28}, 2, true);
  return p;
}

SRgbaPicture DrawnAbilityIcon(int ability)
{
  static const EGlyph glyphs[] = {EGlyph::kScroll, EGlyph::kSword, EGlyph::kBanner,
                                  EGlyph::kWand,   EGlyph::kBoot,  EGlyph::kRing};
  SRgbaPicture p = MakePicture(kAbilitySide, kAbilitySide);
  drawkit::Bevel(p, 0, 0, kAbilitySide, kAbilitySide, kSymbolWood, 1, false);
  DrawGlyph(p, glyphs[(ability - 1) % 6], 2, 2, kAbilitySide - 4, kSymbolGold);
  return p;
}

// The ability icon on its small plate, its glyph from the icon package or
// drawn.
bool AbilityIcon(int ability, const CGameIconSet* iconSet, const std::map<std::string, std::string>& sources,
                 SRgbaPicture& icon, std::string& error)
{
  const auto source = sources.find(AbilityIconName(ability));
  const std::string prefix = kGameIconPrefix;
  if (iconSet == nullptr || source == sources.end() || source->second.rfind(prefix, 0) != 0)
  {
    icon = DrawnAbilityIcon(ability);
    return true;
  }
  SRgbaPicture glyph;
  if (!PackageGlyph(*iconSet, source->second.substr(prefix.size()), kSymbolGold, kAbilitySide - 2, glyph,
                    error))
    return false;
  icon = MakePicture(kAbilitySide, kAbilitySide);
  drawkit::Bevel(icon, 0, 0, kAbilitySide, kAbilitySide, kSymbolWood, 1, false);
  OverlayPicture(icon, glyph, 0, 0);
  return true;
}

// Each race's sky and land behind its towns.
SRgb SymbolSky(char race)
{
  return race == 'E' ? SRgb{150, 80, 50} : race == 'U' ? SRgb{70, 66, 100} : SRgb{110, 160, 215};
}

int SymbolLand(char race)
{
  return race == 'E'   ? kRampHereticLands
         : race == 'U' ? kRampUndeadLands
         : race == 'D' ? kRampDwarfLands
                       : kRampHumanLands;
}

// A view of sky and ground with houses: the town of a level, a captured
// village, the setting of a noble action.
SRgbaPicture SymbolScene(int width, int height, int houses, const SRgb& roofs, const SRgb& sky,
                         const SRgb& ground = ArtRamp(kRampNeutralLands).At(0.55))
{
  SRgbaPicture p = MakePicture(width, height);
  const int horizon = height * 11 / 20;
  drawkit::Gradient(p, 0, 0, width, horizon, Shade(sky, 0.8), Shade(sky, 1.15));
  drawkit::Gradient(p, 0, horizon, width, height, Shade(ground, 1.1), Shade(ground, 0.6));
  drawkit::FillPolygon(
      p, {{0.0, horizon + 0.0}, {width * 0.3, horizon - height * 0.12}, {width * 0.55, horizon + 0.0}},
      Shade(ground, 0.8));
  const double side = std::min(width, height) / (2.0 + houses * 0.35);
  for (int i = 0; i < houses; ++i)
  {
    const double x = width * (0.08 + 0.84 * ((i * 37) % 100) / 100.0) - side / 2;
    const double y = horizon - side * 0.6 + (i % 3) * side * 0.35;
    drawkit::FillRect(p, static_cast<int>(x + side * 0.2), static_cast<int>(y + side * 0.45),
                      static_cast<int>(x + side * 0.8), static_cast<int>(y + side * 0.95),
                      SRgb{214, 196, 160});
    DrawGlyph(p, EGlyph::kHouse, x, y, side, roofs);
  }
  return p;
}

// The land behind a race's town: its sky, what stands on its horizon (the
// same as on its battle field) and its ground, where the houses stand.
SRgbaPicture SymbolTownView(char race)
{
  SRgbaPicture p = MakePicture(kTownWidth, kTownHeight);
  const int horizon = kTownHeight * 11 / 20;
  const SRgb sky = SymbolSky(race);
  drawkit::Gradient(p, 0, 0, kTownWidth, horizon + 6, Shade(sky, 0.7), Shade(sky, 1.2));
  scenery::LandHorizon(p, race, horizon, 300u + static_cast<uint32_t>(race));
  const SColourRamp& land = ArtRamp(SymbolLand(race));
  scenery::GrainedGradient(p, 0, horizon + 4, kTownWidth, kTownHeight, land.At(0.55), land.At(0.3), 0.12, 4,
                           310u + static_cast<uint32_t>(race));
  return p;
}

// The houses of a race's buildings set on the scene's ground in rows, the
// back rows smaller; false with the reason when a picture does not read.
bool SymbolHouses(SRgbaPicture& p, const SSymbolNames& names, char race, int count, std::string& error)
{
  const auto list = names.buildings.find(race);
  if (names.artRoot.empty() || list == names.buildings.end() || list->second.empty())
    return true;
  const int horizon = p.height * 11 / 20;
  const int perRow = std::max(2, (count + 1) / 2);
  for (int i = 0; i < count; ++i)
  {
    const int row = i / perRow, column = i % perRow;
    const int rows = (count + perRow - 1) / perRow;
    const double scale = 0.75 + 0.25 * row / std::max(1, rows - 1);
    // Never much larger than the pictures are drawn.
    const int width = static_cast<int>(std::min(p.width / (perRow + 0.5) * 1.3, 100.0) * scale);
    const int height = static_cast<int>(width * 0.8);
    SRgbaPicture house;
    if (!ImportCapitalBuilding(names.artRoot, list->second[static_cast<size_t>(i) % list->second.size()],
                               width, height, house, error))
      return false;
    const double x = (column + 0.5 + (row % 2) * 0.35) * p.width / (perRow + 0.35) - width / 2.0;
    const double foot = horizon + (p.height - horizon) * (0.35 + 0.5 * row / std::max(1, rows));
    OverlayPicture(p, house, static_cast<int>(x), static_cast<int>(foot) - height);
  }
  return true;
}

SRgbaPicture SymbolTown(char race, int level)
{
  const SRgb colour = RaceColour(RaceIndexOfLetter(race));
  SRgbaPicture p =
      SymbolScene(kTownWidth, kTownHeight, 2 + level * 2, Shade(colour, 0.9), SRgb{120, 160, 210});
  if (level == kTownLevels)
    DrawGlyph(p, EGlyph::kTower, kTownWidth * 0.4, kTownHeight * 0.12, kTownHeight * 0.4, kSymbolStone);
  return p;
}

// A noble action's result: the noble at work, imported where the icon list
// names a portrait for the picture, standing before a village at dusk, with
// the action's sign small in the corner; without a portrait the sign fills
// the scene.
bool NobleScene(int index, const std::string& name, const std::string& artRoot,
                const std::map<std::string, std::string>& sources, SRgbaPicture& p, std::string& error)
{
  static const EGlyph glyphs[] = {EGlyph::kEye,   EGlyph::kHand, EGlyph::kScroll, EGlyph::kSkull,
                                  EGlyph::kChain, EGlyph::kGem,  EGlyph::kFlame,  EGlyph::kBanner};
  const EGlyph glyph = glyphs[index % 8];
  p = SymbolScene(kSceneWidth, kSceneHeight, 3, SRgb{110, 90, 80}, SRgb{40, 44, 80});
  const auto source = sources.find(name);
  if (artRoot.empty() || source == sources.end() || source->second.empty())
  {
    DrawGlyph(p, glyph, 25, 30, 60, kSymbolGold);
    return true;
  }
  SRgbaPicture portrait;
  if (!ReadPng((std::filesystem::path(artRoot) / source->second).string(), portrait, error))
    return false;
  OverlayPicture(p, FitPicture(TrimPicture(portrait), kSceneWidth, kSceneHeight - 8), 0, 8);
  DrawGlyph(p, glyph, 3, 3, 22, kSymbolGold);
  return true;
}
}

namespace
{
// An empty equipment place: the sign of what belongs there, dim, on nothing.
SRgbaPicture EmptyPlace(EGlyph glyph)
{
  SRgbaPicture p = MakePicture(kIconSide, kIconSide);
  DrawGlyph(p, glyph, kIconSide * 0.2, kIconSide * 0.2, kIconSide * 0.6, Shade(kSymbolStone, 0.6));
  return p;
}

// A noble caught at work: chains before a village at night.
SRgbaPicture NobleFailureScene()
{
  SRgbaPicture p = SymbolScene(kSceneWidth, kSceneHeight, 3, SRgb{80, 60, 60}, SRgb{20, 18, 40});
  DrawGlyph(p, EGlyph::kChain, 20, 30, 70, SRgb{200, 60, 50});
  return p;
}
}

SRgbaPicture RaceLogoPicture(char race, int side)
{
  SRgbaPicture p = MakePicture(side, side);
  const SRgb colour = RaceColour(RaceIndexOfLetter(race));
  // The sign keeps the proportions it has on the small logo.
  const int margin = std::max(side / 28, 1);
  DrawGlyph(p, EGlyph::kShield, margin, margin, side - 2 * margin, colour);
  DrawGlyph(p, LogoGlyph(race), side * 8 / 28, side * 7 / 28, side - side * 16 / 28, kSymbolGold);
  return p;
}

// One frame of the waiting screen's emblem: a gold medallion bearing a
// star, turning about its upright axis; the frames make half a turn, after
// which the medallion looks as at the start, so that they loop.
SRgbaPicture WaitFrame(int frame)
{
  const int side = kWaitSide;
  SRgbaPicture p = MakePicture(side, side);
  const double turn = std::cos(3.14159265358979323846 * frame / kWaitFrames);
  const double cx = side / 2.0, cy = side / 2.0, r = side * 0.44;
  const double squash = std::max(0.12, std::fabs(turn));
  drawkit::FillPolygon(p, drawkit::Ellipse(cx, cy, r * squash + 1.5, r + 1.5), Shade(kSymbolGold, 0.35));
  drawkit::FillPolygon(p, drawkit::Ellipse(cx, cy, r * squash, r), Shade(kSymbolGold, 0.55 + 0.45 * squash));
  drawkit::FillPolygon(p, drawkit::Ellipse(cx, cy, r * squash * 0.82, r * 0.82), kSymbolGold);
  drawkit::SPolygon star = drawkit::Star(0, 0, r * 0.62, r * 0.26, 5);
  for (drawkit::SPoint& point : star)
    point = {cx + point.x * squash, cy + point.y};
  drawkit::FillPolygon(p, star, Shade(kSymbolGold, 0.5));
  return p;
}

bool ReadSymbolNames(const std::string& villages, const std::string& nobleActions, SSymbolNames& names,
                     std::string& error)
{
  SCsvColumns table;
  if (!ReadCsvColumns(villages, {"IMGID"}, table, error))
    return false;
  for (size_t i = 1; i < table.records.size(); ++i)
    names.villages.push_back(table.Get(i, 0));
  if (!ReadCsvColumns(nobleActions, {"IMGID"}, table, error))
    return false;
  for (size_t i = 1; i < table.records.size(); ++i)
    names.nobleActions.push_back(table.Get(i, 0));
  return true;
}

bool PaintSymbols(CMasterPalette& palette, const SSymbolNames& names, const CGameIconSet* iconSet,
                  const std::map<std::string, std::string>& iconSources, std::vector<SNamedPicture>& out,
                  std::string& error)
{
  const auto add = [&](const std::string& name, const SRgbaPicture& picture) {
    out.push_back({name, IndexWithPalette(picture, palette)});
  };
  for (int index = 0; index < kCursorCount; ++index)
    add(Cursor(index).name, CursorPicture(index));
  const bool imported = !names.artRoot.empty();
  for (char race : kRaceLetters)
  {
    add(RaceLogoName(race), RaceLogoPicture(race));
    for (int level = 1; level <= kTownLevels; ++level)
    {
      // Imported towns show the race's buildings, more for each level.
      SRgbaPicture town = imported ? SymbolTownView(race) : SymbolTown(race, level);
      if (!SymbolHouses(town, names, race, 1 + level * 2, error))
        return false;
      add(TownImageName(race, level), town);
    }
  }
  for (const SFrame& frame : Frames())
    add(frame.name, SymbolFrame(frame));
  for (int ability = 1; ability <= kAbilityIcons; ++ability)
  {
    SRgbaPicture icon;
    if (!AbilityIcon(ability, iconSet, iconSources, icon, error))
      return false;
    add(AbilityIconName(ability), icon);
  }
  for (int frame = 0; frame < kWaitFrames; ++frame)
    add(WaitFrameName(frame), WaitFrame(frame));
  for (size_t i = 0; i < names.villages.size(); ++i)
  {
    const int houses = 2 + static_cast<int>(i);
    SRgbaPicture village =
        SymbolScene(kSceneWidth, kSceneHeight, imported ? 0 : houses, SRgb{170, 70, 50}, SRgb{120, 160, 210});
    if (!SymbolHouses(village, names, 'H', std::min(houses, 4), error))
      return false;
    add(names.villages[i], village);
  }
  for (size_t i = 0; i < names.nobleActions.size(); ++i)
  {
    SRgbaPicture scene;
    if (!NobleScene(static_cast<int>(i), names.nobleActions[i], names.artRoot, iconSources, scene, error))
      return false;
    add(names.nobleActions[i], scene);
  }
  add(kNobleFailure, NobleFailureScene());
  add(kEmptyArmourPlace, EmptyPlace(EGlyph::kShield));
  add(kEmptyWeaponPlace, EmptyPlace(EGlyph::kHand));
  return true;
}
