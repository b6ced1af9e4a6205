#pragma once

#include "Content/Art/PngFiles.h"
#include "Content/Art/TerrainPainter.h"

#include <functional>
#include <string>
#include <vector>

class ImageDb;

// A 640 x 480 view of a made-up map area of one land, put together from the
// built terrain and iso image databases as the map scene lays them: plain
// or water tiles on the diamond raster, forest and mountain overlays and the
// given figures (with their shadows) over them, back to front. For review
// only; the game builds its own scene.
struct SMockFigure
{
  int x = 0;
  int y = 0;
  std::string still;  // map image name of the figure
  std::string shadow; // and of its shadow twin (none for a map object)
  // The side of the footprint whose top corner cell is (x, y): map objects
  // stand on plain ground over all of it.
  int cells = 1;
};

bool MakeMapMock(const std::string& land, ImageDb& terrain, ImageDb& iso, const std::vector<STileKey>& keys,
                 const std::function<int(uint8_t)>& tileOfMask, const std::vector<SMockFigure>& figures,
                 SRgbaPicture& view, std::string& error);

// The cells the mock puts figures on (all plain ground).
std::vector<std::pair<int, int>> MockFigureCells();
// The map objects of a land's second view: its race's capital, a village
// with the race's flag, a site, a ruin, a landmark, a bag, a tomb, a rod
// and a crystal, spread over the view.
std::vector<SMockFigure> MockObjects(const std::string& land, char race);
