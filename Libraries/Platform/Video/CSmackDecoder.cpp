#include "Platform/Video/CSmackDecoder.h"

#include "Platform/Video/SmackBits.h"

#include <algorithm>
#include <cstring>

using namespace smackformat;

namespace
{
constexpr uint32_t kMaxSide = 4096;
constexpr uint32_t kMaxFrames = 1u << 20;
constexpr int kSmallDepth = 32;
constexpr int kBigDepth = 500;
constexpr std::size_t kMaxBigLeaves = 1u << 18;
// Flags of a code table's entry.
constexpr uint32_t kLeafEntry = 16;
constexpr uint32_t kSecondTable = 32;

uint32_t SmackRead32(const uint8_t* p)
{
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
}

bool CSmackDecoder::Fail(const char* reason)
{
  m_error = reason;
  return false;
}

bool CSmackDecoder::Open(std::vector<uint8_t> bytes, std::string& error)
{
  m_bytes = std::move(bytes);
  m_error.clear();
  const bool ok = [&]
  {
    const uint8_t* b = m_bytes.data();
    const std::size_t size = m_bytes.size();
    if (size < kHeaderBytes || std::memcmp(b, "SMK2", 4) != 0)
      return Fail("not a Smacker file of version 2");
    m_width = SmackRead32(b + 4);
    m_height = SmackRead32(b + 8);
    m_frames = SmackRead32(b + 12);
    const int32_t rate = static_cast<int32_t>(SmackRead32(b + 16));
    const uint32_t flags = SmackRead32(b + 20);
    if (m_width == 0 || m_height == 0 || m_width > kMaxSide || m_height > kMaxSide)
      return Fail("picture size out of range");
    if (m_frames == 0 || m_frames > kMaxFrames)
      return Fail("frame count out of range");
    m_frameTime = rate > 0   ? static_cast<uint32_t>(rate)
                  : rate < 0 ? static_cast<uint32_t>(-(rate / 100))
                             : 100u;
    m_frameTime = std::max<uint32_t>(m_frameTime, 1);
    const uint32_t treesSize = SmackRead32(b + 52);
    uint32_t treeSizes[kTreeCount];
    for (int i = 0; i < kTreeCount; ++i)
      treeSizes[i] = SmackRead32(b + 56 + 4 * i);
    for (int t = 0; t < kTracks; ++t)
    {
      const uint32_t info = SmackRead32(b + 72 + 4 * t);
      STrack& track = m_tracks[t];
      track = STrack{};
      if ((info & kAudioRateMask) == 0)
        continue;
      track.rate = info & kAudioRateMask;
      track.channels = (info & kAudioStereo) ? 2 : 1;
      track.bits = (info & kAudio16Bit) ? 16 : 8;
      track.packed = (info & kAudioPacked) != 0;
    }
    const std::size_t count = m_frames + ((flags & kRingFrame) ? 1u : 0u);
    std::size_t at = kHeaderBytes;
    if ((size - at) / 5 < count)
      return Fail("frame tables cut short");
    m_frameSizes.resize(count);
    m_frameTypes.resize(count);
    for (std::size_t i = 0; i < count; ++i)
      m_frameSizes[i] = SmackRead32(b + at + 4 * i) & ~3u;
    at += 4 * count;
    std::memcpy(m_frameTypes.data(), b + at, count);
    at += count;
    if (treesSize > size - at)
      return Fail("trees cut short");
    m_trees = {};
    CSmackBitReader bits(b + at, treesSize);
    for (int i = 0; i < kTreeCount; ++i)
    {
      if (!ReadBigTree(bits, m_trees[i], treeSizes[i]))
        return false;
    }
    at += treesSize;
    m_frameOffsets.resize(count);
    for (std::size_t i = 0; i < count; ++i)
    {
      if (m_frameSizes[i] > size - at)
        return Fail("frame data cut short");
      m_frameOffsets[i] = at;
      at += m_frameSizes[i];
    }
    m_blocksWide = (m_width + 3) / 4;
    m_blocksHigh = (m_height + 3) / 4;
    m_pitch = m_blocksWide * 4;
    // A fresh picture is black already: Restart need not clear it again.
    m_pixels.assign(static_cast<std::size_t>(m_pitch) * m_blocksHigh * 4, 0);
    return true;
  }();
  if (!ok)
  {
    error = m_error;
    m_bytes.clear();
    m_frames = 0;
    return false;
  }
  Restart(false);
  return true;
}

void CSmackDecoder::Restart(bool clearPicture)
{
  if (clearPicture)
    std::fill(m_pixels.begin(), m_pixels.end(), 0);
  m_palette.fill(0);
  m_decoded = -1;
  m_paletteChanged = false;
  for (auto& sound : m_sound)
    sound.clear();
}

int32_t CSmackDecoder::ReadSmallNode(CSmackBitReader& bits, SSmallTree& tree, int depth)
{
  if (depth > kSmallDepth || tree.values.size() >= 256 || bits.Overrun())
    return -1;
  const int32_t index = static_cast<int32_t>(tree.nodes.size());
  tree.nodes.push_back({-1, -1});
  if (bits.Bit() == 0)
  {
    tree.nodes[index][1] = static_cast<int32_t>(tree.values.size());
    tree.values.push_back(static_cast<uint8_t>(bits.Bits(8)));
    return index;
  }
  const int32_t left = ReadSmallNode(bits, tree, depth + 1);
  if (left < 0)
    return -1;
  const int32_t right = ReadSmallNode(bits, tree, depth + 1);
  if (right < 0)
    return -1;
  tree.nodes[index] = {left, right};
  return index;
}

bool CSmackDecoder::ReadSmallTree(CSmackBitReader& bits, SSmallTree& tree)
{
  if (ReadSmallNode(bits, tree, 0) < 0 || bits.Overrun())
    return Fail("damaged byte tree");
  bits.Bit();
  return true;
}

int32_t CSmackDecoder::ReadBigNode(CSmackBitReader& bits, SBigTree& tree, const SSmallTree* low,
                                   const SSmallTree* high, const std::array<uint16_t, 3>& escapes,
                                   std::size_t limit, int depth)
{
  if (depth > kBigDepth || tree.values.size() >= limit || bits.Overrun())
    return -1;
  const int32_t index = static_cast<int32_t>(tree.nodes.size());
  tree.nodes.push_back({-1, -1});
  if (bits.Bit() == 0)
  {
    const uint8_t lo = low ? DecodeSmall(bits, *low) : 0;
    const uint8_t hi = high ? DecodeSmall(bits, *high) : 0;
    const uint16_t value = static_cast<uint16_t>(lo | (hi << 8));
    int8_t escape = -1;
    for (int8_t i = 0; i < 3 && escape < 0; ++i)
    {
      if (value == escapes[i])
        escape = i;
    }
    tree.nodes[index][1] = static_cast<int32_t>(tree.values.size());
    tree.values.push_back(escape < 0 ? value : 0);
    tree.escape.push_back(escape);
    return index;
  }
  const int32_t left = ReadBigNode(bits, tree, low, high, escapes, limit, depth + 1);
  if (left < 0)
    return -1;
  const int32_t right = ReadBigNode(bits, tree, low, high, escapes, limit, depth + 1);
  if (right < 0)
    return -1;
  tree.nodes[index] = {left, right};
  return index;
}

bool CSmackDecoder::ReadBigTree(CSmackBitReader& bits, SBigTree& tree, uint32_t sizeHint)
{
  tree = SBigTree{};
  if (bits.Bit() == 0)
    return !bits.Overrun() || Fail("trees cut short");
  SSmallTree low, high;
  const bool haveLow = bits.Bit() != 0;
  if (haveLow && !ReadSmallTree(bits, low))
    return false;
  const bool haveHigh = bits.Bit() != 0;
  if (haveHigh && !ReadSmallTree(bits, high))
    return false;
  std::array<uint16_t, 3> escapes{};
  for (uint16_t& escape : escapes)
    escape = static_cast<uint16_t>(bits.Bits(16));
  const std::size_t limit = std::min<std::size_t>(sizeHint / 4 + 4, kMaxBigLeaves);
  if (ReadBigNode(bits, tree, haveLow ? &low : nullptr, haveHigh ? &high : nullptr, escapes, limit, 0) < 0 ||
      bits.Overrun())
    return Fail("damaged video tree");
  bits.Bit();
  tree.present = true;
  BuildLookup(tree);
  return true;
}

void CSmackDecoder::BuildLookup(SBigTree& tree)
{
  tree.lookup.clear();
  tree.lookupBits = LongestCode(tree, 0, 0, kFirstBits);
  AddTable(tree, 0, tree.lookupBits, true);
}

int CSmackDecoder::LongestCode(const SBigTree& tree, int32_t node, int depth, int limit)
{
  if (tree.nodes[node][0] < 0 || depth == limit)
    return depth;
  return std::max(LongestCode(tree, tree.nodes[node][0], depth + 1, limit),
                  LongestCode(tree, tree.nodes[node][1], depth + 1, limit));
}

uint32_t CSmackDecoder::AddTable(SBigTree& tree, int32_t node, int bits, bool first)
{
  const auto at = static_cast<uint32_t>(tree.lookup.size());
  tree.lookup.resize(at + (std::size_t{1} << bits));
  FillTable(tree, node, 0, 0, bits, at, first);
  return at;
}

void CSmackDecoder::FillTable(SBigTree& tree, int32_t node, int depth, uint32_t prefix, int bits, uint32_t at,
                              bool first)
{
  const bool leaf = tree.nodes[node][0] < 0;
  if (!leaf && depth < bits)
  {
    // The stream's bits come least significant first: bit `depth` of the
    // looked-up value picks the child.
    FillTable(tree, tree.nodes[node][0], depth + 1, prefix, bits, at, first);
    FillTable(tree, tree.nodes[node][1], depth + 1, prefix | (1u << depth), bits, at, first);
    return;
  }
  uint32_t entry = static_cast<uint32_t>(depth);
  if (leaf)
  {
    const int32_t index = tree.nodes[node][1];
    entry |= kLeafEntry | static_cast<uint32_t>(tree.escape[index] + 1) << 5 |
             (tree.escape[index] < 0 ? uint32_t{tree.values[index]} << 16 : 0u);
  }
  else if (first)
  {
    int second = LongestCode(tree, node, 0, kLookupBits - kFirstBits);
    while (second > 1 && tree.lookup.size() + (std::size_t{1} << second) > kMaxLookup)
      --second;
    const uint32_t table = AddTable(tree, node, second, false);
    entry |= kSecondTable | static_cast<uint32_t>(second) << 6 | table << 10;
  }
  else
  {
    entry |= static_cast<uint32_t>(node) << 6;
  }
  for (uint32_t rest = 0; rest < 1u << (bits - depth); ++rest)
    tree.lookup[at + (prefix | rest << depth)] = entry;
}

uint8_t CSmackDecoder::DecodeSmall(CSmackBitReader& bits, const SSmallTree& tree)
{
  int32_t node = 0;
  while (tree.nodes[node][0] >= 0)
    node = tree.nodes[node][bits.Bit()];
  return tree.values[tree.nodes[node][1]];
}

uint16_t CSmackDecoder::DecodeBig(CSmackBitReader& bits, SBigTree& tree)
{
  if (!tree.present)
    return 0;
  // The first bits through the first table, a longer code's next ones
  // through its second table, the rest of a still longer one bit by bit.
  uint32_t entry = tree.lookup[bits.Peek(tree.lookupBits)];
  if ((entry & (kLeafEntry | kSecondTable)) == kSecondTable)
  {
    bits.Skip(static_cast<int>(entry & 15));
    entry = tree.lookup[(entry >> 10) + bits.Peek(static_cast<int>((entry >> 6) & 15))];
  }
  bits.Skip(static_cast<int>(entry & 15));
  uint16_t value = 0;
  if (entry & kLeafEntry)
  {
    const uint32_t recent = (entry >> 5) & 3;
    value = recent == 0 ? static_cast<uint16_t>(entry >> 16) : tree.recent[recent - 1];
  }
  else
  {
    int32_t node = static_cast<int32_t>(entry >> 6);
    while (tree.nodes[node][0] >= 0)
      node = tree.nodes[node][bits.Bit()];
    const int32_t leaf = tree.nodes[node][1];
    value = tree.escape[leaf] < 0 ? tree.values[leaf] : tree.recent[tree.escape[leaf]];
  }
  if (value != tree.recent[0])
  {
    tree.recent[2] = tree.recent[1];
    tree.recent[1] = tree.recent[0];
    tree.recent[0] = value;
  }
  return value;
}

bool CSmackDecoder::DecodeNext()
{
  if (m_frames == 0)
    return Fail("no movie open");
  if (m_decoded + 1 >= static_cast<int>(m_frames))
    Restart();
  const int index = m_decoded + 1;
  const uint8_t* at = m_bytes.data() + m_frameOffsets[index];
  const uint8_t* end = at + m_frameSizes[index];
  const uint8_t type = m_frameTypes[index];
  m_paletteChanged = false;
  if ((type & kFramePalette) && !ReadPalette(at, end))
    return false;
  for (int t = 0; t < kTracks; ++t)
  {
    m_sound[t].clear();
    if ((type & FrameTrackBit(t)) && !ReadSound(at, end, t))
      return false;
  }
  if (!DecodeVideo(at, end))
    return false;
  m_decoded = index;
  return true;
}

bool CSmackDecoder::ReadPalette(const uint8_t*& at, const uint8_t* end)
{
  if (at >= end)
    return Fail("palette cut short");
  const std::size_t length = std::size_t{*at} * 4;
  if (length == 0 || length > static_cast<std::size_t>(end - at))
    return Fail("palette cut short");
  const uint8_t* p = at + 1;
  const uint8_t* stop = at + length;
  const std::array<uint8_t, 768> old = m_palette;
  std::size_t entry = 0;
  while (entry < 256)
  {
    if (p >= stop)
      return Fail("palette cut short");
    const uint8_t t = *p++;
    if (t & 0x80)
    {
      entry += (t & 0x7Fu) + 1;
    }
    else if (t & 0x40)
    {
      if (p >= stop)
        return Fail("palette cut short");
      const std::size_t from = *p++;
      const std::size_t count = (t & 0x3Fu) + 1;
      if (from + count > 256)
        return Fail("palette copy out of range");
      for (std::size_t i = 0; i < count && entry < 256; ++i, ++entry)
        std::memcpy(&m_palette[entry * 3], &old[(from + i) * 3], 3);
    }
    else
    {
      if (stop - p < 2)
        return Fail("palette cut short");
      m_palette[entry * 3] = PaletteLevel(t & 0x3F);
      m_palette[entry * 3 + 1] = PaletteLevel(*p++ & 0x3F);
      m_palette[entry * 3 + 2] = PaletteLevel(*p++ & 0x3F);
      ++entry;
    }
  }
  at += length;
  m_paletteChanged = true;
  return true;
}

bool CSmackDecoder::ReadSound(const uint8_t*& at, const uint8_t* end, int track)
{
  if (end - at < 4)
    return Fail("sound cut short");
  const uint32_t length = SmackRead32(at);
  if (length < 4 || length > static_cast<std::size_t>(end - at))
    return Fail("sound cut short");
  const STrack& info = m_tracks[track];
  if (!info.packed && info.rate != 0)
    m_sound[track].assign(at + 4, at + length);
  at += length;
  return true;
}

bool CSmackDecoder::DecodeVideo(const uint8_t* at, const uint8_t* end)
{
  for (SBigTree& tree : m_trees)
    tree.recent = {};
  CSmackBitReader bits(at, static_cast<std::size_t>(end - at));
  const uint32_t total = m_blocksWide * m_blocksHigh;
  uint32_t block = 0;
  // The block's column, and its top left pixel.
  uint32_t column = 0;
  uint8_t* rowStart = m_pixels.data();
  while (block < total)
  {
    const uint16_t type = DecodeBig(bits, m_trees[kTreeType]);
    const uint32_t run = RunLength((type >> 2) & 0x3F);
    const uint8_t extra = static_cast<uint8_t>(type >> 8);
    for (uint32_t r = 0; r < run && block < total; ++r, ++block)
    {
      uint8_t* out = rowStart + column * 4;
      if (++column == m_blocksWide)
      {
        column = 0;
        rowStart += static_cast<std::size_t>(4) * m_pitch;
      }
      switch (type & 3)
      {
      case kBlockMono:
      {
        const uint16_t colours = DecodeBig(bits, m_trees[kTreeMonoColours]);
        uint16_t map = DecodeBig(bits, m_trees[kTreeMonoMap]);
        const uint8_t hi = static_cast<uint8_t>(colours >> 8), lo = static_cast<uint8_t>(colours);
        for (int y = 0; y < 4; ++y, out += m_pitch)
        {
          for (int x = 0; x < 4; ++x, map >>= 1)
            out[x] = (map & 1) ? hi : lo;
        }
        break;
      }
      case kBlockFull:
        for (int y = 0; y < 4; ++y, out += m_pitch)
        {
          const uint16_t right = DecodeBig(bits, m_trees[kTreeFull]);
          const uint16_t left = DecodeBig(bits, m_trees[kTreeFull]);
          out[0] = static_cast<uint8_t>(left);
          out[1] = static_cast<uint8_t>(left >> 8);
          out[2] = static_cast<uint8_t>(right);
          out[3] = static_cast<uint8_t>(right >> 8);
        }
        break;
      case kBlockSkip:
        break;
      default:
        for (int y = 0; y < 4; ++y, out += m_pitch)
          std::memset(out, extra, 4);
        break;
      }
    }
    if (bits.Overrun())
      return Fail("video data cut short");
  }
  return true;
}
