#pragma once

#include "Content/Art/CapitalPainter.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/PictureNames.h"
#include "Content/Art/PngFiles.h"

#include <map>
#include <string>
#include <vector>

class CGameIconSet;
class CMasterPalette;

// The drawn pictures of the symbol set ("kelmora.dbi") beside the lord
// portraits: the cursors with their hot spots, the race logos, the frames
// around faces and buildings, the leader ability icons, the waiting
// screen's turning emblem, the towns of each
// race and level, and the pictures of a captured village and of a noble
// action's result that the image tables name.
struct SSymbolNames
{
  // The names of the liberation table (a captured village's picture).
  std::vector<std::string> villages;
  // The names of the noble action table.
  std::vector<std::string> nobleActions;
  // The art packages' root (empty: nothing imported) and each race's
  // building pictures, of which the towns and captured villages are built.
  std::string artRoot;
  std::map<char, std::vector<SCapitalArt>> buildings;
};

// A race's logo (race letter H, D, E or U): its shield and sign, the size
// of picturenames::kLogoSide unless another side is given.
SRgbaPicture RaceLogoPicture(char race, int side = picturenames::kLogoSide);

// Reads the two tables' sources (Content/ImgData ILib.csv and IACTION.csv).
bool ReadSymbolNames(const std::string& villages, const std::string& nobleActions, SSymbolNames& names,
                     std::string& error);

// The ability icons are drawn from the icon package where the icon list
// names one of its icons for them and the package is given, and a noble
// action's picture shows the portrait the icon list names for it; false with
// the reason when such a picture does not read.
bool PaintSymbols(CMasterPalette& palette, const SSymbolNames& names, const CGameIconSet* iconSet,
                  const std::map<std::string, std::string>& iconSources, std::vector<SNamedPicture>& out,
                  std::string& error);
