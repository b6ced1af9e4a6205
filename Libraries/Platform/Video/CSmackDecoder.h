#pragma once

#include "Platform/Heap/CPopulatedAllocator.h"
#include "Platform/Video/SmackFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CSmackBitReader;

// Decodes a whole Smacker file held in memory, frame after frame: the 8-bit
// picture, its palette and the sound of each audio track. Every size, count,
// tree and offset is checked against the bytes present; a damaged file is
// refused at Open or ends its decode with an error, never read out of bounds.
// Sound packed with the format's own audio coder is not played (its track
// reads as silent).
class CSmackDecoder
{
public:
  struct STrack
  {
    uint32_t rate = 0;
    int channels = 0;
    int bits = 0;
    bool packed = false;
  };

  // Takes the file's bytes; false with a reason when they are not a movie
  // this decoder reads.
  bool Open(std::vector<uint8_t> bytes, std::string& error);

  uint32_t Width() const { return m_width; }
  uint32_t Height() const { return m_height; }
  uint32_t FrameCount() const { return m_frames; }
  // Milliseconds per frame.
  uint32_t FrameTime() const { return m_frameTime; }
  const STrack& Track(int track) const { return m_tracks[track]; }

  // Back to before the first frame: picture and palette black (the picture
  // left as it is when the caller knows it black).
  void Restart(bool clearPicture = true);
  // Decodes the next frame (after the last one, the first again); false
  // with the reason in Error() when its data are damaged.
  bool DecodeNext();
  // The frame last decoded, -1 before the first.
  int Decoded() const { return m_decoded; }
  const std::string& Error() const { return m_error; }

  // The picture: Width() x Height() bytes at Pitch() bytes a row.
  const uint8_t* Pixels() const { return m_pixels.data(); }
  uint32_t Pitch() const { return m_pitch; }
  // 256 entries of red, green, blue.
  const uint8_t* Palette() const { return m_palette.data(); }
  bool PaletteChanged() const { return m_paletteChanged; }
  // The sound of the last decoded frame on a track, as stored (unsigned 8-bit
  // or signed 16-bit little-endian, channels interleaved).
  const std::vector<uint8_t>& Sound(int track) const { return m_sound[track]; }

private:
  struct SSmallTree
  {
    // Nodes: children, or a leaf value when child[0] is -1.
    std::vector<std::array<int32_t, 2>> nodes;
    std::vector<uint8_t> values;
  };
  struct SBigTree
  {
    bool present = false;
    std::vector<std::array<int32_t, 2>> nodes;
    std::vector<uint16_t> values;
    std::vector<int8_t> escape; // -1, or which recent value the leaf stands for
    std::array<uint16_t, 3> recent{};
    // The codes by the stream's next bits, in tables small enough to stay
    // in the processor's nearest cache: the first table by the next
    // lookupBits bits (kFirstBits, or fewer when no code is that long); a
    // longer code goes on in a second table by the bits after those (up to
    // kLookupBits in all), and the rare longer ones bit by bit from a node.
    // An entry: how many bits it takes (bits 0-3); a leaf (bit 4) with the
    // recent value it stands for (bits 5-6, 0 for none) or its value (bits
    // 16-31); else a second table (bit 5) of bits 6-9 bits at bits 10 on,
    // or the node where the code goes on (bits 6 on).
    std::vector<uint32_t> lookup;
    int lookupBits = 0;
  };
  static constexpr int kFirstBits = 10;
  static constexpr int kLookupBits = 24;
  // A damaged tree cannot make the tables larger than this many entries:
  // second tables get fewer bits instead.
  static constexpr std::size_t kMaxLookup = std::size_t{1} << 20;

  bool ReadTrees(const uint8_t* bytes, std::size_t size);
  bool ReadSmallTree(CSmackBitReader& bits, SSmallTree& tree);
  int32_t ReadSmallNode(CSmackBitReader& bits, SSmallTree& tree, int depth);
  bool ReadBigTree(CSmackBitReader& bits, SBigTree& tree, uint32_t sizeHint);
  int32_t ReadBigNode(CSmackBitReader& bits, SBigTree& tree, const SSmallTree* low, const SSmallTree* high,
                      const std::array<uint16_t, 3>& escapes, std::size_t limit, int depth);
  static uint8_t DecodeSmall(CSmackBitReader& bits, const SSmallTree& tree);
  static uint16_t DecodeBig(CSmackBitReader& bits, SBigTree& tree);
  static void BuildLookup(SBigTree& tree);
  // Adds the table of the codes below node by their next bits; answers
  // where it starts. Only a first table has second tables.
  static uint32_t AddTable(SBigTree& tree, int32_t node, int bits, bool first);
  static void FillTable(SBigTree& tree, int32_t node, int depth, uint32_t prefix, int bits, uint32_t at,
                        bool first);
  // The length of the longest code below node, up to limit.
  static int LongestCode(const SBigTree& tree, int32_t node, int depth, int limit);

  bool ReadPalette(const uint8_t*& at, const uint8_t* end);
  bool ReadSound(const uint8_t*& at, const uint8_t* end, int track);
  bool DecodeVideo(const uint8_t* at, const uint8_t* end);
  bool Fail(const char* reason);

  std::vector<uint8_t> m_bytes;
  uint32_t m_width = 0, m_height = 0, m_frames = 0, m_frameTime = 100;
  uint32_t m_blocksWide = 0, m_blocksHigh = 0, m_pitch = 0;
  std::array<STrack, smackformat::kTracks> m_tracks{};
  std::vector<uint32_t> m_frameSizes;
  std::vector<uint8_t> m_frameTypes;
  std::vector<std::size_t> m_frameOffsets;
  std::array<SBigTree, smackformat::kTreeCount> m_trees;

  int m_decoded = -1;
  // Cleared when the file opens and read whole at every frame.
  std::vector<uint8_t, CPopulatedAllocator<uint8_t>> m_pixels;
  std::array<uint8_t, 768> m_palette{};
  bool m_paletteChanged = false;
  std::array<std::vector<uint8_t>, smackformat::kTracks> m_sound;
  std::string m_error;
};
