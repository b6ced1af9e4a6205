#pragma once

#include "Engine/Palette/CPalette.h"

#include <cstdint>
#include <vector>

// A device-independent 8-bit bitmap: the 40-byte bitmap info header, a
// 256-entry colour table (blue, green, red, reserved), the palette made from
// it and the pixels, kept in memory. The kept header always states a
// positive height; whether rows run top-down is a flag. A new bitmap is a
// 16 x 16 bottom-up one with a grey colour table.
class CDIB
{
public:
  static constexpr uint32_t kInfoHeaderSize = 40;
  static constexpr uint32_t kFileHeaderSize = 14;
  static constexpr uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + CPalette::kBytes;

  CDIB();
  virtual ~CDIB();
  CDIB(const CDIB&) = delete;
  CDIB& operator=(const CDIB&) = delete;

  // False for a size not above 0 (the bitmap held stays). Without a palette
  // the colour table is a grey ramp.
  bool Create(int width, int height, const CPalette* palette, bool bottomUp);
  // Drops the bitmap: no pixels, a cleared header and no palette.
  void Free();
  // Takes 256 screen-order entries into the colour table and the palette.
  bool SetColorTable(const uint8_t* screenEntries);
  // Exchanges row i with row height - 1 - i.
  void FlipRows();
  // Writes a BMP file: the file header, the info header with the colour
  // table, and the pixels as they lie in memory, first row first.
  bool SaveBMP(const char* fileName) const;

  uint8_t* GetBits() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  const uint8_t* GetBits() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  // Bytes per row: the width rounded up to a multiple of 4.
  int GetPitch() const;
  bool IsTopDown() const { return m_topDown; }
  // 1024 bytes in colour-table order.
  const uint8_t* GetColorTable() const { return m_colorTable; }
  const CPalette& GetPalette() const { return m_palette; }

private:
  // The 40-byte info header as stored in a BMP file.
  void WriteInfoHeader(uint8_t* out) const;

  int m_width = 0;
  int m_height = 0;
  uint8_t m_colorTable[CPalette::kBytes] = {};
  CPalette m_palette;
  std::vector<uint8_t> m_pixels;
  bool m_topDown = false;
};
