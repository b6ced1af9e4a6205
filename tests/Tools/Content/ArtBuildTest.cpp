#include "Base/Containers/ky_vector.h"
#include "Base/Files/CStdFile.h"
#include "Base/Strings/ky_string.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/IconPainter.h"
#include "Content/Art/MapObjectPainter.h"
#include "Content/Art/MapSceneryPainter.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Art/PaletteFile.h"
#include "Content/Art/PictureNames.h"
#include "Content/Art/PngFiles.h"
#include "Content/Art/SymbolPainter.h"
#include "Content/Art/TerrainPainter.h"
#include "Content/Art/UnitArtList.h"
#include "Content/Art/UnitFaceRules.h"
#include "Content/Art/UnitPainter.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageHeader.h"
#include "Engine/Images/SpanBlitters.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Palette/CPaletteTracks.h"
#include "Engine/Palette/PaletteCyclingFile.h"
#include "Engine/Palette/PaletteFunctions.h"
#include "SampleGlobals.h"
#include "Scenario/Map/NeighbourTiles.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

namespace fs = std::filesystem;
using namespace masterpalette;

namespace
{
fs::path PicturesDir()
{
  return zvtest::SourceDir() / "Content" / "Pictures";
}
std::string Upper(std::string text)
{
  for (char& c : text)
  {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}

fs::path TileCsv()
{
  return zvtest::BinaryDir() / "Content" / "GTileDbi.csv";
}

// The names the databases must hold, from the game data and the lists.
struct SExpectedNames
{
  std::set<std::string> terrain;
  std::set<std::string> units;
  std::set<std::string> figures;
  std::set<std::string> symbols;
  std::set<std::string> minimap;
  std::set<std::string> icons;
};

std::set<std::string> Names(ImageDb& db)
{
  ky_vector<ky_string> names;
  db.GetNames(names);
  std::set<std::string> out;
  for (const ky_string& name : names)
  {
    out.insert(name.c_str());
  }
  return out;
}

// Every image of the database as palette indices of its drawn pixels.
void ForEachDrawnIndex(ImageDb& db, const std::function<void(const std::string&, uint8_t)>& take)
{
  for (const std::string& name : Names(db))
  {
    uint8_t header[ImageHeader::kSize];
    ASSERT_TRUE(db.ReadHeader(header, name.c_str())) << name;
    std::vector<uint8_t> spans(ImageHeader::GetUnpackedSize(header));
    ASSERT_TRUE(db.ReadImage(header, spans.data(), name.c_str())) << name;
    const int width = ImageHeader::GetWidth(header);
    const int height = ImageHeader::GetHeight(header);
    std::vector<uint8_t> index(static_cast<size_t>(width) * height, 0);
    std::vector<uint8_t> drawn(index.size(), 0);
    const RECT clip{0, 0, width, height};
    uint8_t mark[256];
    std::memset(mark, 1, sizeof(mark));
    DrawSpans(spans.data(), 0, 0, C2DTarget{index.data(), width, nullptr, &clip}, CopySpan, nullptr);
    DrawSpans(spans.data(), 0, 0, C2DTarget{drawn.data(), width, nullptr, &clip}, RemapSpan, mark);
    for (size_t i = 0; i < index.size(); ++i)
    {
      if (drawn[i] != 0)
      {
        take(name, index[i]);
      }
    }
  }
}

class ArtBuildTest : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0); }

  // One whole run of the art build with drawn stand-ins only (no imported
  // art), into a folder of its own: the run is long, so one test checks all
  // it writes.
  static void RunDrawnBuild(const fs::path& d)
  {
    const std::string p = PicturesDir().string();
    const std::string game = (zvtest::SourceDir() / "Content" / "Globals" / "GUnits.csv").string();
    ASSERT_EQ(Run("terrain " + p + "/Zorvath.pal " + TileCsv().string() + " " + (d / "terrain.dbi").string()),
              0);
    const std::string imgData = (zvtest::SourceDir() / "Content" / "ImgData").string();
    ASSERT_EQ(Run("units " + p + "/Zorvath.pal - - " + p + "/Units.csv " + p + "/Lords.csv " + game + " " +
                  imgData + " " + (d / "unit.dbi").string() + " " + (d / "kelmora.dbi").string() + " " +
                  (d / "iso.dbi").string() + " " + (d / "frames").string()),
              0);
    const fs::path globals = zvtest::SourceDir() / "Content" / "Globals";
    ASSERT_EQ(Run("icons " + p + "/Zorvath.pal - - " + p + "/Icons.csv " + p + "/Capitals.csv " +
                  (zvtest::RootDir() / "Imgs1" / "capital.dat").string() + " " +
                  (globals / "GItem.csv").string() + " " + (globals / "GSpells.csv").string() + " " +
                  (globals / "GBuild.csv").string() + " " + (d / "icons.dbi").string()),
              0);
    ASSERT_EQ(Run("cycling " + p + "/Zorvath.pal " + (d / "palanim.dat").string()), 0);
    ASSERT_EQ(Run("palmap " + p + "/Zorvath.pal " + (d / "palmap.dbi").string()), 0);
    ASSERT_EQ(Run("mock " + (d / "terrain.dbi").string() + " " + (d / "iso.dbi").string() + " " +
                  TileCsv().string() + " " + p + "/Units.csv " + game + " " + (d / "review").string()),
              0);
  }

  static int Run(const std::string& arguments)
  {
    return std::system((zvtest::ToolPath("artbuild").string() + " " + arguments).c_str());
  }

  static SExpectedNames Expected()
  {
    SExpectedNames names;
    std::vector<STileKey> keys;
    std::string error;
    EXPECT_TRUE(ReadTileKeys(TileCsv().string(), keys, error)) << error;
    for (const STileKey& key : keys)
    {
      for (int variant = 0; variant < key.quantity; ++variant)
      {
        names.terrain.insert(TileImageName(key.terrain, key.ground, key.tile, variant));
      }
    }
    std::vector<SUnitArt> rows;
    EXPECT_TRUE(ReadUnitArtList((PicturesDir() / "Units.csv").string(), rows, error)) << error;
    std::map<std::string, const SUnitArt*> byId;
    for (const SUnitArt& row : rows)
    {
      byId[Upper(row.unitId)] = &row;
    }
    // Every unit type of the loaded game data has its face and small face;
    // every one that can lead a stack has its stills and shadows.
    const TGlobalTable* types = CGlobalData::Get()->GetUnitTypes();
    for (const auto& entry : *types)
    {
      IUsUnit* unit = dynamic_cast<IUsUnit*>(entry.second);
      if (unit == nullptr)
      {
        ADD_FAILURE() << "a unit type that is no unit";
        continue;
      }
      char text[16] = {};
      entry.first.ToString(text);
      const std::string id = Upper(text);
      const auto found = byId.find(id);
      EXPECT_NE(found, byId.end()) << id << " has no row in the unit list";
      if (found == byId.end())
      {
        continue;
      }
      names.units.insert(found->second->face);
      names.units.insert(SmallFaceName(found->second->face));
      EXPECT_EQ(CastToStackLeader(unit) != nullptr, !found->second->figure.empty()) << id;
      if (CastToStackLeader(unit) != nullptr)
      {
        for (char facing = '0'; facing < '8'; ++facing)
        {
          names.figures.insert(found->second->figure + facing);
          names.figures.insert("GSH" + found->second->figure.substr(3) + facing);
        }
      }
    }
    for (const char race : {'H', 'D', 'E', 'U', 'N'})
    {
      for (char facing = '0'; facing < '8'; ++facing)
      {
        names.figures.insert(std::string("GUN") + race + "888" + facing);
        names.figures.insert(std::string("GSH") + race + "888" + facing);
      }
    }
    // The symbol set: portraits, cursors, logos, frames, towns, ability
    // icons, and the pictures of the liberation and noble action tables.
    for (const SNeededPicture& picture : picturenames::FixedSymbols())
    {
      names.symbols.insert(picture.name);
    }
    SSymbolNames tables;
    const fs::path imgData = zvtest::SourceDir() / "Content" / "ImgData";
    EXPECT_TRUE(
        ReadSymbolNames((imgData / "ILib.csv").string(), (imgData / "IACTION.csv").string(), tables, error))
        << error;
    names.symbols.insert(tables.villages.begin(), tables.villages.end());
    names.symbols.insert(tables.nobleActions.begin(), tables.nobleActions.end());
    // The icons of every item, spell and building, the cities and walls.
    std::vector<SIconRequest> requests;
    const fs::path globals = zvtest::SourceDir() / "Content" / "Globals";
    EXPECT_TRUE(ReadIconRequests((globals / "GItem.csv").string(), (globals / "GSpells.csv").string(),
                                 (globals / "GBuild.csv").string(), requests, error))
        << error;
    for (const SIconRequest& request : requests)
    {
      names.icons.insert(request.name);
    }
    for (const SNeededPicture& picture : picturenames::FixedIcons())
    {
      names.icons.insert(picture.name);
    }
    // The map objects' stand-ins: capitals, flags, stack shields and rods
    // of each race, the shield of a stack without owner, villages of each
    // size, landmarks, sites, ruins, bags, tombs on land and water, the gold
    // crystal, road pieces and the marks.
    char object[16];
    for (const char race : {'H', 'D', 'E', 'U'})
      for (const char* kind : {"GCA%c0008", "GRF%c0018", "GRF%c0028", "GRF%c0038", "GRD%c0008"})
      {
        std::snprintf(object, sizeof object, kind, race);
        names.figures.insert(object);
      }
    const std::pair<const char*, int> numbered[] = {
        {"GNCN%03d8", 5}, {"GLMN%03d8", 32}, {"GSTN%03d8", 4}, {"GRNN%03d8", 4}, {"GITN%03d8", 3}};
    for (const auto& [kind, count] : numbered)
      for (int n = 1; n <= count; ++n)
      {
        std::snprintf(object, sizeof object, kind, n);
        names.figures.insert(object);
      }
    for (int road = 0; road < 20; ++road)
    {
      std::snprintf(object, sizeof object, "GRON%02d08", road);
      names.figures.insert(object);
    }
    // The selection ring, the walk's step and encounter marks and the target
    // outlines are asked for by the map's tasks.
    for (const char* mark :
         {"GRFN0008", "GTBN0008", "GTBN0018", "GCRN0008", "GSYN0008", "GSYN0108", "GSYN0118", "GSYN0128",
          "GSYN0138", "GSYN0148", "GSYN0208", "GSYN0218", "GSYN0228", "GSYN0238", "GSYN0248", "GSYN0308",
          "GSYN0408", "GSYN0508", "GSYN0608"})
      names.figures.insert(mark);
    // The tile the map view shows beyond the map's edge.
    names.figures.insert("BTILE000");
    // The fog tiles of every neighbour mask (five of the interior) and of
    // the map's edge; the minimap's patterns, unexplored picture and marks.
    char fog[24];
    for (int index = 0; index < 90; ++index)
      for (int variant = 0; variant < (index == 0 ? 5 : 1); ++variant)
      {
        std::snprintf(fog, sizeof fog, "GFOG%02d%02d", index, variant);
        names.figures.insert(fog);
      }
    for (int pattern = 5; pattern <= 12; ++pattern)
    {
      std::snprintf(fog, sizeof fog, "ISOX%02dIX", pattern);
      names.minimap.insert(fog);
    }
    for (const char* mark :
         {"GPLH0018", "GPLD0018", "GPLE0018", "GPLU0018", "GPLN0028", "GPLH0028", "GPLD0028", "GPLE0028",
          "GPLU0028", "GPLN0038", "GPLH0038", "GPLD0038", "GPLE0038", "GPLU0038", "GPLN0098", "GPLN0068",
          "GPLN0088", "GPLN0078", "GPLN0058"})
      names.minimap.insert(mark);
    return names;
  }

  // The databases in the folder hold exactly the expected names, with the
  // master palette, and their pixels keep to the allowed entries.
  static void CheckDatabases(const fs::path& folder)
  {
    const SExpectedNames expected = Expected();
    uint8_t palette[1024];
    std::string error;
    ASSERT_TRUE(ReadPaletteFile((PicturesDir() / "Zorvath.pal").string(), palette, error)) << error;
    const std::pair<const char*, const std::set<std::string>*> databases[] = {
        {"terrain.dbi", &expected.terrain}, {"unit.dbi", &expected.units},
        {"iso.dbi", &expected.figures},     {"kelmora.dbi", &expected.symbols},
        {"palmap.dbi", &expected.minimap},  {"icons.dbi", &expected.icons}};
    for (const auto& [file, names] : databases)
    {
      SCOPED_TRACE(file);
      ImageDb db((folder / file).string().c_str());
      ASSERT_TRUE(db.IsOk()) << db.GetError().c_str();
      EXPECT_EQ(Names(db), *names);
      EXPECT_EQ(std::memcmp(db.GetPalette().GetEntries(), palette, 1024), 0) << "not the master palette";
      const bool terrain = std::string(file) == "terrain.dbi";
      int faults = 0;
      int glints = 0;
      int embers = 0;
      ForEachDrawnIndex(db,
                        [&](const std::string& name, uint8_t index)
                        {
                          // Water glints on the water tiles, embers on the heretic plains;
                          // every other pixel is a picture colour.
                          const bool water = terrain && name.compare(0, 3, "WAW") == 0 &&
                                             index >= kFirstWater && index < kFirstWater + kWaterCount;
                          const bool ember = terrain && name.compare(0, 3, "HEP") == 0 &&
                                             index >= kFirstEmber && index < kFirstEmber + kEmberCount;
                          glints += water ? 1 : 0;
                          embers += ember ? 1 : 0;
                          if (!IsPictureIndex(index) && !water && !ember && faults++ < 5)
                          {
                            ADD_FAILURE() << name << " uses palette entry " << int(index);
                          }
                        });
      if (terrain)
      {
        // Palette cycling has water and embers to move.
        EXPECT_GT(glints, 0);
        EXPECT_GT(embers, 0);
      }
    }
  }
};

