#include "Engine/Text/CFont.h"

#include "Base/Streams/LittleEndian.h"
#include "Engine/Text/FontFormat.h"
#include "Platform/Os/FileHandles.h"

#include <cstring>
#include <new>

using namespace FontFormat;

namespace
{
// Reads the fields of a font file in order, never past its end.
class CFontReader
{
public:
  CFontReader(const uint8_t* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}

  bool Int(int32_t& value)
  {
    if (m_size - m_at < 4)
    {
      return false;
    }
    value = GetInt32LE(m_bytes + m_at);
    m_at += 4;
    return true;
  }
  bool Byte(uint8_t& value)
  {
    if (m_at >= m_size)
    {
      return false;
    }
    value = m_bytes[m_at++];
    return true;
  }
  const uint8_t* Take(std::size_t count)
  {
    if (m_size - m_at < count)
    {
      return nullptr;
    }
    const uint8_t* at = m_bytes + m_at;
    m_at += count;
    return at;
  }

private:
  const uint8_t* m_bytes;
  std::size_t m_size;
  std::size_t m_at = 0;
};

bool ReadGlyph(CFontReader& reader, CFont::SGlyph& glyph)
{
  if (!reader.Int(glyph.width) || !reader.Int(glyph.height) || !reader.Int(glyph.advance) ||
      !reader.Int(glyph.bytesPerRow))
  {
    return false;
  }
  if (glyph.width < 0 || glyph.width > kMaxGlyphSide || glyph.height < 0 || glyph.height > kMaxGlyphSide ||
      glyph.advance < -kMaxAdvance || glyph.advance > kMaxAdvance ||
      glyph.bytesPerRow != BytesPerRow(glyph.width))
  {
    return false;
  }
  const std::size_t count = static_cast<std::size_t>(glyph.height) * glyph.bytesPerRow;
  const uint8_t* bits = reader.Take(count);
  if (!bits)
  {
    return false;
  }
  glyph.bits.assign(bits, bits + count);
  return true;
}

bool IsSpace(char c)
{
  return c == ' ' || (c >= 9 && c <= 13);
}
}

// The state of one layout: the rectangle, the flags and the drawing target
// (none while measuring).
struct CFont::SLayout
{
  RECT rect;
  int flags = 0;
  bool draw = false;
  bool wholeLines = false;
  uint8_t* pixels = nullptr;
  int pitch = 0;
  uint8_t colour = 0;
  POINT end;
  int y = 0;
};

CFont::CFont() = default;
CFont::~CFont() = default;

bool CFont::Load(const char* path)
{
  OsFile file = path ? OsOpenFile(path, true, OPEN_EXISTING) : kInvalidOsFile;
  if (file == kInvalidOsFile)
  {
    return false;
  }
  std::vector<uint8_t> bytes;
  int64_t size = OsFileSize(file);
  bool read = false;
  try
  {
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    read = size > 0 && OsReadFile(file, bytes.data(), bytes.size()) == bytes.size();
  }
  catch (const std::bad_alloc&)
  {
  }
  OsCloseFile(file);
  return read && LoadBytes(bytes.data(), bytes.size());
}

bool CFont::LoadBytes(const uint8_t* bytes, std::size_t size)
{
  CFontReader reader(bytes, size);
  const uint8_t* magic = reader.Take(4);
  int32_t version = 0;
  int32_t nameLength = 0;
  if (!magic || std::memcmp(magic, "KFT", 4) != 0 || !reader.Int(version) || version != kVersion ||
      !reader.Int(nameLength) || static_cast<uint32_t>(nameLength) > kMaxName)
  {
    return false;
  }
  const uint8_t* name = reader.Take(static_cast<uint32_t>(nameLength));
  int32_t metrics[3] = {};
  if (!name || !reader.Int(metrics[0]) || !reader.Int(metrics[1]) || !reader.Int(metrics[2]) ||
      metrics[0] < -kMaxAdvance || metrics[0] > kMaxAdvance || metrics[1] < -kMaxAdvance ||
      metrics[1] > kMaxAdvance)
  {
    return false;
  }
  std::unique_ptr<SGlyph> glyphs[kSlots];
  for (auto& glyph : glyphs)
  {
    uint8_t present = 0;
    if (!reader.Byte(present))
    {
      return false;
    }
    if (present)
    {
      glyph = std::make_unique<SGlyph>();
      if (!ReadGlyph(reader, *glyph))
      {
        return false;
      }
    }
  }
  m_name.assign(reinterpret_cast<const char*>(name), static_cast<std::size_t>(nameLength));
  m_ascent = metrics[0];
  m_descent = metrics[1];
  m_third = metrics[2];
  for (int i = 0; i < kSlots; ++i)
  {
    m_glyphs[i] = std::move(glyphs[i]);
  }
  return true;
}

void CFont::MeasureString(SIZE& result, const char* text, int count) const
{
  result = SIZE{};
  if (!text)
  {
    return;
  }
  if (count == -1)
  {
    count = static_cast<int>(std::strlen(text));
  }
  for (int i = 0; i < count; ++i)
  {
    const SGlyph* glyph = m_glyphs[static_cast<uint8_t>(text[i])].get();
    if (glyph)
    {
      result.cx += glyph->advance;
      result.cy = glyph->height > result.cy ? glyph->height : result.cy;
    }
  }
}

