// artbuild: the game's pictures, drawn by our painters and imported from the
// art packages, in the one master palette.
//
//   artbuild palette <out.pal> <art-root> <Units.csv> <Lords.csv> <GUnits.csv>
//       makes the master palette (kept in Content/Pictures; rerun only to
//       change it) from the terrain ramps and the imported art;
//   artbuild cycling <palette.pal> <out palanim.dat>
//       the palette-cycling definitions for the palette's cycled entries;
//   artbuild terrain <palette.pal> <GTileDbi.csv> <out terrain.dbi>
//       every tile that the tile variations list;
//   artbuild units <palette.pal> <art-root | -> <icons.json | -> <Units.csv> <Lords.csv> <GUnits.csv>
//                  <ImgData folder> <out unit.dbi> <out kelmora.dbi> <out iso.dbi> [frames folder]
//       faces, lord portraits, stack figures with shadows and the battle
//       frames; "-" draws placeholders instead of importing; the map's fog
//       tiles and the drawn stand-ins of the map objects join the figures
//       in iso.dbi (the landmarks as large as GLmark.csv beside GUnits.csv
//       makes them), replaced where MapObjects.csv beside Units.csv imports
//       them; the cursors, race logos, frames, ability icons, towns
//       and the pictures that ILib.csv and IACTION.csv of the ImgData
//       folder name join the lord portraits in kelmora.dbi (the ability
//       icons from the icon package where Icons.csv beside Units.csv
//       names them; the towns and captured villages built of the
//       buildings of Capitals.csv beside Units.csv);
//   artbuild icons <palette.pal> <art-root | -> <icons.json | -> <Icons.csv> <Capitals.csv> <capital.dat>
//                  <GItem.csv> <GSpells.csv> <GBuild.csv> <out icons.dbi>
//       the icons of items, spells and buildings, the city icons, walls and
//       the research marker (a building shows its capital picture); "-" draws the pictures of the art
//       packages or of the icon package instead of importing them;
//   artbuild capital <palette.pal> <art-root | -> <Capitals.csv> <capital.dat> <out capital.dbi>
//       the capitals' bases and the still building layers that capital.dat
//       defines;
//   artbuild palmap <palette.pal> <out palmap.dbi>
//       the minimap's land patterns, unexplored picture and marks;
//   artbuild battle <palette.pal> <out battle.dbi>
//       the combat backgrounds, foregrounds and slot marks of the battle screen;
//   artbuild mock <terrain.dbi> <iso.dbi> <GTileDbi.csv> <Units.csv> <GUnits.csv> <out folder>
//       a 640x480 view of each land with figures and one with the map
//       objects, for review.
#include "Content/Art/ArtDatabase.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/BattlePainter.h"
#include "Content/Art/CapitalPainter.h"
#include "Content/Art/GameIconSet.h"
#include "Content/Art/IconPainter.h"
#include "Content/Art/LordPortraitRules.h"
#include "Content/Art/MapMock.h"
#include "Content/Art/MapObjectImport.h"
#include "Content/Art/MapObjectPainter.h"
#include "Content/Art/MapSceneryPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PaletteFile.h"
#include "Content/Art/SymbolPainter.h"
#include "Content/Art/TerrainPainter.h"
#include "Content/Art/UnitArtList.h"
#include "Content/Art/UnitPainter.h"
#include "Engine/Images/ImageDb.h"
#include "Scenario/Map/NeighbourTiles.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace
{
constexpr int kTileClasses = 82;

int TileOfMask(uint8_t mask)
{
  return LookupNeighbourTile(mask);
}

int Fail(const std::string& error)
{
  std::fprintf(stderr, "artbuild: %s\n", error.c_str());
  return 1;
}

bool ReadLists(const std::string& unitsPath, const std::string& gamePath, std::vector<SUnitArt>& rows,
               std::map<std::string, char>& races, std::vector<SGameUnit>& units, std::string& error)
{
  // The units' names lie in the text table beside the unit table.
  const std::string namesPath = (fs::path(gamePath).parent_path() / "TGlobal" / "10-units.csv").string();
  if (!ReadUnitArtList(unitsPath, rows, error) || !ReadGameUnits(gamePath, units, error) ||
      !ReadUnitNames(namesPath, units, error))
  {
    return false;
  }
  if (!CheckUnitArtList(rows, units, error))
  {
    error = unitsPath + ": " + error;
    return false;
  }
  for (const SGameUnit& unit : units)
  {
    races[unit.unitId] = RaceLetterOf(unit.raceId);
  }
  return true;
}

int MakePalette(char** argv)
{
  std::string error;
  std::vector<SUnitArt> rows;
  std::vector<SLordArt> lords;
  std::vector<SGameUnit> units;
  std::map<std::string, char> races;
  if (!ReadLists(argv[3], argv[5], rows, races, units, error) || !ReadLordArtList(argv[4], lords, error))
  {
    return Fail(error);
  }
  const fs::path root = argv[2];
  std::vector<SRgbaPicture> samples;
  auto add = [&](const std::string& relative, char race, const std::string& recolour, int side)
  {
    SRgbaPicture picture;
    if (relative.empty() || !ReadPng((root / relative).string(), picture, error))
    {
      return;
    }
    RecolourTeam(picture, RaceColour(RaceIndexOf(race)));
    ERecolour kind = ERecolour::kNone;
    if (ParseRecolour(recolour, kind))
    {
      Recolour(picture, kind);
    }
    const SRgbaPicture trimmed = TrimPicture(picture);
    samples.push_back(ScalePicture(trimmed, side, side * trimmed.height / std::max(1, trimmed.width)));
  };
  for (const SUnitArt& row : rows)
  {
    add(row.sprite, races[row.unitId], row.recolour, 40);
    add(row.portrait, races[row.unitId], row.recolour, 60);
  }
  for (const SLordArt& lord : lords)
  {
    add(lord.portrait, lord.face[1], lord.recolour, 100);
  }
  uint8_t screen[1024];
  MakeMasterPalette(samples, screen);
  if (!WritePaletteFile(argv[1], screen, error))
  {
    return Fail(error);
  }
  return 0;
}

int MakeCycling(char** argv)
{
  CMasterPalette palette;
  std::string error;
  if (!palette.Load(argv[1], error))
  {
    return Fail(error);
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << MakeCyclingDefinitions(palette.Screen());
  if (!out)
  {
    return Fail(std::string(argv[2]) + ": cannot write");
  }
  return 0;
}

int MakeTerrain(char** argv)
{
  CMasterPalette palette;
  std::string error;
  std::vector<STileKey> keys;
  if (!palette.Load(argv[1], error) || !ReadTileKeys(argv[2], keys, error))
  {
    return Fail(error);
  }
  CTerrainPainter painter(palette, CanonicalMasks(TileOfMask, kTileClasses));
  std::vector<SNamedPicture> pictures;
  for (const STileKey& key : keys)
  {
    for (int variant = 0; variant < key.quantity; ++variant)
    {
      SNamedPicture picture;
      picture.name = TileImageName(key.terrain, key.ground, key.tile, variant);
      if (!painter.Paint(key.terrain, key.ground, key.tile, variant, picture.picture, error))
      {
        return Fail(picture.name + ": " + error);
      }
      pictures.push_back(std::move(picture));
    }
  }
  if (!WriteArtDatabase(argv[3], pictures, palette.Screen(), error))
  {
    return Fail(error);
  }
  return 0;
}

int MakeUnits(int argc, char** argv, const std::string& iconSetPath)
{
  CMasterPalette palette;
  std::string error;
  std::vector<SUnitArt> rows;
  std::vector<SLordArt> lords;
  std::vector<SGameUnit> units;
  std::map<std::string, char> races;
  SSymbolNames symbolNames;
  std::vector<SMapObjectArt> objects;
  std::map<int, SLandmarkShape> landmarks;
  std::map<std::string, std::string> iconSources;
  CGameIconSet iconSet;
  const fs::path imgData = argv[6];
  if (!palette.Load(argv[1], error) || !ReadLists(argv[3], argv[5], rows, races, units, error) ||
      !ReadLordArtList(argv[4], lords, error) ||
      !ReadSymbolNames((imgData / "ILib.csv").string(), (imgData / "IACTION.csv").string(), symbolNames,
                       error) ||
      !ReadMapObjectArtList((fs::path(argv[3]).parent_path() / "MapObjects.csv").string(), objects, error) ||
      !ReadIconArtList((fs::path(argv[3]).parent_path() / "Icons.csv").string(), iconSources, error) ||
      (iconSetPath != "-" && !iconSet.Load(iconSetPath, error)) ||
      !ReadLandmarkShapes((fs::path(argv[5]).parent_path() / "GLmark.csv").string(), landmarks, error) ||
      !ReadCapitalArtList((fs::path(argv[3]).parent_path() / "Capitals.csv").string(), symbolNames.buildings,
                          error))
  {
    return Fail(error);
  }
  const std::string root = std::strcmp(argv[2], "-") == 0 ? std::string() : std::string(argv[2]);
  CUnitPainter painter(palette, root);
  std::vector<SNamedPicture> faces;
  std::vector<SNamedPicture> symbols;
  std::vector<SNamedPicture> figures;
  for (const SUnitArt& row : rows)
  {
    const char race = races[row.unitId];
    if (!painter.PaintFaces(row, race, faces, error) ||
        (!row.figure.empty() && !painter.PaintFigures(row, race, figures, error)))
    {
      return Fail(row.unitId + ": " + error);
    }
    if (argc > 10 && !painter.WriteBattleFrames(row, race, (fs::path(argv[10]) / row.unitId).string(), error))
    {
      return Fail(row.unitId + ": " + error);
    }
  }
  for (const SLordArt& lord : lords)
  {
    if (!painter.PaintLord(lord, symbols, error))
    {
      return Fail(lord.face + ": " + error);
    }
  }
  if (!CheckLordPortraits(painter, rows, races, lords, error))
  {
    return Fail(argv[4] + std::string(": ") + error);
  }
  for (char race : {'H', 'D', 'E', 'U', 'N'})
  {
    painter.PaintRaceStandards(race, figures);
  }
  PaintFogTiles(palette, CanonicalMasks(TileOfMask, kTileClasses), figures);
  PaintMapObjects(palette, landmarks, figures);
  if (!ImportMapObjects(palette, root, objects, figures, error))
  {
    return Fail(error);
  }
  symbolNames.artRoot = root;
  if (!PaintSymbols(palette, symbolNames, iconSetPath != "-" ? &iconSet : nullptr, iconSources, symbols,
                    error))
  {
    return Fail(error);
  }
  if (!WriteArtDatabase(argv[7], faces, palette.Screen(), error) ||
      !WriteArtDatabase(argv[8], symbols, palette.Screen(), error) ||
      !WriteArtDatabase(argv[9], figures, palette.Screen(), error))
  {
    return Fail(error);
  }
  return 0;
}

int MakeIcons(char** argv)
{
  CMasterPalette palette;
  std::string error;
  std::map<std::string, std::string> sources;
  std::vector<SIconRequest> requests;
  CGameIconSet iconSet;
  const bool withIconSet = std::strcmp(argv[3], "-") != 0;
  std::map<char, std::vector<SCapitalArt>> capitalArt;
  std::vector<SCapitalLayer> layers;
  if (!palette.Load(argv[1], error) || (withIconSet && !iconSet.Load(argv[3], error)) ||
      !ReadIconArtList(argv[4], sources, error) || !ReadCapitalArtList(argv[5], capitalArt, error) ||
      !ReadCapitalLayers(argv[6], layers, error) ||
      !ReadIconRequests(argv[7], argv[8], argv[9], requests, error))
  {
    return Fail(error);
  }
  const std::string root = std::strcmp(argv[2], "-") == 0 ? std::string() : std::string(argv[2]);
  CIconPainter painter(palette, root, withIconSet ? &iconSet : nullptr, sources);
  painter.SetBuildingArt(CapitalArtOfBuildings(capitalArt, layers));
  std::vector<SNamedPicture> icons;
  for (const SIconRequest& request : requests)
  {
    if (!painter.Paint(request, icons, error))
    {
      return Fail(request.name + ": " + error);
    }
  }
  std::string lookalikes;
  for (const std::string& finding : painter.ItemLookalikes())
  {
    lookalikes += (lookalikes.empty() ? "" : "; ") + finding;
  }
  if (!lookalikes.empty())
  {
    return Fail(argv[4] + std::string(": two items show one picture: ") + lookalikes);
  }
  painter.PaintFixed(icons);
  if (!WriteArtDatabase(argv[10], icons, palette.Screen(), error))
  {
    return Fail(error);
  }
  return 0;
}

int MakeCapitals(char** argv)
{
  CMasterPalette palette;
  std::string error;
  std::map<char, std::vector<SCapitalArt>> art;
  std::vector<SCapitalLayer> layers;
  std::vector<SNamedPicture> pictures;
  const std::string root = std::strcmp(argv[2], "-") == 0 ? std::string() : std::string(argv[2]);
  if (!palette.Load(argv[1], error) || !ReadCapitalArtList(argv[3], art, error) ||
      !ReadCapitalLayers(argv[4], layers, error) || !CheckCapitalArt(art, layers, error) ||
      !PaintCapitals(palette, root, art, layers, pictures, error) ||
      !WriteArtDatabase(argv[5], pictures, palette.Screen(), error))
  {
    return Fail(error);
  }
  return 0;
}

int MakeMinimap(char** argv)
{
  CMasterPalette palette;
  std::string error;
  if (!palette.Load(argv[1], error))
  {
    return Fail(error);
  }
  std::vector<SNamedPicture> pictures;
  PaintMinimapPictures(palette, pictures);
  if (!WriteArtDatabase(argv[2], pictures, palette.Screen(), error))
  {
    return Fail(error);
  }
  return 0;
}

int MakeBattlePictures(char** argv)
{
  CMasterPalette palette;
  std::string error;
  if (!palette.Load(argv[1], error))
  {
    return Fail(error);
  }
  std::vector<SNamedPicture> pictures;
  PaintBattlePictures(palette, pictures);
  if (!WriteArtDatabase(argv[2], pictures, palette.Screen(), error))
  {
    return Fail(error);
  }
  return 0;
}

int MakeMocks(char** argv)
{
  std::string error;
  ImageDb terrain(argv[1]);
  ImageDb iso(argv[2]);
  if (!terrain.IsOk() || !iso.IsOk())
  {
    return Fail(std::string(terrain.IsOk() ? iso.GetError().c_str() : terrain.GetError().c_str()));
  }
  std::vector<STileKey> keys;
  std::vector<SUnitArt> rows;
  std::vector<SGameUnit> units;
  std::map<std::string, char> races;
  if (!ReadTileKeys(argv[3], keys, error) || !ReadLists(argv[4], argv[5], rows, races, units, error))
  {
    return Fail(error);
  }
  fs::create_directories(argv[6]);
  const std::pair<const char*, char> lands[] = {
      {"HU", 'H'}, {"DW", 'D'}, {"HE", 'E'}, {"UN", 'U'}, {"NE", 'N'}};
  for (const auto& [land, race] : lands)
  {
    std::vector<SMockFigure> figures;
    const auto cells = MockFigureCells();
    size_t next = 0;
    for (const SUnitArt& row : rows)
    {
      if (row.figure.empty() || races[row.unitId] != race || next >= cells.size())
      {
        continue;
      }
      const std::string facing(1, static_cast<char>('0' + (next * 3) % kFacings));
      figures.push_back({cells[next].first, cells[next].second, row.figure + facing,
                         "GSH" + row.figure.substr(3) + facing});
      ++next;
    }
    SRgbaPicture view;
    SRgbaPicture objects;
    if (!MakeMapMock(land, terrain, iso, keys, TileOfMask, figures, view, error) ||
        !WritePng((fs::path(argv[6]) / (std::string("map-") + land + ".png")).string(), view, error) ||
        !MakeMapMock(land, terrain, iso, keys, TileOfMask, MockObjects(land, race), objects, error) ||
        !WritePng((fs::path(argv[6]) / (std::string("map-") + land + "-objects.png")).string(), objects,
                  error))
    {
      return Fail(std::string(land) + ": " + error);
    }
  }
  return 0;
}
}

int main(int argc, char** argv)
{
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "palette" && argc == 7)
  {
    return MakePalette(argv + 1);
  }
  if (command == "cycling" && argc == 4)
  {
    return MakeCycling(argv + 1);
  }
  if (command == "terrain" && argc == 5)
  {
    return MakeTerrain(argv + 1);
  }
  if (command == "icons" && argc == 12)
  {
    return MakeIcons(argv + 1);
  }
  if (command == "units" && (argc == 12 || argc == 13))
  {
    // The icon package's file is the one argument the rest of the command
    // does not read by place.
    std::vector<char*> rest(argv + 1, argv + argc);
    const std::string iconSetPath = rest[3];
    rest.erase(rest.begin() + 3);
    return MakeUnits(static_cast<int>(rest.size()), rest.data(), iconSetPath);
  }
  if (command == "capital" && argc == 7)
  {
    return MakeCapitals(argv + 1);
  }
  if (command == "palmap" && argc == 4)
  {
    return MakeMinimap(argv + 1);
  }
  if (command == "battle" && argc == 4)
  {
    return MakeBattlePictures(argv + 1);
  }
  if (command == "mock" && argc == 8)
  {
    return MakeMocks(argv + 1);
  }
  std::fprintf(stderr, "usage: artbuild palette|cycling|terrain|units|icons|capital|palmap|battle|mock ... "
                       "(see the source's head)\n");
  return 2;
}
