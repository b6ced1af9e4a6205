/*
 * Converts between a save file and a shorter fuzz input by dropping the block's trailing zeros and
 * padding them back from a stored count.
 */
#include "SaveFileInput.h"

#include "Scenario/Storage/SaveFileHeader.h"

#include <algorithm>

namespace zvfuzz
{
namespace
{
constexpr std::size_t kHead = SaveFileHeader::kBlockOffset;
constexpr std::size_t kBlock = SaveFileHeader::kBlockSize;
static_assert(kBlock <= 0xFFFF);
}

std::string SaveFileOfInput(const uint8_t* data, std::size_t size)
{
  const char* bytes = reinterpret_cast<const char*>(data);
  if (size < kHead + 2)
    return std::string(bytes, size);
  // Low byte first: 0x02 0x01 gives 258. A mutated count above kBlock is lowered to it, so kBlock
  // - count below cannot wrap.
  const std::size_t count = std::min<std::size_t>(data[kHead] | data[kHead + 1] << 8, kBlock);
  std::string file(bytes, kHead);
  std::size_t at = kHead + 2;
  const std::size_t given = std::min(count, size - at);
  file.append(bytes + at, given);
  at += given;
  if (given < count)
    return file;
  file.append(kBlock - count, '\0');
  file.append(bytes + at, size - at);
  return file;
}

std::string InputOfSaveFile(const std::string& file)
{
  if (file.size() < kHead)
    return file;
  // A file cut short inside its block: a count past the input's end.
  std::size_t count = kBlock;
  // A block holding AB and then zeros gives count 2, an all-zero block 0. A file shorter than the
  // header keeps the full kBlock, so SaveFileOfInput adds no zeros to it.
  while (file.size() >= SaveFileHeader::kSize && count > 0 && file[kHead + count - 1] == '\0')
    --count;
  std::string input = file.substr(0, kHead);
  input += static_cast<char>(count & 0xFF);
  input += static_cast<char>(count >> 8);
  input.append(file, kHead, count);
  if (file.size() > SaveFileHeader::kSize)
    input.append(file, SaveFileHeader::kSize);
  return input;
}
}