void CFont::DrawGlyph(const SLayout& layout, const SGlyph& glyph, int x, int y) const
{
  const RECT& clip = layout.rect;
  for (int row = 0; row < glyph.height; ++row)
  {
    const int py = y + row;
    if (py < clip.top || py >= clip.bottom)
    {
      continue;
    }
    const uint8_t* bits = glyph.bits.data() + static_cast<std::size_t>(row) * glyph.bytesPerRow;
    uint8_t* out = layout.pixels + static_cast<std::ptrdiff_t>(py) * layout.pitch;
    for (int column = 0; column < glyph.width; ++column)
    {
      const int px = x + column;
      if (px >= clip.left && px < clip.right && (bits[column >> 3] & (0x80 >> (column & 7))))
      {
        out[px] = layout.colour;
      }
    }
  }
}

void CFont::DrawLine(const SLayout& layout, const char* start, const char* end, int x, int y, int extra,
                     int gaps) const
{
  for (const char* c = start; c < end; ++c)
  {
    const SGlyph* glyph = m_glyphs[static_cast<uint8_t>(*c)].get();
    if (glyph)
    {
      DrawGlyph(layout, *glyph, x, y);
      x += glyph->advance;
    }
    if (IsSpace(*c) && gaps > 0)
    {
      int add = extra / gaps;
      x += add;
      extra -= add;
      --gaps;
    }
  }
}

// Lines of words: a word is the blanks before it (not newlines) and the
// following non-blanks; words are added until the text or the line ends or
// the line reaches the width. A line always takes at least one character, so
// the layout ends for any width.
void CFont::LayOut(SLayout& layout, const char* text) const
{
  const RECT& rect = layout.rect;
  const int width = rect.right - rect.left;
  const int lineHeight = GetLineHeight();
  const bool single = (layout.flags & (kSingleCentre | kSingleBottom | kSingleTop)) != 0;
  layout.y = rect.top;
  layout.end = POINT{rect.left, rect.top};
  const char* p = text;
  while (p && *p)
  {
    while (IsSpace(*p) && *p != '\n')
    {
      ++p;
    }
    const char* start = p;
    const char* lineEnd = p;
    const char* lastWord = p;
    int words = 0;
    SIZE size;
    while (*p && *p != '\n')
    {
      lastWord = p;
      while (IsSpace(*p) && *p != '\n')
      {
        ++p;
      }
      while (*p && !IsSpace(*p))
      {
        ++p;
      }
      lineEnd = p;
      ++words;
      if (*p && *p != '\n')
      {
        ++p;
      }
      MeasureString(size, start, static_cast<int>(lineEnd - start));
      if (size.cx >= width)
      {
        break;
      }
    }
    if (words == 1 && size.cx >= width)
    {
      int keep = 1;
      for (int n = 2; n <= lineEnd - start; ++n)
      {
        SIZE prefix;
        MeasureString(prefix, start, n);
        if (prefix.cx >= width)
        {
          break;
        }
        keep = n;
      }
      lineEnd = start + keep;
      p = lineEnd;
      words = 1;
    }
    else if (!single && size.cx > width && lastWord > start)
    {
      lineEnd = lastWord - 1;
      p = lineEnd;
      --words;
    }
    const bool lastOfParagraph = *p == 0 || *p == '\n' || (*lineEnd == 0) || *lineEnd == '\n';
    MeasureString(size, start, static_cast<int>(lineEnd - start));
    int x = rect.left;
    if (layout.flags & kRight)
    {
      x = rect.right - size.cx;
    }
    else if (layout.flags & kCentre)
    {
      x = (rect.left - size.cx + rect.right) / 2;
    }
    const bool justify = (layout.flags & kJustify) && !single && !lastOfParagraph;
    int lineY = layout.y;
    if (layout.flags & kSingleBottom)
    {
      lineY = rect.bottom - size.cy;
    }
    else if (layout.flags & kSingleCentre)
    {
      lineY = (rect.bottom - size.cy + rect.top) / 2;
    }
    if (layout.draw)
    {
      DrawLine(layout, start, lineEnd, x, lineY, justify ? width - size.cx : 0, justify ? words - 1 : 0);
    }
    layout.y += lineHeight;
    layout.end = POINT{x + size.cx, layout.y};
    if (*p == '\n')
    {
      ++p;
    }
    if (single ||
        (layout.draw && (layout.wholeLines ? layout.y + lineHeight >= rect.bottom : layout.y >= rect.bottom)))
    {
      break;
    }
  }
}

void CFont::DrawText(POINT& result, uint8_t* pixels, int pitch, const RECT& rect, int flags, bool wholeLines,
                     uint8_t colour, const char* text) const
{
  SLayout layout;
  layout.rect = rect;
  layout.flags = flags;
  layout.draw = pixels != nullptr;
  layout.wholeLines = wholeLines;
  layout.pixels = pixels;
  layout.pitch = pitch;
  layout.colour = colour;
  LayOut(layout, text);
  result = layout.end;
}

void CFont::MeasureText(SIZE& result, RECT& rect, int flags, const char* text) const
{
  SLayout layout;
  layout.rect = rect;
  layout.flags = flags;
  LayOut(layout, text);
  rect.bottom = layout.y;
  result = SIZE{layout.end.x, layout.end.y};
}
