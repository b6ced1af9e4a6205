/*
 * Paints simple pictures by formula, writes them with a flag clip and an empty sound index into
 * three container files, and opens the city loaders over those files. The palette is loaded first,
 * since the painters turn their colours into indices of it. The writers run one after another and
 * the first failure ends the work with its reason in the error string. Adding the flag to a race
 * is a separate call that changes the shared layer data, not the files.
 */
#include "CapitalArt.h"

#include "Base/Containers/CMemPool.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/MasterPalette.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Content/Media/SmackEncoder.h"
#include "ImgLib/City/CapitalLayerData.h"
#include "ImgLib/ImgLibPools.h"
#include "Strategic/City/CityLoaders.h"
#include "TestPaths.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace zvtest
{
namespace
{
// The capital view's size on the screen.
constexpr int kCapitalArtWidth = 400;
constexpr int kCapitalArtHeight = 300;
constexpr int kFlagWidth = 32;
constexpr int kFlagHeight = 28;
constexpr int kFlagFrames = 4;

// The one palette behind the pictures and the clip. It must be loaded before Colour is asked for
// an index.
struct SPainter
{
  CMasterPalette palette;
  uint8_t Colour(int red, int green, int blue) { return palette.Nearest(red, green, blue); }
};

// Each pixel starts opaque, so a picture with holes has to clear the mask itself, as PaintBuilding
// does.
SIndexedPicture Blank(int width, int height, uint8_t colour)
{
  SIndexedPicture picture;
  picture.width = width;
  picture.height = height;
  picture.index.assign(static_cast<std::size_t>(width) * height, colour);
  picture.opaque.assign(static_cast<std::size_t>(width) * height, 1);
  return picture;
}

// Pixels outside the picture are dropped, which lets the painters pass shapes that overhang an
// edge. A transparent pixel still stores its colour index.
void Put(SIndexedPicture& picture, int x, int y, uint8_t colour, bool opaque = true)
{
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
    return;
  const std::size_t at = static_cast<std::size_t>(y) * picture.width + x;
  picture.index[at] = colour;
  picture.opaque[at] = opaque ? 1 : 0;
}

// The right and bottom edges are exclusive: a top of height - 1 with a bottom of height paints
// exactly one row.
void Fill(SIndexedPicture& picture, int left, int top, int right, int bottom, uint8_t colour)
{
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      Put(picture, x, y, colour);
}

// Sky fading to a hill line, a field below and a road through it.
SIndexedPicture PaintBase(SPainter& painter)
{
  SIndexedPicture picture = Blank(kCapitalArtWidth, kCapitalArtHeight, 0);
  for (int y = 0; y < kCapitalArtHeight; ++y)
  {
    const int horizon = 70;
    for (int x = 0; x < kCapitalArtWidth; ++x)
    {
      // The hill line is a zigzag that repeats every 160 pixels. At x = 0 it lies on row 70, at x
      // = 40 on row 61, at x = 80 on its peak, row 52, and then it falls back.
      const int hill = horizon - static_cast<int>(18.0 * ((x % 160) < 80 ? (x % 160) : 160 - (x % 160)) / 80);
      uint8_t colour;
      // The order of the tests matters: sky first, then the road, then the field for what is left.
      // The road is 27 pixels wide and leans right as it comes down; its middle is x = 200 on row
      // 150 and x = 249 on row 299. The field is a chequer of 16 pixel squares.
      if (y < hill)
        colour = painter.Colour(110 + y, 150 + y / 2, 210);
      else if (std::abs(x - 200 - (y - 150) / 3) < 14 && y > 120)
        colour = painter.Colour(150, 130, 90);
      else
        colour = ((x / 16 + y / 16) % 2 == 0) ? painter.Colour(70, 120, 50) : painter.Colour(80, 135, 60);
      Put(picture, x, y, colour);
    }
  }
  return picture;
}

// A house: walls of the building's own colour, a roof, a door and an
// outline; the corners above the roof's slopes are holes.
SIndexedPicture PaintBuilding(SPainter& painter, int width, int height, unsigned seed)
{
  SIndexedPicture picture = Blank(width, height, 0);
  // Clears the mask so that only the pixels painted below show.
  std::fill(picture.opaque.begin(), picture.opaque.end(), 0);
  // The multipliers spread neighbouring seeds over different colours, and the remainders keep each
  // channel below 256. Seed 1 gives 143, 167, 91 and seed 2 gives 196, 114, 122.
  const int red = 90 + static_cast<int>(seed * 53 % 150);
  const int green = 70 + static_cast<int>(seed * 97 % 150);
  const int blue = 60 + static_cast<int>(seed * 31 % 150);
  const uint8_t wall = painter.Colour(red, green, blue);
  const uint8_t roof = painter.Colour(red / 2 + 60, green / 3, blue / 3);
  const uint8_t dark = painter.Colour(20, 20, 24);
  const int eaves = height * 2 / 5;
  for (int y = 0; y < eaves; ++y)
  {
    // The roof widens row by row to the full width at the eaves. For a house 40 wide and 50 high
    // the eaves are at row 20: row 0 covers x 19 to 20 and row 19 covers x 0 to 39. WriteImages
    // passes at least 16 for the height, so eaves is never zero here.
    const int half = (width / 2) * (y + 1) / eaves;
    for (int x = width / 2 - half; x < width / 2 + half; ++x)
      Put(picture, x, y, (x == width / 2 - half || x == width / 2 + half - 1) ? dark : roof);
  }
  Fill(picture, 4, eaves, width - 4, height, wall);
  for (int y = eaves; y < height; ++y)
  {
    Put(picture, 4, y, dark);
    Put(picture, width - 5, y, dark);
  }
  Fill(picture, 4, height - 1, width - 4, height, dark);
  // In a house under 18 pixels high the door starts above the picture, and Put drops those rows.
  Fill(picture, width / 2 - 6, height - 18, width / 2 + 6, height - 1, dark);
  Fill(picture, 12, eaves + 8, 22, eaves + 16, dark);
  Fill(picture, width - 22, eaves + 8, width - 12, eaves + 16, dark);
  return picture;
}

// A pole with a flag whose free end rises and falls from frame to frame,
// on the clips' transparent key.
bool PaintFlag(SPainter& painter, std::vector<uint8_t>& file, std::string& error)
{
  SSmackSource source;
  source.width = kFlagWidth;
  source.height = kFlagHeight;
  source.frameTime = 150;
  const uint8_t pole = painter.Colour(60, 40, 20);
  const uint8_t cloth = painter.Colour(200, 30, 30);
  for (int frame = 0; frame < kFlagFrames; ++frame)
  {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(kFlagWidth) * kFlagHeight,
                                static_cast<uint8_t>(masterpalette::kKeyIndex));
    for (int y = 0; y < kFlagHeight; ++y)
      pixels[static_cast<std::size_t>(y) * kFlagWidth + 2] = pole;
    for (int x = 3; x < kFlagWidth; ++x)
    {
      // The wave is 0 or 1 in bands of six columns, and each frame moves the bands four columns to
      // the left. Column 3 has wave 0 in frame 0 and wave 1 in frame 1, so its cloth moves from
      // rows 2 to 13 down to rows 3 to 14.
      const int wave = ((x + frame * 4) / 6) % 2;
      for (int y = 2 + wave; y < 14 + wave; ++y)
        pixels[static_cast<std::size_t>(y) * kFlagWidth + x] = cloth;
    }
    source.frames.push_back(std::move(pixels));
  }
  // The screen palette has four bytes an entry and the clip takes three, so the fourth is left
  // out. One palette is given for the whole clip.
  std::vector<uint8_t> rgb(768);
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 3; ++c)
      rgb[static_cast<std::size_t>(i) * 3 + c] = painter.palette.Screen()[i * 4 + c];
  source.palettes.push_back(std::move(rgb));
  return EncodeSmacker(source, file, error);
}

