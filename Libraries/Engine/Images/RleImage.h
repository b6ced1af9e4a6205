#pragma once

#include "Engine/Images/CSpanRemapCache.h"
#include "Engine/Images/CSpanRunTable.h"
#include "Engine/Map/C2DTarget.h"

#include <cstdint>
#include <memory>

// A span-coded image: its 16-byte image header and its span data. The image
// store keeps one at the head of each of its blocks.
class RleImage
{
public:
  RleImage() = default;
  RleImage(const RleImage&) = delete;
  RleImage& operator=(const RleImage&) = delete;
  ~RleImage();

  // Frees the earlier header and data when they were owned (new[] blocks).
  // False when exactly one of the pointers is null, or when data is given
  // and the header's width or height is 0.
  bool Set(const uint8_t* header, const uint8_t* data, bool owned);

  const uint8_t* GetHeader() const { return m_header; }
  const uint8_t* GetData() const { return m_data; }
  int GetWidth() const;
  int GetHeight() const;

  // Clipped drawing with the target's pixels, pitch and clip, through the
  // image's run table (CSpanRunTable, made on the first draw).
  void Draw(const C2DTarget& target, int x, int y) const;
  // Drawing through a colour table: the image's pixels are put through each
  // table once and kept (CSpanRemapCache), and drawn through the run table.
  void DrawRemapped(const C2DTarget& target, int x, int y, const uint8_t* table) const;
  // Drawing through the target's row offsets within its clip (which must be
  // given), through the run table.
  void DrawRows(const C2DTarget& target, int x, int y) const;

private:
  void FreeOwned();
  const CSpanRunTable& Runs() const;

  const uint8_t* m_header = nullptr;
  const uint8_t* m_data = nullptr;
  bool m_owned = false;
  // Made on the first remapped draw; drawing happens on one thread.
  mutable std::unique_ptr<CSpanRemapCache> m_remaps;
  mutable std::unique_ptr<CSpanRunTable> m_runs;
};
