#pragma once

#include "Content/Art/PngFiles.h"

#include <cstdint>
#include <string>

// A small 5 x 7 pixel font of A-Z, 0-9 and the marks of a sentence
// (". , : ; ' \" ! ? ( ) / & + - _") for the labels of contact sheets and the
// clips' titles and rolls; lower case draws as upper case, other characters
// as blanks.
namespace SheetFont
{
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kAdvance = 6;

// Whether the character shows: a space, or a character the font draws.
bool Draws(char c);
int TextWidth(const std::string& text);
// Draws the text with its top-left corner at (x, y) in the colour, clipped
// to the picture.
void DrawText(SRgbaPicture& picture, int x, int y, const std::string& text, const uint8_t rgba[4]);
}
