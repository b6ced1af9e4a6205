#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/CapitalPainter.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/PictureLikeness.h"
#include "Content/Art/PngFiles.h"

#include <map>
#include <string>
#include <vector>

class CGameIconSet;
class CMasterPalette;

// The icons of "icons.dbi": items, spells and buildings by their records in
// the game data, the city icons, the walls and the research marker. Each
// icon is a bevelled plate with its picture inside: the imported picture
// that Content/Pictures/Icons.csv names for it (a path below the art root,
// or "game-icons:<name>", an icon of the icon package drawn in the
// category's colour with a dark rim), a building its picture in the
// capital, or a drawn glyph chosen by the record's category.
struct SIconRequest
{
  std::string name;
  // "item", "spell" or "building": which glyphs and plate the drawn icon
  // takes.
  std::string kind;
  int category = 0;
  int level = 0;
  // The record's identifier (the building's, for its capital picture).
  std::string id;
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
  // An empty art root draws every picture of the art packages, a null icon
  // set every icon of the icon package.
  CIconPainter(CMasterPalette& palette, std::string artRoot, const CGameIconSet* iconSet,
               std::map<std::string, std::string> sources);
  // Buildings show their capital picture, where it is imported.
  void SetBuildingArt(std::map<std::string, SCapitalArt> art) { m_buildingArt = std::move(art); }

  // False where an imported picture is so small that it would be blown up
  // into blocks (more than twice its size) to fill the icon.
  bool Paint(const SIconRequest& request, std::vector<SNamedPicture>& out, std::string& error);
  // The items painted so far whose pictures look alike (PictureLikeness.h:
  // outlines and brightness, whatever the colours and file names), one
  // line a pair; drawn glyphs, which stand for whole categories, are not
  // compared.
  std::vector<std::string> ItemLookalikes() const;
  // City icons by race and level, the walls and the research marker.
  void PaintFixed(std::vector<SNamedPicture>& out);

private:
  void Add(const std::string& name, const SRgbaPicture& picture, std::vector<SNamedPicture>& out);
  void KeepItemPicture(const SIconRequest& request, const SRgbaPicture& picture);

  CMasterPalette& m_palette;
  std::string m_artRoot;
  const CGameIconSet* m_iconSet;
  std::map<std::string, std::string> m_sources;
  std::map<std::string, SCapitalArt> m_buildingArt;
  std::vector<SNamedLayer> m_items;
};

// The prefix of an icon package's picture in the icon list.
constexpr const char* kGameIconPrefix = "game-icons:";

// An icon of the package filled in `colour` with a dark rim, on a
// transparent square of side `side` + 2.
bool PackageGlyph(const CGameIconSet& iconSet, const std::string& name, const SRgb& colour, int side,
                  SRgbaPicture& glyph, std::string& error);

// A plate of the icon size with the picture fitted inside it.
SRgbaPicture FramedIcon(const SRgbaPicture& inside, const SRgb& plate);
