/*
 * Turns a picture into a stream of spans, the opaque stretches of its rows. IndexPicture reduces
 * the colours to palette indices and a mask of opacity; EncodeSpans cuts the rows into runs and
 * writes them as three lists: long, short and shared. A shared run holds no pixels but the byte
 * offset of an equal run in the first two lists, so those must be written before it.
 */
#include "Content/Art/SpanEncoder.h"

#include "Base/Streams/LittleEndian.h"
#include "Content/Art/PngFiles.h"
#include "Engine/Images/SpanData.h"
#include "Engine/Palette/CPalette.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace
{
// A picture may be 1024 wide, one more than this, so a fully opaque row of that width becomes runs
// of 1023 and 1.
constexpr int kMaxRun = 1023;
// A shared run costs two words; sharing pays from five pixels on.
constexpr int kMinShared = 5;

// Byte strings in memcmp order, the order of the vectors' own comparison,
// written so that g++ 12 at -O3 sees the bound of the comparison.
struct SBytesLess
{
  bool operator()(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) const
  {
    const std::size_t common = std::min(a.size(), b.size());
    const int order = common > 0 ? std::memcmp(a.data(), b.data(), common) : 0;
    return order != 0 ? order < 0 : a.size() < b.size();
  }
};

struct SRunBytes
{
  int x;
  int y;
  std::vector<uint8_t> bytes;
  // For a shared run, the stored run it uses: (list, index).
  int sharedList = -1;
  // An index rather than an offset, since the offsets are not known until the lists are written;
  // it counts only when sharedList is not -1.
  std::size_t sharedIndex = 0;
};

void PutWord(std::vector<uint8_t>& out, uint32_t word)
{
  std::size_t at = out.size();
  out.resize(at + 4);
  PutLE32(out.data() + at, word);
}

// The runs of the picture, cut at the longest length a span word holds.
std::vector<SRunBytes> CollectRuns(const SIndexedPicture& picture)
{
  std::vector<SRunBytes> runs;
  for (int y = 0; y < picture.height; ++y)
  {
    const std::size_t row = static_cast<std::size_t>(y) * picture.width;
    for (int x = 0; x < picture.width;)
    {
      if (!picture.opaque[row + x])
      {
        ++x;
        continue;
      }
      int end = x;
      while (end < picture.width && picture.opaque[row + end] && end - x < kMaxRun)
      {
        ++end;
      }
      runs.push_back({x, y, {picture.index.begin() + row + x, picture.index.begin() + row + end}});
      x = end;
    }
  }
  return runs;
}
}

// A pixel with an alpha below 128 is transparent and keeps index 0. An opaque pixel may have index
// 0 as well, so the mask alone tells them apart.
SIndexedPicture IndexPicture(const SRgbaPicture& picture, const CPalette& palette)
{
  SIndexedPicture out;
  out.width = picture.width;
  out.height = picture.height;
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  out.index.assign(count, 0);
  out.opaque.assign(count, 0);
  // Remembers the answer for each colour, so the palette is searched once per distinct colour and
  // not once per pixel.
  std::map<uint32_t, uint8_t> nearest;
  for (std::size_t i = 0; i < count; ++i)
  {
    const uint8_t* pixel = picture.rgba.data() + i * 4;
    if (pixel[3] < 128)
    {
      continue;
    }
    uint32_t colour = pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    auto found = nearest.find(colour);
    if (found == nearest.end())
    {
      auto index = static_cast<uint8_t>(palette.NearestIndex(pixel[0], pixel[1], pixel[2]));
      found = nearest.emplace(colour, index).first;
    }
    out.index[i] = found->second;
    out.opaque[i] = 1;
  }
  return out;
}

// On a bad size the spans stay untouched and the error is set; otherwise their old content is
// replaced.
bool EncodeSpans(const SIndexedPicture& picture, std::vector<uint8_t>& spans, std::string& error)
{
  if (picture.width < 1 || picture.height < 1 || picture.width > kMaxPictureSide ||
      picture.height > kMaxPictureSide)
  {
    error = "a picture must be 1 to 1024 pixels wide and high";
    return false;
  }
  // Stored runs by list (0 long, 1 short), and the shared ones.
  std::vector<SRunBytes> lists[2];
  std::vector<SRunBytes> shared;
  std::map<std::vector<uint8_t>, std::pair<int, std::size_t>, SBytesLess> stored;
  for (SRunBytes& run : CollectRuns(picture))
  {
    // Shorter runs are neither looked up nor remembered. The key is the whole run, so two runs
    // share only when length and pixels are both equal.
    auto found = run.bytes.size() >= kMinShared ? stored.find(run.bytes) : stored.end();
    if (found != stored.end())
    {
      run.sharedList = found->second.first;
      run.sharedIndex = found->second.second;
      shared.push_back(std::move(run));
      continue;
    }
    int list = run.bytes.size() <= SpanData::kMaxShortRun ? 1 : 0;
    if (run.bytes.size() >= kMinShared)
    {
      // The list's size is the index this run is about to get, so this must precede the push
      // below, which also moves the bytes away.
      stored.emplace(run.bytes, std::make_pair(list, lists[list].size()));
    }
    lists[list].push_back(std::move(run));
  }
  spans.clear();
  std::vector<uint32_t> offsets[2];
  for (int list = 0; list < 2; ++list)
  {
    for (const SRunBytes& run : lists[list])
    {
      PutWord(spans, SpanData::MakeRun(run.x, run.y, static_cast<int>(run.bytes.size())));
      // Taken after the run's head word, so it points at the first pixel: 4 for the first run of
      // the stream.
      offsets[list].push_back(static_cast<uint32_t>(spans.size()));
      spans.insert(spans.end(), run.bytes.begin(), run.bytes.end());
      spans.resize(
          spans.size() + SpanData::PaddedBytes(static_cast<int>(run.bytes.size())) - run.bytes.size(), 0);
    }
    PutWord(spans, SpanData::kListEnd);
  }
  for (const SRunBytes& run : shared)
  {
    // A shared run keeps its own place and length; only the pixels come from the other run.
    PutWord(spans, SpanData::MakeRun(run.x, run.y, static_cast<int>(run.bytes.size())));
    PutWord(spans, offsets[run.sharedList][run.sharedIndex]);
  }
  PutWord(spans, SpanData::kListEnd);
  return true;
}
