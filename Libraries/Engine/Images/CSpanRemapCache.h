#pragma once

#include "Engine/Images/CMaskedRows.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// An image's pixels put through colour tables, one copy per table met, kept
// for the next draws as whole masked rows (CMaskedRows): a draw through a
// table then costs about the copy of the image's rows. The tables an image
// is drawn through are few (tints, fades), so a handful of copies are kept;
// the oldest gives way to a new one.
class CSpanRemapCache
{
public:
  static constexpr std::size_t kMaxCopies = 8;

  // The image's span data (which must have passed SpanData::Validate for the
  // size) with every pixel written as table[pixel], made on the first asking
  // for that table's contents.
  const CMaskedRows& Get(const uint8_t* spans, int width, int height, const uint8_t* table);

private:
  struct SCopy
  {
    std::array<uint8_t, 256> table;
    CMaskedRows rows;
  };

  std::vector<SCopy> m_copies;
  std::size_t m_next = 0;
};
