#include "Config/Version/GameVersion.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace
{
constexpr std::size_t kChunk = 1 << 20;

bool Printable(char c)
{
  return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
}

// The text after the mark at `at`: its printable bytes up to the zero byte,
// cut to 63. Empty when other bytes come first; `complete` false when the
// window ends before the text can be judged.
std::string TextAfterMark(const char* at, const char* end, bool& complete)
{
  const char* text = at + std::strlen(GameVersion::kMark);
  const char* limit =
      text + std::min<std::size_t>(GameVersion::kMaxLength, static_cast<std::size_t>(end - text));
  const char* stop = std::find_if_not(text, limit, Printable);
  complete = stop < end;
  if (stop == limit && static_cast<std::size_t>(limit - text) == GameVersion::kMaxLength)
    return std::string(text, limit);
  if (stop == end || *stop != '\0')
    return {};
  return std::string(text, stop);
}
}

std::string GameVersion::Read(const std::string& programPath)
{
  std::ifstream in(programPath, std::ios::binary);
  if (!in)
    return kUnknown;
  const std::size_t markLength = std::strlen(kMark);
  // Each window keeps the last bytes of the one before, so that a mark and its
  // text are found whole across the chunks.
  const std::size_t keep = markLength + kMaxLength + 1;
  std::vector<char> window;
  // A small file is read in one piece of its own size, not a whole chunk.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  std::vector<char> chunk(size > 0 ? std::min<std::size_t>(kChunk, static_cast<std::size_t>(size)) : 1);
  while (in)
  {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    window.insert(window.end(), chunk.begin(), chunk.begin() + in.gcount());
    const char* begin = window.data();
    const char* end = begin + window.size();
    for (const char* at = std::search(begin, end, kMark, kMark + markLength); at != end;
         at = std::search(at + 1, end, kMark, kMark + markLength))
    {
      bool complete = true;
      const std::string text = TextAfterMark(at, end, complete);
      if (!text.empty())
        return text;
      // A mark whose text runs past the window is looked at again with the next.
      if (!complete)
        break;
    }
    if (window.size() > keep)
      window.erase(window.begin(), window.end() - static_cast<std::ptrdiff_t>(keep));
  }
  return kUnknown;
}
