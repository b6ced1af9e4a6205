#include "Base/Files/Decompressor.h"
#include "Base/Files/CPackModel.h"
#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Bytes from a text of 0 and 1 (blanks ignored), padded with 0 bits.
std::vector<uint8_t> Bits(const std::string& text)
{
  std::vector<uint8_t> bytes;
  int count = 0;
  for (char c : text)
  {
    if (c != '0' && c != '1')
    {
      continue;
    }
    if (count % 8 == 0)
    {
      bytes.push_back(0);
    }
    bytes.back() = static_cast<uint8_t>(bytes.back() | (c == '1' ? 0x80 >> (count % 8) : 0));
    ++count;
  }
  return bytes;
}

std::string Field(uint32_t value, int n)
{
  std::string text;
  for (int i = n - 1; i >= 0; --i)
  {
    text += (value >> i) & 1 ? '1' : '0';
  }
  return text + " ";
}

// Symbols coded with the starting groups (no reshape), as a bit text.
class CSymbolText
{
public:
  CSymbolText& Symbol(int symbol)
  {
    int rank = m_model.RankOf(symbol);
    int k = CPackModel::kGroups - 1;
    while (m_model.Group(k).base > rank)
    {
      --k;
    }
    m_text += Field(static_cast<uint32_t>(k), 4) +
              Field(static_cast<uint32_t>(rank - m_model.Group(k).base), m_model.Group(k).bits);
    m_model.CountSymbol(symbol);
    return *this;
  }
  // A match of length 4..521 and distance 1..65535, coded from the format's
  // own tables rather than the model's, so that a wrong table entry shows.
  CSymbolText& Match(int length, uint32_t distance)
  {
    static const int kLengthExtra[8][2] = {{1, 8},  {2, 10}, {3, 14},  {4, 22},
                                           {5, 38}, {6, 70}, {7, 134}, {8, 262}};
    static const uint32_t kClass[8][2] = {{0, 0}, {0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}};
    int code = length - 4;
    int slot = 7;
    while (code >= 8 && kLengthExtra[slot][1] > code)
    {
      --slot;
    }
    Symbol(code < 8 ? 256 + code : 264 + slot);
    if (code >= 8)
    {
      m_text += Field(static_cast<uint32_t>(code - kLengthExtra[slot][1]), kLengthExtra[slot][0]);
    }
    uint32_t v = 7;
    while (distance < kClass[v][1] * 512)
    {
      --v;
    }
    uint32_t number = distance - kClass[v][1] * 512;
    int low = 1 + static_cast<int>(kClass[v][0]);
    m_text += Field(v, 3) + Field(number >> low, 8) + Field(number & ((1u << low) - 1), low);
    return *this;
  }
  std::vector<uint8_t> Bytes() const { return Bits(m_text); }

private:
  CPackModel m_model;
  std::string m_text;
};

const char kEnd[] = "1111 11101";
const char kLiteralA[] = "0110 1110";       // rank 82: group 6 (68..83), offset 14
const char kMatchLength10[] = "0001 010";   // symbol 262, rank 6: group 1 (4..11), offset 2
const char kDistance1[] = "000 00000000 1"; // class 0, high 0, low 1
const char kDistance2[] = "000 00000001 0"; // class 0, high 1, low 0
const char kDistance0[] = "000 00000000 0";

int Decode(const std::vector<uint8_t>& input, std::vector<uint8_t>& output, uint32_t capacity,
           uint32_t* left = nullptr, uint32_t* unread = nullptr)
{
  output.assign(capacity, 0xEE);
  uint32_t length = static_cast<uint32_t>(input.size());
  uint32_t space = capacity;
  int result = DecodeBuffer(output.data(), &space, input.data(), &length);
  if (left)
  {
    *left = space;
  }
  if (unread)
  {
    *unread = length;
  }
  return result;
}
}

TEST(Decompressor, WorkedExamplesDecodeExactly)
{
  std::vector<uint8_t> out;
  uint32_t left = 0;
  uint32_t unread = 0;
  std::vector<uint8_t> end = Bits(kEnd);
  EXPECT_EQ(end, (std::vector<uint8_t>{0xFE, 0x80}));
  EXPECT_EQ(Decode(end, out, 0, &left, &unread), 1);
  EXPECT_EQ(left, 0u);
  EXPECT_EQ(unread, 0u);

  std::vector<uint8_t> repeat =
      Bits(std::string(kLiteralA) + kMatchLength10 + kDistance1 + kEnd + " 00000000 00000000");
  ASSERT_EQ(Decode(repeat, out, 12, &left, &unread), 1);
  EXPECT_EQ(std::string(out.begin(), out.begin() + 11), std::string(11, 'A'));
  EXPECT_EQ(left, 1u);
  EXPECT_EQ(unread, 2u); // the two bytes after the end symbol's byte
}

