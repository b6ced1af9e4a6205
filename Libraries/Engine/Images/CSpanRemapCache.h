#pragma once

#include "Engine/Images/CSpanRunTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// An image's pixels put through colour tables, one copy per table met, kept
// for the next draws as a copy of its span data's pixels
// (CSpanRunTable::Remapped) that the image's run table draws like the image
// itself: a draw through a table then costs a plain draw. The tables an
// image is drawn through are few (tints, fades), so a handful of copies are
// kept; the oldest gives way to a new one.
class CSpanRemapCache
{
public:
  static constexpr std::size_t kMaxCopies = 8;

  // The pixels of the image's span data (the runs' table made from it) with
  // every pixel written as table[pixel], made on the first asking for that
  // table's contents.
  const std::vector<uint8_t>& Get(const CSpanRunTable& runs, const uint8_t* spans, const uint8_t* table);

private:
  struct SCopy
  {
    std::array<uint8_t, 256> table;
    std::vector<uint8_t> pixels;
  };

  std::vector<SCopy> m_copies;
  std::size_t m_next = 0;
};
