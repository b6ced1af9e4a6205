#pragma once

#include "Content/Art/ClipPainter.h"
#include "Content/Art/PngFiles.h"

#include <map>
#include <string>
#include <vector>

class CMasterPalette;
struct SClipSpec;

// The units' figures that the battle clips show, made once before the clips
// are painted (the clips are then painted side by side): a clip whose kind
// shows a figure names its picture with "art=" (a path below the art root),
// "recolour=", "race=" (a race id of the game data) and "large=1" for a unit
// of two slots. Without an art root each figure is a drawn stand-in. A
// chapter's clip that names the unit picture list with "units=" (a path
// below the list's folder) shows every unit by its own figure; without an
// art root its figures are drawn by their kind.
class CClipFigures
{
public:
  // The palette file maps the recoloured pictures; "" or "-" as the art
  // root draws stand-ins.
  CClipFigures(std::string palette, std::string artRoot);

  // Makes the figure of every clip that needs one; false with the clip's
  // name and the reason when a picture cannot be read.
  bool Prepare(const std::vector<SClipSpec>& clips, const std::string& listFolder, std::string& error);
  // The clip's figure, or null when it shows none.
  const SRgbaPicture* Of(const SClipSpec& clip) const;
  // Every unit's figure by unit type, for the chapters' clips.
  const UnitFigureBank& Units() const { return m_units; }

private:
  static std::string KeyOf(const SClipSpec& clip);
  bool PrepareUnits(const std::string& list, CMasterPalette& palette, std::string& error);
  // A lord menu portrait: the lord's own portrait from the lords' list.
  bool PrepareLord(const SClipSpec& clip, const std::string& listFolder, CMasterPalette& palette,
                   std::string& error);

  std::string m_palette;
  std::string m_root;
  std::map<std::string, SRgbaPicture> m_figures;
  UnitFigureBank m_units;
};

// The box a figure must fit: a one-slot unit's and a two-slot unit's.
constexpr int kClipFigureWidth = 52;
constexpr int kClipFigureHeight = 76;
constexpr int kClipLargeFigureWidth = 96;
constexpr int kClipLargeFigureHeight = 100;