void CheckCyclingDefinitions(const fs::path& d)
{
  CStdFile file;
  ASSERT_TRUE(file.Open((d / "palanim.dat").string().c_str(), true, false));
  int interval = 0;
  CPaletteTracks tracks;
  ReadPaletteCyclingFile(file, interval, tracks);
  EXPECT_EQ(interval, 100);
  std::set<int> indices;
  for (const CPaletteTracks::Track& track : tracks.Tracks())
  {
    indices.insert(track.index);
    EXPECT_GT(track.period, 0);
    EXPECT_FALSE(track.keys.empty());
  }
  std::set<int> cycled;
  for (int i = kFirstWater; i < kFirstEmber + kEmberCount; ++i)
  {
    cycled.insert(i);
  }
  EXPECT_EQ(indices, cycled);
  // A tick changes the cycled entries only.
  uint8_t palette[1024];
  std::string error;
  ASSERT_TRUE(ReadPaletteFile((PicturesDir() / "Zorvath.pal").string(), palette, error)) << error;
  uint8_t work[1024];
  std::memcpy(work, palette, sizeof(work));
  for (int tick = 0; tick < 5; ++tick)
  {
    tracks.Tick(work);
  }
  for (int i = 0; i < 256; ++i)
  {
    if (!IsCycledIndex(i))
    {
      EXPECT_EQ(std::memcmp(work + i * 4, palette + i * 4, 3), 0) << "entry " << i;
    }
  }
}

