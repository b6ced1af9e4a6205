/*
 * Turns palette pictures and optional 16-bit sound into the bytes of one Smacker file.
 * EncodeSmacker checks the source and hands it to CEncoder, whose Run works in two passes. First
 * Analyse turns each frame into symbols tagged by tree, and their counts over the whole movie
 * build the Huffman codes; then the same symbols are written as bits with these codes. No frame
 * can be coded before all are analysed. The frame records are collected apart, since the size
 * table in front of them needs their lengths. On failure the output vector is left as it was.
 */
#include "Content/Media/SmackEncoder.h"

#include "Platform/Video/SmackFormat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <queue>

using namespace smackformat;

namespace
{
// Longest path allowed in a tree of 16-bit values, and below it in a tree of single bytes.
// BuildCode flattens its counts until the tree fits.
constexpr int kBigCodeLimit = 24;
constexpr int kSmallCodeLimit = 16;

// Packs bits into bytes from the lowest bit up: the bits 1, 0, 1 give the byte 5. The unused high
// bits of the last byte stay zero.
class CBitWriter
{
public:
  void Bit(unsigned bit)
  {
    if (m_count % 8 == 0)
      m_bytes.push_back(0);
    m_bytes.back() |= static_cast<uint8_t>((bit & 1u) << (m_count % 8));
    ++m_count;
  }
  void Bits(uint32_t value, int count)
  {
    for (int i = 0; i < count; ++i)
      Bit((value >> i) & 1u);
  }
  void Code(const std::vector<uint8_t>& path)
  {
    for (uint8_t bit : path)
      Bit(bit);
  }
  std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
  std::vector<uint8_t> m_bytes;
  std::size_t m_count = 0;
};

// A Huffman code over some symbols: its tree (children, or a symbol) and each
// symbol's path.
struct SCode
{
  struct SNode
  {
    int child[2] = {-1, -1};
    uint32_t symbol = 0;
  };
  std::vector<SNode> nodes; // root first
  std::map<uint32_t, std::vector<uint8_t>> paths;