bool WriteImages(SPainter& painter, const std::string& path, std::string& error)
{
  const SmartPtr<CapitalLayerData> data = CapitalLayerData::Get();
  std::vector<SNamedPicture> pictures;
  std::set<std::string> names;
  unsigned seed = 1;
  for (const std::int32_t race : CapitalLayerData::Races())
  {
    std::vector<CapitalLayerGroup*> groups;
    data->GetGroups(race, groups);
    for (const CapitalLayerGroup* group : groups)
      for (const auto& layer : group->GetLayers())
      {
        const std::string name = layer->imageName;
        // An image shared by several layers or races is painted once, at the size of the first
        // still layer that names it. Animated layers are passed over before their name is noted,
        // so they don't keep a still layer of the same name from being painted.
        if (layer->animated || !names.insert(name).second)
          continue;
        if (group->IsBase())
          pictures.push_back({name, PaintBase(painter)});
        else
        {
          // Both corners belong to the layer, hence the + 1: from x = 10 to x = 49 is 40 pixels.
          // Smaller layers are raised to 16.
          const int width = std::max(16, static_cast<int>(layer->point2.x - layer->point1.x + 1));
          const int height = std::max(16, static_cast<int>(layer->point2.y - layer->point1.y + 1));
          pictures.push_back({name, PaintBuilding(painter, width, height, seed++)});
        }
      }
  }
  std::vector<SContainerRecord> records;
  return MakeImageDbRecords(pictures, painter.palette.Screen(), records, error) &&
         WriteResourceContainer(path, records, error);
}

