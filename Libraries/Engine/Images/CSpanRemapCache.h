#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The span data of one image with its pixels put through colour tables, one
// copy per table met, kept for the next draws: a draw through a table then
// costs a copy. The tables an image is drawn through are few (tints, fades),
// so a handful of copies are kept; the oldest gives way to a new one.
class CSpanRemapCache
{
public:
  static constexpr std::size_t kMaxCopies = 8;

  // The image's span data (which must have passed SpanData::Validate) with
  // every pixel written as table[pixel], made on the first asking for that
  // table's contents.
  const uint8_t* Get(const uint8_t* spans, const uint8_t* table);

  // The span data with its pixels put through the table: the same lists and
  // runs, a shared run's pixels copied after the lists.
  static std::vector<uint8_t> Remap(const uint8_t* spans, const uint8_t* table);

private:
  struct SCopy
  {
    std::array<uint8_t, 256> table;
    std::vector<uint8_t> spans;
  };

  std::vector<SCopy> m_copies;
  std::size_t m_next = 0;
};