// A drawn death falls: its top comes lower frame by frame, and until the
// figure fades each row of it stays whole (no stripes cut through it).
void CheckDrawnDeath(const fs::path& folder)
{
  int lastTop = -1;
  for (int frame = 1; frame <= 6; ++frame)
  {
    char name[32];
    std::snprintf(name, sizeof(name), "death-%02d.png", frame);
    SRgbaPicture picture;
    std::string error;
    ASSERT_TRUE(ReadPng((folder / name).string(), picture, error)) << error;
    int top = -1;
    for (int y = 0; y < picture.height; ++y)
    {
      int runs = 0;
      bool inside = false;
      for (int x = 0; x < picture.width; ++x)
      {
        const bool drawn = PixelAt(picture, x, y)[3] >= 128;
        runs += drawn && !inside ? 1 : 0;
        inside = drawn;
      }
      top = top < 0 && runs > 0 ? y : top;
      EXPECT_LE(runs, frame <= 3 ? 1 : picture.width) << name << " row " << y;
    }
    EXPECT_GT(top, lastTop) << name;
    lastTop = top < 0 ? picture.height : top;
  }
}

void CheckMockViewsAndBattleFrames(const fs::path& d)
{
  for (const char* land : {"HU", "DW", "HE", "UN", "NE"})
  {
    for (const char* view : {".png", "-objects.png"})
    {
      SRgbaPicture picture;
      std::string error;
      ASSERT_TRUE(ReadPng((d / "review" / (std::string("map-") + land + view)).string(), picture, error))
          << error;
      EXPECT_EQ(picture.width, 640);
      EXPECT_EQ(picture.height, 480);
    }
  }
  for (const char* kind : {"idle-01", "attack-01", "hit-01", "death-01"})
  {
    EXPECT_TRUE(fs::exists(d / "frames" / "G000UU1101" / (std::string(kind) + ".png"))) << kind;
  }
  CheckDrawnDeath(d / "frames" / "G000UU1101");
}
}

TEST_F(ArtBuildTest, DrawnBuildWritesTheNamesTheGameAsksForCyclingViewsAndFrames)
{
  zvtest::TempDir dir;
  RunDrawnBuild(dir.Path());
  if (HasFatalFailure())
  {
    return;
  }
  CheckDatabases(dir.Path());
  CheckCyclingDefinitions(dir.Path());
  CheckMockViewsAndBattleFrames(dir.Path());
}