bool WriteAnimations(SPainter& painter, const std::string& path, std::string& error)
{
  SContainerRecord header;
  SContainerRecord index;
  SContainerRecord flag;
  flag.id = 3;
  flag.name = std::string(kCapitalFlag) + ".SMK";
  // The index entry and the record must carry the same name and id. The clip is painted before the
  // list is built, because the list copies the record with its data.
  return MakeNamedFileRecords({{flag.name, flag.id}}, header, index, error) &&
         PaintFlag(painter, flag.data, error) && WriteResourceContainer(path, {header, index, flag}, error);
}

bool WriteSounds(const std::string& path, std::string& error)
{
  SContainerRecord index;
  return MakeWdbIndexRecord({}, index, error) && WriteResourceContainer(path, {index}, error);
}
} // namespace

bool OpenStandInCapitalArt(const std::string& folder, std::string& error)
{
  SPainter painter;
  if (!painter.palette.Load((SourceDir() / "Content" / "Pictures" / "Zorvath.pal").string(), error))
    return false;
  const std::string images = folder + "/capital.dbi";
  const std::string records = folder + "/capital.ff";
  const std::string sounds = folder + "/capital.wdb";
  if (!WriteImages(painter, images, error) || !WriteAnimations(painter, records, error) ||
      !WriteSounds(sounds, error))
    return false;
  // The loaders' own messages go to stderr; the caller gets only the general reason below. The
  // files must be complete by now.
  if (!CityLoaders::Open([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); },
                         images.c_str(), records.c_str(), sounds.c_str(),
                         ImgLibPools::Get(ImgLibPools::kCapital)))
  {
    error = "the capital loaders did not open";
    return false;
  }
  return true;
}

void AddCapitalFlag(std::int32_t race)
{
  CapitalLayerGroup* base = CapitalLayerData::Get()->FindGroup(race, std::nullopt);
  if (base == nullptr)
    return;
  // A flag already in the group ends the call, so repeated calls for a race leave one flag.
  for (const auto& layer : base->GetLayers())
    if (std::strcmp(layer->imageName, kCapitalFlag) == 0)
      return;
  auto flag = std::make_unique<CapitalLayer>();
  std::snprintf(flag->imageName, sizeof flag->imageName, "%s", kCapitalFlag);
  flag->position = POINT{340, 16};
  flag->layerNumber = 90;
  flag->delay = 1;
  flag->randomDelay = 0;
  flag->animated = true;
  // The group takes ownership of the layer, so it is filled in completely before this.
  base->Add(std::move(flag));
}
}