TEST(Decompressor, MatchesReachAcrossTheWindowsEnd)
{
  CSymbolText text;
  std::vector<uint8_t> expected;
  for (int i = 0; i < 70000; ++i)
  {
    uint8_t byte = static_cast<uint8_t>(i * 7 % 251);
    text.Symbol(byte);
    expected.push_back(byte);
  }
  // From 65,530 on: the copy crosses the 64 KB boundary of the window.
  const uint32_t distance = 70000 - 65530;
  text.Match(11, distance).Match(4, 65535).Match(5, 1024).Symbol(CPackModel::kEnd);
  for (uint32_t d : {distance, 65535u, 1024u})
  {
    std::size_t length = d == distance ? 11 : d == 65535 ? 4 : 5;
    for (std::size_t i = 0; i < length; ++i)
    {
      expected.push_back(expected[expected.size() - d]);
    }
  }
  std::vector<uint8_t> out;
  uint32_t left = 1;
  ASSERT_EQ(Decode(text.Bytes(), out, static_cast<uint32_t>(expected.size()), &left), 1);
  EXPECT_EQ(left, 0u);
  EXPECT_TRUE(out == expected);
}

TEST(Decompressor, EveryLengthCodeAndDistanceClassCopiesFromItsPlace)
{
  // Output i is i % 251 for the first 66,000 bytes, so a copy from the wrong
  // distance (even one a multiple of 512 off) gives other bytes.
  CSymbolText text;
  std::vector<uint8_t> expected;
  for (int i = 0; i < 251; ++i)
  {
    text.Symbol(i);
    expected.push_back(static_cast<uint8_t>(i));
  }
  auto copy = [&](int length, uint32_t distance)
  {
    text.Match(length, distance);
    for (int i = 0; i < length; ++i)
    {
      expected.push_back(expected[expected.size() - distance]);
    }
  };
  while (expected.size() < 66000)
  {
    copy(521, 251);
  }
  // The smallest and largest length of every length symbol.
  for (int length : {4, 11, 12, 13, 14, 17, 18, 25, 26, 41, 42, 73, 74, 137, 138, 265, 266, 521})
  {
    copy(length, 1000);
  }
  // The ends of every distance class.
  for (uint32_t distance : {1u, 511u, 512u, 1023u, 1024u, 2047u, 2048u, 4095u, 4096u, 8191u, 8192u, 16383u,
                            16384u, 32767u, 32768u, 65535u})
  {
    copy(9, distance);
  }
  text.Symbol(CPackModel::kEnd);
  std::vector<uint8_t> out;
  ASSERT_EQ(Decode(text.Bytes(), out, static_cast<uint32_t>(expected.size())), 1);
  EXPECT_TRUE(out == expected);
}

TEST(Decompressor, ReshapeReordersByCountsAndReadsUnaryWidths)
{
  // After a reshape at the start only 272 has been counted, so 272 takes
  // rank 0 and the rest follow from the highest symbol down: byte 0 is last.
  CPackModel model;
  model.CountSymbol(CPackModel::kReshape);
  model.Reorder();
  EXPECT_EQ(model.SymbolAt(0), CPackModel::kReshape);
  EXPECT_EQ(model.SymbolAt(1), CPackModel::kEnd);
  EXPECT_EQ(model.SymbolAt(2), 271);
  EXPECT_EQ(model.SymbolAt(273), 0);

  // Reshape (rank 272: group 15, offset 28), every group 8 bits wide, byte 0
  // (rank 273: group 1, offset 17), then the end (rank 1: group 0, offset 1).
  std::string groups = "00000000 1" + std::string(15, '1');
  std::vector<uint8_t> out;
  ASSERT_EQ(Decode(Bits("1111 11100 " + groups + " 0001 00010001 0000 00000001"), out, 1), 1);
  EXPECT_EQ(out[0], 0);

  // Widths 0, 1, 1, 2, 3, ..., 8, 8: group 0 is rank 0 alone, so the end
  // symbol (rank 1) is group 1, offset 0.
  ASSERT_EQ(Decode(Bits("1111 11100 1 01 1 01 01 01 01 01 01 01 1 1 1 1 1 1  0001 0"), out, 0), 1);
}

