#pragma once

#include "Content/Art/ImageDbBuilder.h"

#include <string>
#include <vector>

class CMasterPalette;

// The imported map objects: Content/Pictures/MapObjects.csv gives a map
// picture's name, the pictures of the art packages it is made of (joined by
// "+": a village of several houses, a ring of stones) and a recolouring.
// They replace the drawn stand-in of that name on a picture of the same
// size: each standing on the footprint the stand-in was drawn for, one in
// the middle or several in a ring around it, back to front, shrunk only
// where they would not fit. A row whose LAYER is "over" keeps the drawn
// picture behind and sets its parts along the front of the footprint (a
// capital's houses before its drawn walls and keep).
struct SMapObjectArt
{
  std::string name;
  std::vector<std::string> sources;
  std::string recolour;
  int line = 0;
  bool over = false;
};

bool ReadMapObjectArtList(const std::string& path, std::vector<SMapObjectArt>& rows, std::string& error);

// False with the reason when a row names no stand-in or a picture does not
// read; an empty art root leaves every stand-in.
bool ImportMapObjects(CMasterPalette& palette, const std::string& artRoot,
                      const std::vector<SMapObjectArt>& rows, std::vector<SNamedPicture>& pictures,
                      std::string& error);