  bool Empty() const { return nodes.empty(); }
};

// Length of the longest path below a node; a leaf has depth 0. Inner nodes have both children, so
// testing child[0] is enough to tell a leaf.
int Depth(const std::vector<SCode::SNode>& nodes, int node)
{
  if (nodes[node].child[0] < 0)
    return 0;
  return 1 + std::max(Depth(nodes, nodes[node].child[0]), Depth(nodes, nodes[node].child[1]));
}

// Walks the tree with one shared path, pushing and popping a bit at each step. Bit 0 leads to
// child[0], which is also the child the tree writers put out first; the two orders must agree.
void Paths(SCode& code, int node, std::vector<uint8_t>& path)
{
  const SCode::SNode& n = code.nodes[node];
  if (n.child[0] < 0)
  {
    code.paths[n.symbol] = path;
    return;
  }
  for (uint8_t side = 0; side < 2; ++side)
  {
    path.push_back(side);
    Paths(code, code.nodes[node].child[side], path);
    path.pop_back();
  }
}

// Huffman code of at least two symbols, no path longer than limit.
SCode BuildCode(std::map<uint32_t, uint64_t> counts, int limit, uint32_t spare)
{
  // A lone symbol would be a root without children, with a path of no bits. A second symbol is
  // added to give it one bit: the spare, or the spare with its lowest bit flipped if the lone
  // symbol is the spare itself. An empty map must not get here, as the queue would have no top.
  if (counts.size() == 1)
    counts[counts.begin()->first == spare ? spare ^ 1u : spare] = 1;
  for (;;)
  {
    std::vector<SCode::SNode> built;
    using Item = std::pair<uint64_t, int>;
    // Smallest count first; equal counts go by node index, so the same counts give the same tree
    // each time.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    for (const auto& [symbol, count] : counts)
    {
      SCode::SNode leaf;
      leaf.symbol = symbol;
      built.push_back(leaf);
      queue.push({count, static_cast<int>(built.size()) - 1});
    }
    while (queue.size() > 1)
    {
      const Item a = queue.top();
      queue.pop();
      const Item b = queue.top();
      queue.pop();
      SCode::SNode node;
      node.child[0] = a.second;
      node.child[1] = b.second;
      built.push_back(node);
      queue.push({a.first + b.first, static_cast<int>(built.size()) - 1});
    }
    const int root = queue.top().second;
    if (Depth(built, root) <= limit)
    {
      // Renumber with the root first, in pre-order.
      SCode code;
      std::vector<std::pair<int, int>> stack{{root, -1}};
      std::vector<int> newIndex(built.size(), -1);
      std::function<int(int)> copy = [&](int old)
      {
        // The node is addressed by index and its children are set after the recursion, because the
        // nested push_back calls can move the vector's storage.
        const int index = static_cast<int>(code.nodes.size());
        code.nodes.push_back(built[old]);
        if (built[old].child[0] >= 0)
        {
          const int left = copy(built[old].child[0]);
          const int right = copy(built[old].child[1]);
          code.nodes[index].child[0] = left;
          code.nodes[index].child[1] = right;
        }
        return index;
      };
      copy(root);
      std::vector<uint8_t> path;
      Paths(code, 0, path);
      return code;
    }
    // The tree is too deep, so the counts are drawn together and it is built again. Counts of 1000
    // and 1 become 501 and 1, then 251 and 1; repeated, every count ends at 1 or 2, which gives a
    // nearly balanced tree, so the loop ends.
    for (auto& [symbol, count] : counts)
      count = count / 2 + 1;
  }
}

// Writes the tree in pre-order: 1 for an inner node followed by its two subtrees, 0 for a leaf
// followed by its plain 8-bit value.
void WriteSmallTree(CBitWriter& out, const SCode& code, int node)
{
  const SCode::SNode& n = code.nodes[node];
  if (n.child[0] < 0)
  {
    out.Bit(0);
    out.Bits(n.symbol, 8);
    return;
  }
  out.Bit(1);
  WriteSmallTree(out, code, n.child[0]);
  WriteSmallTree(out, code, n.child[1]);
}

// Same pre-order as the small trees, but a leaf's 16-bit value is written as two codes, its low
// byte through one small tree and its high byte through the other. Both trees must hold every byte
// that occurs, or at() throws.
void WriteBigNodes(CBitWriter& out, const SCode& code, int node, const SCode& low, const SCode& high)
{
  const SCode::SNode& n = code.nodes[node];
  if (n.child[0] < 0)
  {
    out.Bit(0);
    out.Code(low.paths.at(n.symbol & 0xFF));
    out.Code(high.paths.at(n.symbol >> 8));
    return;
  }
  out.Bit(1);
  WriteBigNodes(out, code, n.child[0], low, high);
  WriteBigNodes(out, code, n.child[1], low, high);
}

// One tree of the video data: symbol counts, then the code.
struct STree
{
  std::map<uint32_t, uint64_t> counts;
  SCode code;
  uint32_t leaves = 0;

  // The tree stays empty when the movie has no symbol for it, for instance no two-colour block;
  // Write then puts out a single 0 bit.
  void Build() { code = counts.empty() ? SCode{} : BuildCode(counts, kBigCodeLimit, 0xFFFF); }