TEST_F(ArtBuildTest, InstalledDatabasesAreComplete)
{
  // The build's own pictures, imported or drawn, pass the same checks.
  CheckDatabases(zvtest::RootDir() / "Imgs1");
}

TEST_F(ArtBuildTest, PaletteKeepsTheFixedKeyAndCycledEntries)
{
  uint8_t palette[1024];
  std::string error;
  ASSERT_TRUE(ReadPaletteFile((PicturesDir() / "Zorvath.pal").string(), palette, error)) << error;
  const struct
  {
    int index;
    uint8_t colour[3];
  } fixed[] = {{0, {0, 0, 0}},       {1, {128, 0, 0}},       {7, {192, 192, 192}},   {8, {192, 220, 192}},
               {9, {166, 202, 240}}, {246, {255, 251, 240}}, {247, {160, 160, 164}}, {248, {128, 128, 128}},
               {249, {255, 0, 0}},   {253, {255, 0, 255}},   {255, {255, 255, 255}}};
  for (const auto& entry : fixed)
  {
    EXPECT_EQ(std::memcmp(palette + entry.index * 4, entry.colour, 3), 0) << "entry " << entry.index;
  }
  EXPECT_EQ(std::memcmp(palette + kKeyIndex * 4, kKeyColour, 3), 0);
  // The key colour is nowhere else, and every cycled entry starts as a copy
  // of a picture colour, so nearest-colour searches never pick either.
  CPalette search(palette);
  EXPECT_EQ(search.NearestIndex(kKeyColour[0], kKeyColour[1], kKeyColour[2]), kKeyIndex);
  for (int i = kFirstWater; i < kFirstEmber + kEmberCount; ++i)
  {
    const int nearest = search.NearestIndex(palette[i * 4], palette[i * 4 + 1], palette[i * 4 + 2]);
    EXPECT_TRUE(IsPictureIndex(nearest)) << "entry " << i << " is nearest to " << nearest;
  }
}

TEST_F(ArtBuildTest, TintTablesNeverLandOnCycledOrKeyEntries)
{
  uint8_t palette[1024];
  std::string error;
  ASSERT_TRUE(ReadPaletteFile((PicturesDir() / "Zorvath.pal").string(), palette, error)) << error;
  // The tints of the face and building tables: target (red, green, blue),
  // strongest step and steps.
  const struct
  {
    uint8_t red, green, blue;
    unsigned step, steps;
  } tints[] = {{167, 5, 3, 29, 42},   {87, 11, 0, 29, 42},  {55, 92, 128, 29, 42},   {181, 112, 57, 29, 42},
               {71, 134, 41, 29, 60}, {77, 79, 82, 29, 50}, {243, 202, 128, 29, 50}, {0, 0, 0, 25, 50},
               {25, 54, 107, 25, 50}, {66, 3, 0, 29, 42},   {217, 236, 244, 11, 12}, {167, 5, 3, 4, 7}};
  for (const auto& tint : tints)
  {
    const uint8_t targetBgr[3] = {tint.blue, tint.green, tint.red};
    for (unsigned step = 0; step <= tint.step; step += std::max(1u, tint.step / 4))
    {
      uint8_t faded[1024];
      uint8_t table[256];
      BuildFadedPalette(faded, palette, targetBgr, step, tint.steps);
      BuildRemapTable(table, palette, faded);
      for (int i = kFirstPicture; i <= kLastPicture; ++i)
      {
        EXPECT_FALSE(IsCycledIndex(table[i]) || table[i] == kKeyIndex)
            << "tint " << int(tint.red) << "," << int(tint.green) << "," << int(tint.blue) << " step " << step
            << " maps " << i << " to " << int(table[i]);
      }
    }
  }
}

TEST_F(ArtBuildTest, EachTileNumberIsDrawnFromAMaskOfThatTile)
{
  const std::vector<uint8_t> masks = CanonicalMasks(LookupNeighbourTile, 82);
  for (int tile = 0; tile < 82; ++tile)
  {
    EXPECT_EQ(LookupNeighbourTile(masks[static_cast<size_t>(tile)]), tile) << "tile " << tile;
  }
  EXPECT_EQ(masks[0], 0xFF) << "the interior has every neighbour alike";
  EXPECT_EQ(masks[1] & 0x55, 0) << "the lone tile has no edge alike";
}

TEST(MapObjectPainterTest, RoadPiecesAreDrawnForTheEditorsShapes)
{
  // The editor's shape table: a lone piece, all four neighbours, the upper
  // right alone, the lower left and upper right (a straight track).
  const std::pair<int, int> masks[] = {{0, 0}, {15, 1}, {8, 14}, {9, 3}, {6, 2}};
  for (const auto& [mask, index] : masks)
  {
    EXPECT_EQ(RoadIndexOfMask(mask), index) << mask;
  }
  for (int index = 0; index < 16; ++index)
  {
    EXPECT_EQ(RoadIndexOfMask(RoadMaskOfIndex(index)), index) << index;
  }
}

namespace
{
// The pixels of one picture that are drawn in another the same or not at
// all, as a share of those drawn in either.
double SharedShare(const SIndexedPicture& one, const SIndexedPicture& other)
{
  size_t drawn = 0, same = 0;
  for (size_t i = 0; i < one.index.size() && i < other.index.size(); ++i)
  {
    if (one.opaque[i] == 0 && other.opaque[i] == 0)
    {
      continue;
    }
    ++drawn;
    same += one.opaque[i] == other.opaque[i] && one.index[i] == other.index[i] ? 1 : 0;
  }
  return drawn == 0 ? 1.0 : static_cast<double>(same) / static_cast<double>(drawn);
}
}

