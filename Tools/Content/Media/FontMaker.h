#pragma once

#include "Content/Media/FontFileWriter.h"

#include <string>

// The font maker: FreeType draws the Windows-1252 characters of an outline
// font at a pixel size, hinted, and each glyph's grey levels are cut at half
// to the one-bit pixels of a font file. A glyph is a cell as high as the
// line (ascent + descent) with the character placed on the baseline, as wide
// as its pixels reach, and advances by the outline font's advance.
bool RasteriseFont(const std::string& outlinePath, int pixelSize, const std::string& name, SFontFile& font,
                   std::string& error);
