/*
 * Writes a font as a KFT file: a header with the version, name and metrics, then one entry for
 * each of the 256 character codes. MakeFontFile builds the whole file in memory and WriteFontFile
 * puts it on disk.
 */
#include "Content/Media/FontFileWriter.h"

#include "Base/Streams/LittleEndian.h"
#include "Engine/Text/FontFormat.h"

#include <fstream>

namespace
{
void PutInt(std::vector<uint8_t>& out, int32_t value)
{
  std::size_t at = out.size();
  out.resize(at + 4);
  PutInt32LE(out.data() + at, value);
}
}

std::vector<uint8_t> MakeFontFile(const SFontFile& font)
{
  std::vector<uint8_t> out = {'K', 'F', 'T', 0};
  PutInt(out, FontFormat::kVersion);
  PutInt(out, static_cast<int32_t>(font.name.size()));
  out.insert(out.end(), font.name.begin(), font.name.end());
  PutInt(out, font.ascent);
  PutInt(out, font.descent);
  PutInt(out, font.third);
  for (const auto& glyph : font.glyphs)
  {
    // A missing glyph is this single zero byte, so the position in the file still tells the
    // character code.
    out.push_back(glyph ? 1 : 0);
    if (!glyph)
    {
      continue;
    }
    const int32_t bytesPerRow = FontFormat::BytesPerRow(glyph->width);
    PutInt(out, glyph->width);
    PutInt(out, glyph->height);
    PutInt(out, glyph->advance);
    PutInt(out, bytesPerRow);
    for (int row = 0; row < glyph->height; ++row)
    {
      std::vector<uint8_t> bits(static_cast<std::size_t>(bytesPerRow), 0);
      for (int column = 0; column < glyph->width; ++column)
      {
        if (glyph->pixels[static_cast<std::size_t>(row) * glyph->width + column])
        {
          // Column 10 sets bit 0x80 >> 2 = 0x20 of byte 1.
          bits[column >> 3] |= static_cast<uint8_t>(0x80 >> (column & 7));
        }
      }
      out.insert(out.end(), bits.begin(), bits.end());
    }
  }
  return out;
}

bool WriteFontFile(const std::string& path, const SFontFile& font, std::string& error)
{
  const std::vector<uint8_t> bytes = MakeFontFile(font);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings a late write error to light while it can still be reported; the
  // destructor would swallow it.
  if (!out.flush())
  {
    error = path + ": cannot write the font";
    return false;
  }
  return true;
}