  bool Write(CBitWriter& out, std::string& error)
  {
    if (code.Empty())
    {
      out.Bit(0);
      return true;
    }
    std::map<uint32_t, uint64_t> lows, highs;
    std::vector<bool> used(65536, false);
    for (const auto& [symbol, path] : code.paths)
    {
      // Each leaf counts once, however often its symbol occurs in the frames, because the byte
      // codes are spent only when the tree itself is written, one leaf after another.
      lows[symbol & 0xFF] += 1;
      highs[symbol >> 8] += 1;
      used[symbol] = true;
      ++leaves;
    }
    const SCode low = BuildCode(lows, kSmallCodeLimit, 0);
    const SCode high = BuildCode(highs, kSmallCodeLimit, 0);
    out.Bit(1);
    for (const SCode* part : {&low, &high})
    {
      out.Bit(1);
      WriteSmallTree(out, *part, 0);
      out.Bit(0);
    }
    // Escape values that no leaf holds: the decoder's recent-value leaves stay unused.
    int found = 0;
    for (uint32_t value = 0; value < 65536 && found < 3; ++value)
    {
      if (!used[value])
      {
        out.Bits(value, 16);
        ++found;
      }
    }
    if (found < 3)
    {
      error = "too many distinct codes in one tree";
      return false;
    }
    WriteBigNodes(out, code, 0, low, high);
    out.Bit(0);
    return true;
  }
  // The symbol must have been counted before Build. Run keeps to this by counting and writing the
  // same symbol lists.
  void Put(CBitWriter& out, uint32_t symbol) const { out.Code(code.paths.at(symbol)); }
};

// The coded form of one frame's blocks: each run's type value and the
// symbols its blocks need, in order, tagged by tree.
struct SSymbol
{
  int tree;
  uint32_t value;
};

// Index of the longest codable run that is not longer than length, which must be at least 1. Up to
// 59 each length has its own index, so 7 gives 6; above that only a few lengths exist and the
// search goes down from the largest.
uint32_t RunIndexFor(uint32_t length)
{
  if (length <= 59)
    return length - 1;
  uint32_t index = 63;
  while (RunLength(index) > length)
    --index;
  return index;
}

// Writes four bytes, lowest first, over bytes that must already exist.
void Put32(std::vector<uint8_t>& out, std::size_t at, uint32_t value)
{
  for (int i = 0; i < 4; ++i)
    out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Append32(std::vector<uint8_t>& out, uint32_t value)
{
  out.resize(out.size() + 4);
  Put32(out, out.size() - 4, value);
}

// Codes one movie. The source is held by reference and must outlive the encoder. The counts and
// leaves in m_trees add up, so an object serves for one Run.
class CEncoder
{
public:
  explicit CEncoder(const SSmackSource& source) : m_source(source)
  {
    // Rounded up to whole blocks: a width of 10 gives 3 blocks, 12 pixels.
    m_blocksWide = (source.width + 3) / 4;
    m_blocksHigh = (source.height + 3) / 4;
  }

  bool Run(std::vector<uint8_t>& file, std::string& error)
  {
    std::vector<std::vector<uint8_t>> padded;
    for (const auto& frame : m_source.frames)
      padded.push_back(Pad(frame));
    std::vector<std::vector<SSymbol>> symbols;
    for (std::size_t f = 0; f < padded.size(); ++f)
      symbols.push_back(Analyse(padded[f], f ? &padded[f - 1] : nullptr));
    for (const auto& frame : symbols)
    {
      for (const SSymbol& s : frame)
        ++m_trees[s.tree].counts[s.value];
    }
    CBitWriter treeBits;
    for (STree& tree : m_trees)
    {
      tree.Build();
      if (!tree.Write(treeBits, error))
        return false;
    }
    // The size written to the header includes this padding, so the trees' bytes must not change
    // after it.
    std::vector<uint8_t>& trees = treeBits.Bytes();
    while (trees.size() % 4)
      trees.push_back(0);

    std::vector<std::vector<uint8_t>> records;
    std::vector<uint8_t> types;
    uint32_t largestSound = 0;
    for (std::size_t f = 0; f < symbols.size(); ++f)
    {
      std::vector<uint8_t> record;
      uint8_t type = 0;
      const std::vector<uint8_t>* palette = PaletteOf(f);
      // A palette goes into the first frame and then only into frames where it differs from the
      // one before; the others keep the colours in force.
      if (palette && (f == 0 || *palette != *PaletteOf(f - 1)))
      {
        type |= kFramePalette;
        AppendPalette(record, *palette);
      }
      const std::vector<int16_t> sound = SoundOf(f);
      if (m_source.soundRate != 0)
      {
        type |= FrameTrackBit(0);
        // The length counts its own four bytes: 2205 mono samples give 4 + 4410 = 4414. A frame
        // past the end of the sound still gets a block, of length 4. Palette, sound and video must
        // follow each other in this order.
        Append32(record, static_cast<uint32_t>(4 + sound.size() * 2));
        for (int16_t v : sound)
        {
          record.push_back(static_cast<uint8_t>(v));
          record.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
        }
        largestSound = std::max<uint32_t>(largestSound, static_cast<uint32_t>(sound.size() * 2));
      }
      CBitWriter video;
      for (const SSymbol& s : symbols[f])
        m_trees[s.tree].Put(video, s.value);
      record.insert(record.end(), video.Bytes().begin(), video.Bytes().end());
      // Record sizes must be multiples of four, because the size table uses the low bits of each
      // entry for flags, such as the 1 that marks frame 0 as a key frame.
      while (record.size() % 4)
        record.push_back(0);
      records.push_back(std::move(record));
      types.push_back(type);
    }

    file.assign(kHeaderBytes, 0);
    std::memcpy(file.data(), "SMK2", 4);
    Put32(file, 4, m_source.width);
    Put32(file, 8, m_source.height);
    Put32(file, 12, static_cast<uint32_t>(records.size()));
    Put32(file, 16, m_source.frameTime);
    Put32(file, 24, largestSound);
    Put32(file, 52, static_cast<uint32_t>(trees.size()));
    // A tree of n leaves has 2n - 1 nodes. For 10 leaves that is 19, and the size given is 24
    // entries of four bytes, 96 bytes.
    for (int i = 0; i < kTreeCount; ++i)
      Put32(file, 56 + 4 * i, (m_trees[i].leaves * 2 + 4) * 4); // room for every node of the tree
    if (m_source.soundRate != 0)
      Put32(file, 72,
            (m_source.soundRate & kAudioRateMask) | kAudioPresent | kAudio16Bit |
                (m_source.soundChannels == 2 ? kAudioStereo : 0));
    for (std::size_t f = 0; f < records.size(); ++f)
      Append32(file, static_cast<uint32_t>(records[f].size()) | (f == 0 ? 1u : 0u));
    file.insert(file.end(), types.begin(), types.end());
    file.insert(file.end(), trees.begin(), trees.end());
    for (const auto& record : records)
      file.insert(file.end(), record.begin(), record.end());
    return true;
  }

private:
  // Copies the frame into a picture of whole blocks; the added columns at the right and rows at
  // the bottom are index 0. The frame must hold width x height bytes, which EncodeSmacker has
  // checked.
  std::vector<uint8_t> Pad(const std::vector<uint8_t>& frame) const
  {
    const uint32_t pitch = m_blocksWide * 4;
    std::vector<uint8_t> out(static_cast<std::size_t>(pitch) * m_blocksHigh * 4, 0);
    for (uint32_t y = 0; y < m_source.height; ++y)
      std::memcpy(&out[y * pitch], &frame[static_cast<std::size_t>(y) * m_source.width], m_source.width);
    return out;
  }

  std::vector<SSymbol> Analyse(const std::vector<uint8_t>& frame, const std::vector<uint8_t>* previous) const
  {
    const uint32_t pitch = m_blocksWide * 4;
    struct SBlock
    {
      int kind;
      uint8_t colour;
      std::vector<SSymbol> payload;
    };
    std::vector<SBlock> blocks;
    for (uint32_t b = 0; b < m_blocksWide * m_blocksHigh; ++b)
    {
      const std::size_t origin =
          static_cast<std::size_t>(b / m_blocksWide) * 4 * pitch + (b % m_blocksWide) * 4;
      uint8_t pixels[16];
      // The first frame has nothing before it, so none of its blocks can be a skip.
      bool same = previous != nullptr;
      for (int y = 0; y < 4; ++y)
      {
        for (int x = 0; x < 4; ++x)
        {
          pixels[y * 4 + x] = frame[origin + y * pitch + x];
          same = same && (*previous)[origin + y * pitch + x] == pixels[y * 4 + x];
        }
      }
      SBlock block{kBlockSkip, 0, {}};
      std::vector<uint8_t> colours(pixels, pixels + 16);
      std::sort(colours.begin(), colours.end());
      colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
      // An unchanged block stays the skip it was set up as. This is tested before the colours are
      // counted, so an unchanged block of one colour is also a skip.
      if (same)
      {
      }
      else if (colours.size() == 1)
      {
        block = SBlock{kBlockFill, colours[0], {}};
      }
      else if (colours.size() == 2)
      {
        // The colours are sorted, so colours[1] is the higher index and a set bit means that
        // colour, with pixel 0 in bit 0. If only the first two pixels are 9 and the rest 5, the
        // colours are 5 | 9 << 8 = 2309 and the map is 3.
        uint32_t map = 0;
        for (int i = 0; i < 16; ++i)
          map |= (pixels[i] == colours[1] ? 1u : 0u) << i;
        block.kind = kBlockMono;
        block.payload = {{kTreeMonoColours, static_cast<uint32_t>(colours[0] | (colours[1] << 8))},
                         {kTreeMonoMap, map}};
      }
      else
      {
        block.kind = kBlockFull;
        // Each row is two symbols, the right pair of pixels before the left; within a pair the
        // left pixel is the low byte.
        for (int y = 0; y < 4; ++y)
        {
          const uint8_t* row = pixels + y * 4;
          block.payload.push_back({kTreeFull, static_cast<uint32_t>(row[2] | (row[3] << 8))});
          block.payload.push_back({kTreeFull, static_cast<uint32_t>(row[0] | (row[1] << 8))});
        }
      }
      blocks.push_back(std::move(block));
    }
    std::vector<SSymbol> out;
    std::size_t b = 0;
    while (b < blocks.size())
    {
      std::size_t end = b + 1;
      // A run joins blocks of one kind. Fills must also share their colour, since the type symbol
      // carries just one for the whole run.
      while (end < blocks.size() && blocks[end].kind == blocks[b].kind &&
             (blocks[b].kind != kBlockFill || blocks[end].colour == blocks[b].colour) && end - b < 2048)
        ++end;
      const uint32_t index = RunIndexFor(static_cast<uint32_t>(end - b));
      // Cuts the run to a length that can be coded; the blocks left over start the next run. 100
      // equal blocks become a run of 59 and one of 41.
      end = b + RunLength(index);
      const uint32_t extra = blocks[b].kind == kBlockFill ? blocks[b].colour : 0;
      // Kind in the low two bits, run index in the next six, fill colour in the high byte. Five
      // blocks filled with colour 7 give the kind | 16 | 1792.
      out.push_back({kTreeType, static_cast<uint32_t>(blocks[b].kind) | (index << 2) | (extra << 8)});
      for (; b < end; ++b)
        out.insert(out.end(), blocks[b].payload.begin(), blocks[b].payload.end());
    }
    return out;
  }

  // Frames beyond the list take the last palette, so a single one serves the whole movie. Null
  // when the source has none.
  const std::vector<uint8_t>* PaletteOf(std::size_t frame) const
  {
    if (m_source.palettes.empty())
      return nullptr;
    return &m_source.palettes[std::min(frame, m_source.palettes.size() - 1)];
  }

  static void AppendPalette(std::vector<uint8_t>& record, const std::vector<uint8_t>& palette)
  {
    const std::size_t start = record.size();
    record.push_back(0);
    // Rounds 0-255 to 0-63: 128 becomes 32, 255 becomes 63. The top two bits stay clear, which
    // marks each group of three bytes as a plain colour.
    for (int i = 0; i < 768; ++i)
      record.push_back(static_cast<uint8_t>((palette[i] * 63 + 127) / 255));
    while ((record.size() - start) % 4)
      record.push_back(0);
    // The first byte gives the block's size in units of four bytes, itself included: 1 + 768 bytes
    // are padded to 772, so it is 193.
    record[start] = static_cast<uint8_t>((record.size() - start) / 4);
  }

  // The part of the sound that plays during one frame. Both edges are reckoned from the start of
  // the movie, so rounding does not add up: at 22,050 Hz and 33 ms the edges are 0, 727, 1455, and
  // the frames get 727 and 728 samples a channel. The last frame takes all that remains.
  std::vector<int16_t> SoundOf(std::size_t frame) const
  {
    if (m_source.soundRate == 0 || m_source.soundChannels <= 0)
      return {};
    const uint64_t total = m_source.sound.size() / m_source.soundChannels;
    auto edge = [&](std::size_t f)
    { return std::min<uint64_t>(total, uint64_t{f} * m_source.frameTime * m_source.soundRate / 1000); };
    const uint64_t from = edge(frame);
    const uint64_t to = frame + 1 == m_source.frames.size() ? total : edge(frame + 1);
    return std::vector<int16_t>(
        m_source.sound.begin() + static_cast<std::ptrdiff_t>(from * m_source.soundChannels),
        m_source.sound.begin() + static_cast<std::ptrdiff_t>(to * m_source.soundChannels));
  }

  const SSmackSource& m_source;
  uint32_t m_blocksWide = 0, m_blocksHigh = 0;
  std::array<STree, kTreeCount> m_trees;
};
}

// Checks what CEncoder relies on: the frame sizes for Pad, the 768 palette bytes for
// AppendPalette, the channel count for SoundOf. Without a sound rate the channels are not looked
// at.
bool EncodeSmacker(const SSmackSource& source, std::vector<uint8_t>& file, std::string& error)
{
  if (source.width == 0 || source.height == 0 || source.width > 4096 || source.height > 4096)
  {
    error = "picture size out of range";
    return false;
  }
  if (source.frames.empty())
  {
    error = "no frames";
    return false;
  }
  for (const auto& frame : source.frames)
  {
    if (frame.size() != static_cast<std::size_t>(source.width) * source.height)
    {
      error = "a frame is not width x height bytes";
      return false;
    }
  }
  for (const auto& palette : source.palettes)
  {
    if (palette.size() != 768)
    {
      error = "a palette is not 256 colours";
      return false;
    }
  }
  if (source.soundRate != 0 && (source.soundChannels < 1 || source.soundChannels > 2))
  {
    error = "sound must have one or two channels";
    return false;
  }
  return CEncoder(source).Run(file, error);
}
