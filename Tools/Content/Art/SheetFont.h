#pragma once

#include "Content/Art/PngFiles.h"

#include <cstdint>
#include <string>

// A small 5 x 7 pixel font of A-Z, 0-9, "_", "." and "-" for the labels of
// contact sheets; other characters draw as blanks.
namespace SheetFont
{
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kAdvance = 6;

int TextWidth(const std::string& text);
// Draws the text with its top-left corner at (x, y) in the colour, clipped
// to the picture.
void DrawText(SRgbaPicture& picture, int x, int y, const std::string& text, const uint8_t rgba[4]);
}