TEST(MapObjectPainterTest, EachRacesCapitalIsAStrongholdOfItsOwn)
{
  // The capitals' drawn pictures of the four races, before any imported
  // houses are laid over them: all of the footprint's size, and no two
  // alike in more than half of what they draw (one keep recoloured by race
  // shares nearly all of it).
  CMasterPalette palette;
  std::string error;
  ASSERT_TRUE(palette.Load((PicturesDir() / "Zorvath.pal").string(), error)) << error;
  std::vector<SNamedPicture> pictures;
  PaintMapObjects(palette, {}, pictures);
  std::vector<const SIndexedPicture*> capitals;
  for (const char* name : {"GCAH0008", "GCAD0008", "GCAE0008", "GCAU0008"})
  {
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const SNamedPicture& picture) { return picture.name == name; });
    ASSERT_NE(found, pictures.end()) << name;
    EXPECT_EQ(found->picture.width, 280) << name;
    EXPECT_EQ(found->picture.height, 280) << name;
    capitals.push_back(&found->picture);
  }
  for (size_t a = 0; a < capitals.size(); ++a)
  {
    for (size_t b = a + 1; b < capitals.size(); ++b)
    {
      EXPECT_LT(SharedShare(*capitals[a], *capitals[b]), 0.5) << "capitals " << a << " and " << b;
    }
  }
}

TEST(MapSceneryPainterTest, TheFogIsAPaleGreyMistThatNoOneTakesForWater)
{
  // Every drawn pixel of the fog tiles is a grey without a blue cast, and
  // the mist is lighter on the whole than the sea's middle shades.
  CMasterPalette palette;
  std::string error;
  ASSERT_TRUE(palette.Load((PicturesDir() / "Zorvath.pal").string(), error)) << error;
  std::vector<SNamedPicture> tiles;
  PaintFogTiles(palette, {0xFF}, tiles);
  ASSERT_EQ(tiles.size(), static_cast<size_t>(kFogInteriorVariants + kFogEdgeCount));
  for (const SNamedPicture& tile : tiles)
  {
    long drawn = 0, level = 0, bluish = 0;
    for (size_t i = 0; i < tile.picture.index.size(); ++i)
    {
      if (tile.picture.opaque[i] == 0)
        continue;
      const uint8_t* rgb = palette.Screen() + tile.picture.index[i] * 4;
      ++drawn;
      level += (rgb[0] + rgb[1] + rgb[2]) / 3;
      bluish += rgb[2] > rgb[0] + 12 ? 1 : 0;
    }
    ASSERT_GT(drawn, 0) << tile.name;
    EXPECT_EQ(bluish, 0) << tile.name << ": pixels with a blue cast";
    EXPECT_GT(level / drawn, 110) << tile.name << ": the mist's mean level";
  }
}

