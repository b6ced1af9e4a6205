#pragma once

#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/PictureOutline.h"
#include "Content/Art/PngFiles.h"

#include <map>
#include <string>
#include <vector>

class CMasterPalette;

// The capitals' pictures of "capital.dbi", made from the layers that
// "capital.dat" defines: each race's base (sky, hills, the ring of walls
// and its keep, as large as every building's rectangle needs) and every
// still building layer at the size of its rectangle. A building shows the
// imported picture that Content/Pictures/Capitals.csv gives its race (the
// race's pictures taken in turn), standing at the bottom of its rectangle;
// without import, a drawn house or tower in the race's colour.
// A layer's picture reaches from its position to the far corner of its hit
// rectangle (a building answers the pointer over the ground it stands on,
// the lower part of its picture).
struct SCapitalLayer
{
  char race = 'N';
  bool base = false;
  std::string building;
  std::string image;
  bool animated = false;
  // An animated layer that plays the sound of its clip's name.
  bool sound = false;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // The hit rectangle's top-left corner.
  int hitLeft = 0;
  int hitTop = 0;
};

// The layers of "capital.dat" (section per race, "LAYER_n=" lines of
// fourteen values); false with "path:line: reason" when a line does not
// read.
bool ReadCapitalLayers(const std::string& path, std::vector<SCapitalLayer>& layers, std::string& error);

// The smallest base: the capital screen's view of the picture; and the size
// the race's base must have to hold every building rectangle of its race.
constexpr int kCapitalBaseWidth = 400;
constexpr int kCapitalBaseHeight = 300;
void CapitalBaseSize(const std::vector<SCapitalLayer>& layers, char race, int& width, int& height);
// The first row of the ground in front of the walls of a base of that
// height: a building's feet stand on it or below.
int CapitalGroundTop(int height);

struct SCapitalArt
{
  std::string source;
  std::string recolour;
  // The race whose list names it: a drawn building takes its race's stone.
  char race = 'N';
};
// A source "drawn:<kind>" is a building our painter draws
// (Content/Art/BuildingPainter.h), at every build, with or without import.
bool IsDrawnCapitalArt(const SCapitalArt& art);
// Content/Pictures/Capitals.csv: per race letter, its building pictures in
// order.
bool ReadCapitalArtList(const std::string& path, std::map<char, std::vector<SCapitalArt>>& art,
                        std::string& error);

// The imported picture of each building (by its identifier): the race's
// pictures in turn over its buildings in the order of their layers.
std::map<std::string, SCapitalArt> CapitalArtOfBuildings(const std::map<char, std::vector<SCapitalArt>>& art,
                                                         const std::vector<SCapitalLayer>& layers);
// Every building of a race shows a picture of its own: false, naming two
// buildings of one race that would show one picture, when the race's list
// names a picture twice or holds fewer pictures than the race has buildings.
bool CheckCapitalArt(const std::map<char, std::vector<SCapitalArt>>& art,
                     const std::vector<SCapitalLayer>& layers, std::string& error);
// The building's picture at the given size, recoloured (or drawn), standing
// on the bottom.
bool ImportCapitalBuilding(const std::string& artRoot, const SCapitalArt& art, int width, int height,
                           SRgbaPicture& out, std::string& error);

// Every building of a race is told from the others at a glance, and none is
// another race's building tinted again: the outlines of the buildings that
// a capital shows (drawn stand-ins aside), compared pair by pair. One line
// per pair whose outlines overlap by kCapitalOutlineAlike or more.
struct SCapitalOutline
{
  char race = 'N';
  std::string building;
  SPictureOutline outline;
};
constexpr double kCapitalOutlineAlike = 0.85;
std::vector<std::string> FindAlikeCapitalOutlines(const std::vector<SCapitalOutline>& shown);

// An empty art root draws every imported building as a stand-in. False,
// naming them, when two buildings show one outline.
bool PaintCapitals(CMasterPalette& palette, const std::string& artRoot,
                   const std::map<char, std::vector<SCapitalArt>>& art,
                   const std::vector<SCapitalLayer>& layers, std::vector<SNamedPicture>& out,
                   std::string& error);
