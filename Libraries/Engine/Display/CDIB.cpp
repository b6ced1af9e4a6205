/*
 * Keeps an 8-bit bitmap in memory and writes it out as a BMP file. The colour table and the
 * palette hold the same colours in two byte orders, so Create and SetColorTable set the table
 * first and derive the palette from it. Pixels are stored in rows padded to 4 bytes, and SaveBMP
 * writes that block unchanged behind its headers. After Free the size is 0 and GetBits gives null
 * until Create succeeds again.
 */
#include "Engine/Display/CDIB.h"

#include "Base/Streams/LittleEndian.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Palette/PaletteFunctions.h"
#include "Platform/Os/FileHandles.h"

#include <cstring>
#include <new>
#include <utility>

namespace
{
constexpr int kFirstSize = 16;

// Writes all bytes; false when the write falls short.
bool WriteAll(OsFile file, const void* bytes, std::size_t size)
{
  // Size 0 counts as success without a write, so the null bits of an emptied bitmap pass.
  return size == 0 || OsWriteFile(file, bytes, size) == size;
}

void PutLE16(uint8_t* at, uint32_t value)
{
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}
}

CDIB::CDIB()
{
  Create(kFirstSize, kFirstSize, nullptr, true);
}

CDIB::~CDIB() = default;

int CDIB::GetPitch() const
{
  return RoundUpTo4(m_width);
}

bool CDIB::Create(int width, int height, const CPalette* palette, bool bottomUp)
{
  if (width <= 0 || height <= 0)
  {
    return false;
  }
  // Built in a local buffer because the palette may be this bitmap's own, which Free resets below.
  uint8_t table[CPalette::kBytes];
  if (palette)
  {
    ConvertPaletteOrder(table, palette->GetEntries());
  }
  else
  {
    for (int i = 0; i < CPalette::kEntries; ++i)
    {
      uint8_t* entry = table + i * 4;
      entry[0] = entry[1] = entry[2] = static_cast<uint8_t>(i);
      entry[3] = 0;
    }
  }
  std::vector<uint8_t> pixels;
  try
  {
    // Allocated before Free, so running out of memory leaves the held bitmap untouched. A 5 x 3
    // bitmap takes 8 * 3 = 24 bytes.
    pixels.assign(static_cast<std::size_t>(RoundUpTo4(width)) * static_cast<std::size_t>(height), 0);
  }
  catch (const std::bad_alloc&)
  {
    return false;
  }
  Free();
  m_width = width;
  m_height = height;
  std::memcpy(m_colorTable, table, sizeof(table));
  uint8_t screen[CPalette::kBytes];
  ConvertPaletteOrder(screen, table);
  m_palette.SetEntries(screen);
  m_pixels = std::move(pixels);
  m_topDown = !bottomUp;
  return true;
}

void CDIB::Free()
{
  m_width = 0;
  m_height = 0;
  std::memset(m_colorTable, 0, sizeof(m_colorTable));
  m_palette = CPalette();
  m_pixels.clear();
  m_pixels.shrink_to_fit();
}

bool CDIB::SetColorTable(const uint8_t* screenEntries)
{
  ConvertPaletteOrder(m_colorTable, screenEntries);
  uint8_t screen[CPalette::kBytes];
  ConvertPaletteOrder(screen, m_colorTable);
  m_palette.SetEntries(screen);
  return true;
}

void CDIB::FlipRows()
{
  if (m_height < 2 || m_pixels.empty())
  {
    return;
  }
  const std::size_t pitch = static_cast<std::size_t>(GetPitch());
  std::vector<uint8_t> row(pitch);
  // The halved count leaves the middle row of an odd height alone: with height 5, rows 0 and 4 and
  // rows 1 and 3 change places. m_topDown is not changed.
  for (int i = 0; i < m_height / 2; ++i)
  {
    uint8_t* top = m_pixels.data() + pitch * static_cast<std::size_t>(i);
    uint8_t* bottom = m_pixels.data() + pitch * static_cast<std::size_t>(m_height - 1 - i);
    std::memcpy(row.data(), top, pitch);
    std::memcpy(top, bottom, pitch);
    std::memcpy(bottom, row.data(), pitch);
  }
}

void CDIB::WriteInfoHeader(uint8_t* out) const
{
  std::memset(out, 0, kInfoHeaderSize);
  PutLE32(out, kInfoHeaderSize);
  PutInt32LE(out + 4, m_width);
  PutInt32LE(out + 8, m_height);
  PutLE16(out + 12, 1);
  PutLE16(out + 14, 8);
}

bool CDIB::SaveBMP(const char* fileName) const
{
  OsFile file = OsOpenFile(fileName, false, CREATE_ALWAYS);
  if (file == kInvalidOsFile)
  {
    return false;
  }
  const std::size_t pixelBytes = static_cast<std::size_t>(GetPitch()) * static_cast<std::size_t>(m_height);
  uint8_t fileHeader[kFileHeaderSize] = {'B', 'M'};
  // The file size counts the headers too: a 16 x 16 bitmap gives 256 + 1078 = 1334.
  PutLE32(fileHeader + 2, static_cast<uint32_t>(pixelBytes + kPixelOffset));
  PutLE32(fileHeader + 10, kPixelOffset);
  uint8_t info[kInfoHeaderSize + CPalette::kBytes];
  WriteInfoHeader(info);
  std::memcpy(info + kInfoHeaderSize, m_colorTable, CPalette::kBytes);
  // The first write that falls short stops the rest, and the file is closed either way.
  bool good = WriteAll(file, fileHeader, sizeof(fileHeader)) && WriteAll(file, info, sizeof(info)) &&
              WriteAll(file, GetBits(), pixelBytes);
  OsCloseFile(file);
  return good;
}
