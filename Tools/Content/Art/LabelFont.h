#pragma once

#include "Content/Art/ArtColours.h"
#include "Content/Art/PngFiles.h"

#include <memory>
#include <string>

// The outline font the words of the buttons are drawn with (FreeType, the
// game's bold face): a text is set at the largest size from 13 pixels down
// to 8 that fits the box, centred, with a dark shadow under it.
class CLabelFont
{
public:
  CLabelFont();
  ~CLabelFont();
  CLabelFont(const CLabelFont&) = delete;
  CLabelFont& operator=(const CLabelFont&) = delete;

  bool Load(const std::string& outlinePath, std::string& error);
  // Draws the UTF-8 text centred in the picture, moved by (dx, dy); false
  // when it is not valid UTF-8, holds a character outside the game's code
  // page, or fits no size.
  bool DrawCentred(SRgbaPicture& p, const std::string& text, const SRgb& colour, const SRgb& shadow, int dx,
                   int dy) const;

private:
  struct SFace;
  std::unique_ptr<SFace> m_face;
};
