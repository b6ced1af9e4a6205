/*
 * Packs buffers with PackBytes and unpacks them with DecompressStream, so that the encoder is held
 * to what the decoder reads. Repetitive text, seeded noise, runs and distant repeats go through
 * one table that also limits each packed size. A length beyond the decoder's limit is tried
 * separately and must be refused.
 */
#include "Content/Containers/PackEncoder.h"
#include "Base/Files/Decompressor.h"
#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{
// Unpacks into a fixed buffer of the declared size.
bool Unpack(std::vector<uint8_t>& packed, std::vector<uint8_t>& data)
{
  // The unpacked size stands in the first four bytes, low byte first, so anything shorter cannot
  // be read.
  if (packed.size() < 4)
  {
    return false;
  }
  uint32_t size = GetLE32(packed.data());
  data.assign(size, 0);
  CStreamBits source(packed.data(), static_cast<int>(packed.size()), false);
  CStreamBits destination(data.data(), static_cast<int>(size));
  return DecompressStream(source, destination);
}

std::vector<uint8_t> Text(std::size_t size)
{
  const std::string words = "the quick brown fox jumps over the lazy dog; pack my box with five dozen jugs. ";
  std::vector<uint8_t> bytes;
  for (std::size_t i = 0; bytes.size() < size; ++i)
  {
    // Steps of 7 through the 79 characters repeat closely, while i / 91 shifts the pattern by one
    // every 91 bytes: byte 91 takes character 6 instead of 5.
    bytes.push_back(static_cast<uint8_t>(words[(i * 7 + i / 91) % words.size()]));
  }
  return bytes;
}

std::vector<uint8_t> Noise(std::size_t size, unsigned seed)
{
  // The generator's sequence is fixed by the standard, so a seed gives the same bytes on every
  // run.
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(size);
  for (uint8_t& byte : bytes)
  {
    byte = static_cast<uint8_t>(random());
  }
  return bytes;
}
}

TEST(PackEncoder, RoundTripsEveryKindOfData)
{
  std::vector<uint8_t> farRepeat = Noise(40000, 3);
  farRepeat.insert(farRepeat.end(), farRepeat.begin(), farRepeat.begin() + 30000); // 40,000 back
  std::vector<uint8_t> edges = Noise(65535, 4);
  edges.insert(edges.end(), edges.begin(), edges.begin() + 600); // exactly 65,535 back
  const struct
  {
    const char* what;
    std::vector<uint8_t> data;
    double at_most; // packed size as a share of the data
  } cases[] = {
      {"empty", {}, 100.0},
      {"one byte", {42}, 100.0},
      {"four equal bytes", {7, 7, 7, 7}, 100.0},
      {"text", Text(300000), 0.5},
      {"noise", Noise(200000, 1), 1.02},
      {"one long run", std::vector<uint8_t>(1 << 20, 0), 0.01},
      {"repeat 40,000 bytes back", farRepeat, 0.8},
      {"repeat 65,535 bytes back", edges, 1.02},
  };
  for (const auto& c : cases)
  {
    std::vector<uint8_t> packed;
    ASSERT_TRUE(PackBytes(c.data.data(), c.data.size(), packed)) << c.what;
    std::vector<uint8_t> back;
    ASSERT_TRUE(Unpack(packed, back)) << c.what;
    EXPECT_TRUE(back == c.data) << c.what;
    // The 16 spare bytes cover what a share cannot, such as empty data; 200,000 bytes of noise may
    // take 204,016.
    EXPECT_LE(static_cast<double>(packed.size()), c.at_most * static_cast<double>(c.data.size()) + 16)
        << c.what;
  }
}

// Data the decoder would refuse is refused before a byte of it is read.
TEST(PackEncoder, RefusesMoreThanTheDecoderAccepts)
{
  const uint8_t byte = 0;
  // Filled beforehand, to show that a refusal empties the output.
  std::vector<uint8_t> packed{1, 2, 3};
  // Widened before the 1 is added, so the sum is formed in size_t.
  EXPECT_FALSE(PackBytes(&byte, std::size_t{kMaxUnpackedSize} + 1, packed));
  EXPECT_TRUE(packed.empty());
}