TEST(UnitArtListTest, ListFaultsAreFoundWithTheirReason)
{
  // A soldier and its upgrade, a leader and his next rank, and a dwarf.
  const std::vector<SGameUnit> units = {{"G000UU1011", "G000RR0001", false, false, false, ""},
                                        {"G000UU1012", "G000RR0001", false, false, false, "G000UU1011"},
                                        {"G000UU1101", "G000RR0001", true, false, true, ""},
                                        {"G000UU1111", "G000RR0001", true, false, true, "G000UU1101"},
                                        {"G000UU2011", "G000RR0002", false, false, false, ""}};
  const SUnitArt soldier = {"G000UU1011", "FH011L00", "", "a.png", "pa.png", "", 2, "yes", "", "", "m"};
  const SUnitArt upgrade = {"G000UU1012", "FH012L00", "", "c.png", "p.png", "", 3, "yes", "", "", "m"};
  const SUnitArt leader = {"G000UU1101", "FH101L00", "GUNH101", "b.png", "pb.png", "", 4, "yes", "", "", "m"};
  const SUnitArt rank = {"G000UU1111", "FH111L00", "GUNH111", "d.png", "pd.png", "", 5, "yes", "", "", "m"};
  const SUnitArt dwarf = {"G000UU2011", "FD011L00", "", "a.png", "pw.png", "", 6, "yes", "", "", "m"};
  const std::vector<SUnitArt> all = {soldier, upgrade, leader, rank, dwarf};
  struct SCase
  {
    const char* what;
    std::vector<SUnitArt> rows;
    const char* reason; // empty: the list is sound
  };
  SUnitArt stranger = leader;
  stranger.unitId = "G000UU9999";
  SUnitArt noFigure = leader;
  noFigure.figure = "";
  SUnitArt wrongRace = leader;
  wrongRace.figure = "GUND101";
  SUnitArt soldierFigure = soldier;
  soldierFigure.figure = "GUNH011";
  SUnitArt sameFace = leader;
  sameFace.face = soldier.face;
  SUnitArt badFace = soldier;
  badFace.face = "FH011X00";
  // The portraits each row's face is drawn from.
  SUnitArt upgradeAsSoldier = upgrade;
  upgradeAsSoldier.portrait = soldier.portrait;
  SUnitArt upgradeShowsLeader = upgrade;
  upgradeShowsLeader.portrait = leader.portrait;
  // A leader's next rank on his picture: refused alone, told apart by the
  // mark of its rank; a recolour is no new face.
  SUnitArt rankAsLeader = rank;
  rankAsLeader.sprite = leader.sprite;
  rankAsLeader.portrait = leader.portrait;
  SUnitArt rankRecoloured = rankAsLeader;
  rankRecoloured.recolour = "fire";
  SUnitArt rankMarked = rankAsLeader;
  rankMarked.mark = "circlet";
  SUnitArt leaderMarked = leader;
  leaderMarked.mark = "circlet";
  SUnitArt rankUnknownMark = rankAsLeader;
  rankUnknownMark.mark = "tiara";
  SUnitArt soldierAsMarkedRank = upgradeShowsLeader;
  soldierAsMarkedRank.mark = "circlet";
  SUnitArt misfit = upgrade;
  misfit.fits = "no";
  SUnitArt unreviewed = upgrade;
  unreviewed.fits = "";
  // The battle figures: a soldier meets its upgrades and the leader of its
  // stack, and a recolour is a figure of its own; two leaders of one race
  // never meet (the marked rank above fights as its leader) and races never
  // share a side (the dwarf fights as the militiaman).
  SUnitArt upgradeFights = upgrade;
  upgradeFights.sprite = soldier.sprite;
  SUnitArt upgradeFightsRecoloured = upgradeFights;
  upgradeFightsRecoloured.recolour = "pale";
  SUnitArt upgradeFightsUnrecoloured = upgradeFights;
  upgradeFightsUnrecoloured.recolour = "none";
  SUnitArt leaderFights = leader;
  leaderFights.sprite = soldier.sprite;
  leaderFights.portrait = "l.png";
  const SCase cases[] = {
      {"sound", all, ""},
      {"missing unit", {soldier, upgrade, rank, dwarf}, "unit G000UU1101 of the game data has no pictures"},
      {"unknown unit",
       {soldier, upgrade, leader, rank, dwarf, stranger},
       "G000UU9999 is not in the game data"},
      {"listed twice", {soldier, upgrade, leader, leader, rank, dwarf}, "listed twice"},
      {"leader without figure", {soldier, upgrade, noFigure, rank, dwarf}, "needs a unique map figure GUNH"},
      {"figure of another race",
       {soldier, upgrade, wrongRace, rank, dwarf},
       "needs a unique map figure GUNH"},
      {"soldier with figure", {soldierFigure, upgrade, leader, rank, dwarf}, "leads no stack"},
      {"face used twice", {soldier, sameFace, rank, dwarf, upgrade}, "not a unique large face name"},
      {"face without L", {badFace, upgrade, leader, rank, dwarf}, "not a unique large face name"},
      {"an upgrade with its soldier's face",
       {soldier, upgradeAsSoldier, leader, rank, dwarf},
       "units G000UU1011 and G000UU1012 share the face pa.png"},
      {"a soldier with a leader's face",
       {soldier, upgradeShowsLeader, leader, rank, dwarf},
       "units G000UU1012 and G000UU1101 share the face pb.png"},
      {"a leader's next rank keeps his face",
       {soldier, upgrade, leader, rankAsLeader, dwarf},
       "units G000UU1101 and G000UU1111 share the face pb.png (a rank of a leader's line"},
      {"a leader's next rank in another colour",
       {soldier, upgrade, leader, rankRecoloured, dwarf},
       "share the face pb.png"},
      {"a leader's next rank with its mark", {soldier, upgrade, leader, rankMarked, dwarf}, ""},
      {"two ranks with one mark",
       {soldier, upgrade, leaderMarked, rankMarked, dwarf},
       "share the face pb.png marked circlet (a rank"},
      {"a soldier with a marked rank's face",
       {soldier, soldierAsMarkedRank, leader, rankMarked, dwarf},
       "units G000UU1012 and G000UU1111 share the face pb.png marked circlet"},
      {"a mark of no rank", {soldier, upgrade, leader, rankUnknownMark, dwarf}, "MARK is empty, \"circlet\""},
      {"pictures marked as not fitting", {soldier, misfit, leader, rank, dwarf}, "marked as not fitting"},
      {"fit not reviewed", {soldier, unreviewed, leader, rank, dwarf}, "FITS is \"yes\" or \"no\""},
      {"an upgrade fighting as its soldier",
       {soldier, upgradeFights, leader, rank, dwarf},
       "units G000UU1011 and G000UU1012 of one race can meet in one battle and share the battle figure "
       "a.png"},
      {"an upgrade fighting as its soldier recoloured",
       {soldier, upgradeFightsRecoloured, leader, rank, dwarf},
       ""},
      {"no recolour named as none",
       {soldier, upgradeFightsUnrecoloured, leader, rank, dwarf},
       "share the battle figure a.png"},
      {"a leader fighting as a soldier of his race",
       {soldier, upgrade, leaderFights, rank, dwarf},
       "units G000UU1011 and G000UU1101 of one race can meet in one battle"},
  };
  for (const SCase& c : cases)
  {
    std::string error;
    const bool ok = CheckUnitArtList(c.rows, units, error);
    EXPECT_EQ(ok, std::string(c.reason).empty()) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(UnitArtListTest, EveryUnitHasAFaceOfItsOwn)
{
  // A militiaman, a priestess and a dwarf, named in three languages.
  std::vector<SGameUnit> units = {{"G000UU1011", "G000RR0001", false, false, false, ""},
                                  {"G000UU1032", "G000RR0001", false, false, false, ""},
                                  {"G000UU2011", "G000RR0002", false, false, false, ""}};
  units[0].names = {"Militiaman", "Milicien", "Milizmann"};
  units[1].male = false;
  units[1].names = {"Priestess", "Pr\xC3\xAAtresse", "Priesterin"};
  units[2].names = {"Axeman", "Porte-hache", "Axtk\xC3\xA4mpfer"};
  const SUnitArt man = {"G000UU1011", "FH011L00", "", "a.png", "portraits/man.png", "", 2,
                        "yes",        "",         "", "m"};
  const SUnitArt woman = {"G000UU1032", "FH032L00", "", "b.png", "portraits/w+female.png", "", 3,
                          "yes",        "",         "", "f"};
  const SUnitArt dwarf = {"G000UU2011", "FD011L00", "", "c.png", "portraits/dwarf.png", "", 4,
                          "yes",        "",         "", "m"};
  struct SCase
  {
    const char* what;
    SUnitArt man;
    SUnitArt woman;
    SUnitArt dwarf;
    std::vector<std::string> manNames; // empty: his own
    const char* reason;                // empty: the list is sound
  };
  const auto with = [](SUnitArt row, const char* portrait, const char* look, const char* sex)
  {
    row.portrait = portrait;
    row.look = look;
    row.sex = sex;
    return row;
  };
  const SCase cases[] = {
      {"sound", man, woman, dwarf, {}, ""},
      {"a face blown up from the figure",
       with(man, "", "", "m"),
       woman,
       dwarf,
       {},
       "unit G000UU1011 has no face of its own: its face would be its map figure blown up"},
      {"the figure named as the portrait",
       with(man, "core/images/units/peasant.png", "", "m"),
       woman,
       dwarf,
       {},
       "has no face of its own"},
      {"the unit's own figure named as the portrait",
       with(man, "a.png", "", "m"),
       woman,
       dwarf,
       {},
       "no face"},
      {"two races show one face",
       man,
       woman,
       with(dwarf, "portraits/man.png", "", "m"),
       {},
       "units G000UU1011 and G000UU2011 share the face portraits/man.png"},
      {"another head on one person's body",
       man,
       woman,
       with(dwarf, "portraits/man.png", "mirror tankard head=portraits/dwarf.png", "m"),
       {},
       ""},
      {"another rider on one mount",
       with(man, "portraits/horse.png", "rider=portraits/man.png saddle=30:40:70", "m"),
       woman,
       with(dwarf, "portraits/horse.png", "rider=portraits/dwarf.png", "m"),
       {},
       ""},
      {"one rider on one mount twice",
       with(man, "portraits/horse.png", "rider=portraits/man.png", "m"),
       woman,
       with(dwarf, "portraits/horse.png", "mirror rider=portraits/man.png saddle=40:40:60", "m"),
       {},
       "share the face portraits/horse.png ridden by portraits/man.png"},
      {"a rider of no portrait",
       man,
       woman,
       with(dwarf, "portraits/horse.png", "rider=", "m"),
       {},
       "LOOK holds"},
      {"a saddle out of the picture",
       man,
       woman,
       with(dwarf, "portraits/horse.png", "rider=portraits/man.png saddle=30:140:70", "m"),
       {},
       "LOOK holds"},
      {"a saddle without the rider's height",
       man,
       woman,
       with(dwarf, "portraits/horse.png", "rider=portraits/man.png saddle=30:40", "m"),
       {},
       "LOOK holds"},
      {"a face turned the other way",
       man,
       woman,
       with(dwarf, "portraits/man.png", "mirror", "m"),
       {},
       "units G000UU1011 and G000UU2011 share the face portraits/man.png (turned"},
      {"a face with its greys tinted",
       man,
       woman,
       with(dwarf, "portraits/man.png", "auburn", "m"),
       {},
       "share the face portraits/man.png (turned"},
      {"a face turned and given a prop",
       man,
       woman,
       with(dwarf, "portraits/man.png", "mirror tankard", "m"),
       {},
       "share the face portraits/man.png (turned"},
      {"one person drawn alike twice",
       with(man, "portraits/man.png", "mirror tankard", "m"),
       woman,
       with(dwarf, "portraits/man.png", "mirror tankard", "m"),
       {},
       "share the face portraits/man.png"},
      {"one head set twice on one body",
       with(man, "portraits/man.png", "head=portraits/dwarf.png", "m"),
       woman,
       with(dwarf, "portraits/man.png", "raven lyre head=portraits/dwarf.png", "m"),
       {},
       "share the face portraits/man.png with the head of portraits/dwarf.png"},
      {"a head of no portrait", man, woman, with(dwarf, "portraits/man.png", "head=", "m"), {}, "LOOK holds"},
      {"a look of no face",
       with(man, "portraits/man.png", "mirror cape", "m"),
       woman,
       dwarf,
       {},
       "LOOK holds"},
      {"a man drawn as a woman",
       with(man, "portraits/man.png", "", "f"),
       woman,
       dwarf,
       {},
       "unit G000UU1011 is a man and its face shows a woman"},
      {"a woman drawn as a man",
       man,
       with(woman, "portraits/w.png", "", "m"),
       dwarf,
       {},
       "unit G000UU1032 is a woman and its face shows a man"},
      {"a woman's portrait told as a man's",
       with(man, "portraits/m+female.png", "", "m"),
       woman,
       dwarf,
       {},
       "the portrait portraits/m+female.png shows a woman"},
      {"a sex not told",
       with(man, "portraits/man.png", "", ""),
       woman,
       dwarf,
       {},
       "SEX is \"m\", \"f\" or \"-\""},
      {"a creature shows no sex", with(man, "portraits/wolf.png", "", "-"), woman, dwarf, {}, ""},
      {"a man named as a woman in translation",
       man,
       woman,
       dwarf,
       {"Ranger",
        "R\xC3\xB4"
        "deuse",
        "Waldl\xC3\xA4"
        "uferin"},
       "unit G000UU1011 is a man and its name \"R\xC3\xB4"
       "deuse\" calls it a woman"},
      {"names of two sexes",
       man,
       woman,
       dwarf,
       {"Bowman", "Archer", "Sch\xC3\xBCtzin"},
       "its names \"Bowman\" and \"Sch\xC3\xBCtzin\" tell different sexes"},
  };
  SUnitArt recoloured = dwarf;
  recoloured.portrait = man.portrait;
  recoloured.recolour = "ash";
  std::string recolourError;
  EXPECT_FALSE(CheckUnitArtList({man, woman, recoloured}, units, recolourError));
  EXPECT_NE(recolourError.find("share the face portraits/man.png"), std::string::npos) << recolourError;
  for (const SCase& c : cases)
  {
    std::vector<SGameUnit> named = units;
    if (!c.manNames.empty())
    {
      named[0].names = c.manNames;
    }
    std::string error;
    const bool ok = CheckUnitArtList({c.man, c.woman, c.dwarf}, named, error);
    EXPECT_EQ(ok, std::string(c.reason).empty()) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(FaceLooksTest, AnotherHeadIsSetOnTheBodyInItsPlaceAndSize)
{
  // A bust with a red head over green shoulders, and another with a smaller
  // blue head further left over yellow shoulders: the blue head takes the
  // red one's place at the red one's size, and the shoulders stay green.
  const auto bust = [](int headX, int headRadius, const SRgb& head, const SRgb& body)
  {
    SRgbaPicture picture = MakePicture(53, 66);
    for (int y = 0; y < picture.height; ++y)
    {
      for (int x = 0; x < picture.width; ++x)
      {
        const int dx = x - headX;
        const int dy = y - 4 - headRadius;
        if (dx * dx + dy * dy <= headRadius * headRadius)
        {
          PutPixel(picture, x, y, head);
        }
        else if (y >= 4 + 2 * headRadius && x >= 4 && x < picture.width - 4)
        {
          PutPixel(picture, x, y, body);
        }
      }
    }
    return picture;
  };
  const SRgb red{200, 30, 30};
  const SRgb blue{30, 40, 200};
  const SRgb green{30, 160, 40};
  const SRgbaPicture body = bust(28, 8, red, green);
  const SRgbaPicture face = WithHead(body, bust(22, 7, blue, {220, 200, 40}));
  const auto at = [&](int x, int y) {
    return SRgb{PixelAt(face, x, y)[0], PixelAt(face, x, y)[1], PixelAt(face, x, y)[2]};
  };
  for (const auto& [x, y] : {std::pair{28, 12}, std::pair{24, 8}, std::pair{32, 16}})
  {
    const SRgb seen = at(x, y);
    EXPECT_GT(seen.b, 150) << x << "," << y;
    EXPECT_LT(seen.r, 80) << x << "," << y;
  }
  // No rim of the red head is left beside the blue one.
  for (int y = 0; y < 20; ++y)
  {
    for (int x = 0; x < face.width; ++x)
    {
      const uint8_t* p = PixelAt(face, x, y);
      EXPECT_FALSE(p[3] > 0 && p[0] > 150 && p[1] < 80) << x << "," << y;
    }
  }
  for (const auto& [x, y] : {std::pair{6, 60}, std::pair{46, 60}, std::pair{6, 30}})
  {
    EXPECT_EQ(at(x, y).g, green.g) << x << "," << y;
  }
}

TEST(UnitFaceRulesTest, NamesTellTheSexWhereTheyTellOne)
{
  const struct
  {
    std::vector<std::string> names;
    char sex;
  } cases[] = {
      {{"Militiaman", "Milicien", "Milizmann"}, 'm'},
      {{"High priestess", "Grande pr\xC3\xAAtresse", "Hohe Priesterin"}, 'f'},
      {{"Witch of embers", "Sorci\xC3\xA8re de braise", "Gluthexe"}, 'f'},
      {{"Master of roads", "Ma\xC3\xAEtre des routes", "Herr der Wege"}, 'm'},
      {{"Huntress of Ysk", "Chasseuse d'Ysk", "J\xC3\xA4gerin von Ysk"}, 'f'},
      {{"Queen's ranger",
        "R\xC3\xB4"
        "deur royal",
        "Kronl\xC3\xA4ufer"},
       'm'},
      {{"Wailing matron", "Pleureuse", "Klagemutter"}, 'f'},
      {{"Skeleton", "Squelette", "Skelett"}, 0},
      {{"Shade", "Ombre", "Schatten"}, 0},
      {{"Knight", "Chevalier", "Ritter"}, 'm'},
      {{"Ranger",
        "R\xC3\xB4"
        "deur",
        "Waldl\xC3\xA4"
        "uferin"},
       '?'},
  };
  for (const auto& c : cases)
  {
    std::string which;
    EXPECT_EQ(SexOfNames(c.names, which), c.sex) << c.names[0] << " " << which;
  }
}

TEST(UnitArtListTest, EachRankOfOnePictureIsToldApartAtAGlance)
{
  // One leader's picture drawn plain and with each rank's mark, large and
  // small: every two faces of the same size differ in a fifth of their
  // pixels or more, and an unknown mark is refused.
  CMasterPalette palette;
  std::string error;
  ASSERT_TRUE(palette.Load((PicturesDir() / "Zorvath.pal").string(), error)) << error;
  CUnitPainter painter(palette, "");
  std::vector<SNamedPicture> faces;
  for (const char* mark : {"", "circlet", "crest", "crown", "gilded"})
  {
    const SUnitArt row = {"G000UU2111", "FD111L00", "GUND111", "a.png", "", "", 2, "yes", mark};
    ASSERT_TRUE(painter.PaintFaces(row, 'D', faces, error)) << mark << ": " << error;
  }
  ASSERT_EQ(faces.size(), 10u);
  for (size_t a = 0; a < faces.size(); ++a)
  {
    const SIndexedPicture& one = faces[a].picture;
    EXPECT_EQ(one.width, a % 2 == 0 ? kFaceWidth : kSmallFaceWidth) << a;
    EXPECT_EQ(one.height, a % 2 == 0 ? kFaceHeight : kSmallFaceHeight) << a;
    for (size_t b = a + 2; b < faces.size(); b += 2)
    {
      const SIndexedPicture& other = faces[b].picture;
      size_t differing = 0;
      for (size_t i = 0; i < one.index.size(); ++i)
      {
        differing += one.index[i] != other.index[i] ? 1 : 0;
      }
      EXPECT_GT(differing * 5, one.index.size())
          << "faces " << a << " and " << b << " differ in " << differing;
    }
  }
  const SUnitArt unknown = {"G000UU2111", "FD111L00", "GUND111", "a.png", "", "", 2, "yes", "tiara"};
  EXPECT_FALSE(painter.PaintFaces(unknown, 'D', faces, error));
  EXPECT_NE(error.find("tiara"), std::string::npos) << error;
}

TEST(UnitArtListTest, TheListCoversTheGameData)
{
  std::vector<SUnitArt> rows;
  std::vector<SGameUnit> units;
  std::string error;
  ASSERT_TRUE(ReadUnitArtList((PicturesDir() / "Units.csv").string(), rows, error)) << error;
  ASSERT_TRUE(
      ReadGameUnits((zvtest::SourceDir() / "Content" / "Globals" / "GUnits.csv").string(), units, error))
      << error;
  EXPECT_TRUE(CheckUnitArtList(rows, units, error)) << error;
  EXPECT_EQ(SmallFaceName("FH011L00"), "FH011S00");
}
