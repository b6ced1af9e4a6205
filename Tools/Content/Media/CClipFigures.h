#pragma once

#include "Content/Art/PngFiles.h"

#include <map>
#include <string>
#include <vector>

struct SClipSpec;

// The units' figures that the battle clips show, made once before the clips
// are painted (the clips are then painted side by side): a clip whose kind
// shows a figure names its picture with "art=" (a path below the art root),
// "recolour=", "race=" (a race id of the game data) and "large=1" for a unit
// of two slots. Without an art root each figure is a drawn stand-in.
class CClipFigures
{
public:
  // The palette file maps the recoloured pictures; "" or "-" as the art
  // root draws stand-ins.
  CClipFigures(std::string palette, std::string artRoot);

  // Makes the figure of every clip that needs one; false with the clip's
  // name and the reason when a picture cannot be read.
  bool Prepare(const std::vector<SClipSpec>& clips, std::string& error);
  // The clip's figure, or null when it shows none.
  const SRgbaPicture* Of(const SClipSpec& clip) const;

private:
  static std::string KeyOf(const SClipSpec& clip);

  std::string m_palette;
  std::string m_root;
  std::map<std::string, SRgbaPicture> m_figures;
};

// The box a figure must fit: a one-slot unit's and a two-slot unit's.
constexpr int kClipFigureWidth = 52;
constexpr int kClipFigureHeight = 76;
constexpr int kClipLargeFigureWidth = 96;
constexpr int kClipLargeFigureHeight = 100;