TEST(Decompressor, DamagedStreamsFail)
{
  const std::string a = kLiteralA;
  const struct
  {
    const char* what;
    std::string bits;
    uint32_t capacity;
  } cases[] = {
      {"no input", "", 4},
      {"no end symbol", a, 4},
      {"input ends inside a symbol", a + "1111 1", 4},
      {"rank 274", "1111 11110", 4},
      {"rank 275", "1111 11111", 4},
      {"distance 0", a + kMatchLength10 + kDistance0 + kEnd, 16},
      {"distance before the first byte", a + kMatchLength10 + kDistance2 + kEnd, 16},
      {"match before any output", std::string(kMatchLength10) + kDistance1 + kEnd, 16},
      {"match longer than the room", a + kMatchLength10 + kDistance1 + kEnd, 10},
      {"literal when the output is full", a + a + kEnd, 1},
      {"literal into no room", a + kEnd, 0},
      {"group wider than 8 bits", "1111 11100 000000000 1" + std::string(15, '1') + kEnd, 4},
      {"reshape cut off", "1111 11100 0000", 4},
  };
  for (const auto& c : cases)
  {
    std::vector<uint8_t> out;
    EXPECT_EQ(Decode(Bits(c.bits), out, c.capacity), 0) << c.what;
  }
  std::vector<uint8_t> out;
  EXPECT_EQ(Decode(Bits(a + kEnd), out, 1), 1); // exactly full, then the end
}

TEST(Decompressor, StreamsAppendAfterTheDestinationsPosition)
{
  std::vector<uint8_t> packed = {11, 0, 0, 0};
  std::vector<uint8_t> bits = Bits(std::string(kLiteralA) + kMatchLength10 + kDistance1 + kEnd);
  packed.insert(packed.end(), bits.begin(), bits.end());

  CStreamBits source(packed.data(), static_cast<int>(packed.size()), false);
  CStreamBits destination;
  uint8_t prefix[3] = {'x', 'y', 'z'};
  ASSERT_TRUE(destination.Serialize(prefix, 3));
  ASSERT_TRUE(DecompressStream(source, destination));
  EXPECT_EQ(destination.GetSize(), 14);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(destination.GetData()), 14), "xyz" + std::string(11, 'A'));

  // A fixed buffer of the unpacked size serves as well.
  uint8_t fixed[11];
  CStreamBits exact(fixed, sizeof(fixed));
  CStreamBits again(packed.data(), static_cast<int>(packed.size()), false);
  ASSERT_TRUE(DecompressStream(again, exact));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(fixed), 11), std::string(11, 'A'));

  std::vector<uint8_t> empty = {0, 0, 0, 0};
  std::vector<uint8_t> end = Bits(kEnd);
  empty.insert(empty.end(), end.begin(), end.end());
  CStreamBits emptySource(empty.data(), static_cast<int>(empty.size()), false);
  CStreamBits emptyOut;
  EXPECT_TRUE(DecompressStream(emptySource, emptyOut));
  EXPECT_EQ(emptyOut.GetSize(), 0);
}

TEST(Decompressor, StreamsThatDoNotFitOrDoNotMatchTheirSizeFail)
{
  std::vector<uint8_t> bits = Bits(std::string(kLiteralA) + kMatchLength10 + kDistance1 + kEnd);
  auto packed = [&](uint32_t size)
  {
    std::vector<uint8_t> bytes(4 + bits.size());
    PutLE32(bytes.data(), size);
    std::copy(bits.begin(), bits.end(), bytes.begin() + 4);
    return bytes;
  };
  const struct
  {
    const char* what;
    std::vector<uint8_t> bytes;
    int room;
  } cases[] = {
      {"declares more than it holds", packed(12), 64},
      {"declares less than it holds", packed(10), 64},
      {"larger than the fixed buffer", packed(11), 10},
      {"size beyond any stream", packed(0x80000000u), 64},
      {"size field cut short", {11, 0}, 64},
  };
  for (const auto& c : cases)
  {
    std::vector<uint8_t> room(static_cast<std::size_t>(c.room));
    CStreamBits source(c.bytes.data(), static_cast<int>(c.bytes.size()), false);
    CStreamBits destination(room.data(), c.room);
    EXPECT_FALSE(DecompressStream(source, destination)) << c.what;
  }
  std::vector<uint8_t> good = packed(11);
  CStreamBits writing;
  CStreamBits destination;
  EXPECT_FALSE(DecompressStream(writing, destination)); // the source must be reading
  CStreamBits source(good.data(), static_cast<int>(good.size()), false);
  CStreamBits reading(good.data(), static_cast<int>(good.size()), false);
  EXPECT_FALSE(DecompressStream(source, reading)); // the destination must be writing
}
