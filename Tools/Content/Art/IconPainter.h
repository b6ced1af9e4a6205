#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/PngFiles.h"

#include <map>
#include <string>
#include <vector>

class CMasterPalette;

// The icons of "icons.dbi": items, spells and buildings by their records in
// the game data, the city icons, the walls and the research marker. Each
// icon is a bevelled plate with its picture inside: the imported picture
// that Content/Pictures/Icons.csv names for it (a path below the art root),
// or a drawn glyph chosen by the record's category.
struct SIconRequest
{
  std::string name;
  // "item", "spell" or "building": which glyphs and plate the drawn icon
  // takes.
  std::string kind;
  int category = 0;
  int level = 0;
};

// The icon list: icon name -> picture path below the art root.
bool ReadIconArtList(const std::string& path, std::map<std::string, std::string>& sources,
                     std::string& error);

// The icons the game data asks for, read from the content tables (item
// images; spell icons "SPL" and building icons "BLD" with the last four
// characters of the record's identifier).
bool ReadIconRequests(const std::string& items, const std::string& spells, const std::string& buildings,
                      std::vector<SIconRequest>& requests, std::string& error);

class CIconPainter
{
public:
  // An empty art root draws every icon.
  CIconPainter(CMasterPalette& palette, std::string artRoot, std::map<std::string, std::string> sources);

  bool Paint(const SIconRequest& request, std::vector<SNamedPicture>& out, std::string& error);
  // City icons by race and level, the walls and the research marker.
  void PaintFixed(std::vector<SNamedPicture>& out);

private:
  void Add(const std::string& name, const SRgbaPicture& picture, std::vector<SNamedPicture>& out);

  CMasterPalette& m_palette;
  std::string m_artRoot;
  std::map<std::string, std::string> m_sources;
};

// A plate of the icon size with the picture fitted inside it.
SRgbaPicture FramedIcon(const SRgbaPicture& inside, const SRgb& plate);
