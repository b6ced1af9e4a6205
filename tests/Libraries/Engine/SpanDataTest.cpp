#include "Engine/Images/SpanData.h"
#include "Base/Streams/LittleEndian.h"
#include "Content/Art/SpanEncoder.h"
#include "Engine/Images/CSpanRemapCache.h"
#include "Engine/Images/ImageHeader.h"
#include "Engine/Images/RleImage.h"
#include "Engine/Images/SpanBlitters.h"
#include "PictureFixtures.h"
#include "Platform/Os/WinTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace enginetest;

namespace
{
// Builds span data word by word.
struct SpanBytes
{
  std::vector<uint8_t> bytes;

  SpanBytes& Word(uint32_t word)
  {
    std::size_t at = bytes.size();
    bytes.resize(at + 4);
    PutLE32(bytes.data() + at, word);
    return *this;
  }
  SpanBytes& Run(int x, int y, std::vector<uint8_t> pixels)
  {
    Word(SpanData::MakeRun(x, y, static_cast<int>(pixels.size())));
    pixels.resize(SpanData::PaddedBytes(static_cast<int>(pixels.size())), 0);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return *this;
  }
  SpanBytes& Shared(int x, int y, int length, uint32_t offset)
  {
    return Word(SpanData::MakeRun(x, y, length)).Word(offset);
  }
  SpanBytes& End() { return Word(SpanData::kListEnd); }
};

// A 16 x 4 buffer of 0xEE with a pitch of 16.
std::vector<uint8_t> Blank()
{
  return std::vector<uint8_t>(16 * 4, 0xEE);
}

std::string Row(const std::vector<uint8_t>& pixels, int row)
{
  std::string text;
  for (int x = 0; x < 16; ++x)
  {
    uint8_t v = pixels[row * 16 + x];
    text += v == 0xEE ? '.' : static_cast<char>('a' + v % 26);
  }
  return text;
}
}

TEST(SpanDataTest, ValidatorRefusesEveryDamage)
{
  // Long run 0..4 of row 1, short run of 3 at (6, 2), a shared run of 4 using
  // the long run's first bytes at (10, 3).
  const SpanBytes good =
      SpanBytes().Run(0, 1, {1, 2, 3, 4, 5}).End().Run(6, 2, {7, 8, 9}).End().Shared(10, 3, 4, 4).End();
  ASSERT_TRUE(SpanData::Validate(good.bytes.data(), good.bytes.size(), 16, 4));

  struct Case
  {
    const char* what;
    std::vector<uint8_t> bytes;
    int width;
    int height;
  };
  std::vector<uint8_t> truncated = good.bytes;
  truncated.resize(truncated.size() - 4);
  const Case cases[] = {
      {"the last list's end is missing", truncated, 16, 4},
      {"no data", {}, 16, 4},
      {"a long run's pixels beyond the data", SpanBytes().Word(SpanData::MakeRun(0, 0, 9)).Word(0).bytes, 16,
       4},
      {"a run past the right edge", SpanBytes().Run(14, 0, {1, 2, 3}).End().End().End().bytes, 16, 4},
      {"a run below the bottom", SpanBytes().Run(0, 4, {1}).End().End().End().bytes, 16, 4},
      {"the row carry bit set",
       SpanBytes().Word(SpanData::MakeRun(0, 0, 1) | SpanData::kRowCarry).Word(0).End().End().End().bytes, 16,
       4},
      {"a short run of 17", SpanBytes().End().Run(0, 0, std::vector<uint8_t>(17, 1)).End().End().bytes, 32,
       4},
      {"a short run of 0", SpanBytes().End().Run(0, 0, {}).End().End().bytes, 16, 4},
      {"an image of width 0", SpanBytes().Run(0, 0, {}).End().End().End().bytes, 0, 4},
      {"an image of height 0", SpanBytes().End().End().End().bytes, 4, 0},
      {"a shared run's offset outside the data", SpanBytes().End().End().Shared(0, 0, 4, 4000).End().bytes,
       16, 4},
      {"a shared run reaching past the data", SpanBytes().End().End().Shared(0, 0, 8, 16).End().bytes, 16, 4},
      {"a shared run without its offset", SpanBytes().End().End().Word(SpanData::MakeRun(0, 0, 1)).bytes, 16,
       4},
  };
  for (const Case& c : cases)
  {
    EXPECT_FALSE(SpanData::Validate(c.bytes.data(), c.bytes.size(), c.width, c.height)) << c.what;
  }
  const std::vector<uint8_t> empty = SpanBytes().End().End().End().bytes;
  EXPECT_TRUE(SpanData::Validate(empty.data(), empty.size(), 1, 1)) << "three list ends";
}

TEST(SpanDataTest, LongRunsOfLengthZeroLoadAndDrawNothing)
{
  // Long runs hold 0 to 1023 pixels: empty ones at the left, the middle and
  // the right edge around a run of two.
  const SpanBytes spans =
      SpanBytes().Run(0, 0, {}).Run(5, 1, {}).Run(3, 2, {4, 5}).Run(16, 3, {}).End().End().End();
  ASSERT_TRUE(SpanData::Validate(spans.bytes.data(), spans.bytes.size(), 16, 4));
  std::vector<int32_t> rows = {0, 16, 32, 48};
  const RECT whole{0, 0, 16, 4};
  uint8_t header[ImageHeader::kSize];
  ImageHeader::Make(header, "EMPTY", static_cast<uint32_t>(spans.bytes.size()), 16, 4);
  RleImage image;
  ASSERT_TRUE(image.Set(header, spans.bytes.data(), false));
  std::vector<uint8_t> copied = Blank(), fast = Blank(), clipped = Blank(), byImage = Blank(),
                       byRows = Blank();
  DrawSpans(spans.bytes.data(), 0, 0, C2DTarget{copied.data(), 16, rows.data(), &whole}, CopySpan, nullptr);
  DrawSpansFast(spans.bytes.data(), 0, 0, C2DTarget{fast.data(), 16, rows.data(), nullptr});
  DrawSpansRows(spans.bytes.data(), 0, 0, C2DTarget{clipped.data(), 16, rows.data(), &whole});
  image.Draw(C2DTarget{byImage.data(), 16, nullptr, &whole}, 0, 0);
  image.DrawRows(C2DTarget{byRows.data(), 16, rows.data(), &whole}, 0, 0);
  for (const std::vector<uint8_t>* pixels : {&copied, &fast, &clipped, &byImage, &byRows})
  {
    EXPECT_EQ(Row(*pixels, 0), "................");
    EXPECT_EQ(Row(*pixels, 1), "................");
    EXPECT_EQ(Row(*pixels, 2), "...ef...........");
    EXPECT_EQ(Row(*pixels, 3), "................");
  }
}

TEST(SpanDataTest, ClippedDrawingCutsRunsAtEveryEdge)
{
  const SpanBytes spans =
      SpanBytes().Run(0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}).End().Run(2, 1, {10, 11}).End().End();
  struct Case
  {
    int x;
    int y;
    RECT clip;
    const char* row0;
    const char* row1;
  };
  const Case cases[] = {
      {0, 0, {0, 0, 16, 4}, "abcdefghij......", "..kl............"},
      {-3, 0, {0, 0, 16, 4}, "defghij.........", "l..............."},
      {0, 0, {3, 0, 16, 4}, "...defghij......", "...l............"},
      {10, 0, {0, 0, 14, 4}, "..........abcd..", "............kl.."},
      {0, 0, {0, 1, 16, 4}, "................", "..kl............"},
      {0, -1, {0, 0, 16, 4}, "..kl............", "................"},
  };
  ASSERT_TRUE(SpanData::Validate(spans.bytes.data(), spans.bytes.size(), 10, 2));
  uint8_t header[ImageHeader::kSize];
  ImageHeader::Make(header, "EDGES", static_cast<uint32_t>(spans.bytes.size()), 10, 2);
  RleImage image;
  ASSERT_TRUE(image.Set(header, spans.bytes.data(), false));
  std::vector<int32_t> rows = {0, 16, 32, 48};
  for (const Case& c : cases)
  {
    std::vector<uint8_t> pixels = Blank();
    DrawSpans(spans.bytes.data(), c.x, c.y, C2DTarget{pixels.data(), 16, nullptr, &c.clip}, CopySpan,
              nullptr);
    std::vector<uint8_t> byImage = Blank();
    image.Draw(C2DTarget{byImage.data(), 16, nullptr, &c.clip}, c.x, c.y);
    std::vector<uint8_t> byRows = Blank();
    image.DrawRows(C2DTarget{byRows.data(), 16, rows.data(), &c.clip}, c.x, c.y);
    for (const std::vector<uint8_t>* drawn : {&pixels, &byImage, &byRows})
    {
      EXPECT_EQ(Row(*drawn, 0), c.row0) << c.x << "," << c.y;
      EXPECT_EQ(Row(*drawn, 1), c.row1) << c.x << "," << c.y;
    }
  }
}

TEST(SpanDataTest, NullClipIsTheFirst1024PixelsSquare)
{
  const SpanBytes spans = SpanBytes().Run(0, 0, {1, 2, 3}).End().End().End();
  std::vector<uint8_t> pixels(2048 * 2, 0);
  DrawSpans(spans.bytes.data(), 1022, 0, C2DTarget{pixels.data(), 2048, nullptr, nullptr}, CopySpan, nullptr);
  EXPECT_EQ(pixels[1022], 1);
  EXPECT_EQ(pixels[1023], 2);
  EXPECT_EQ(pixels[1024], 0) << "the default clip ends at 1024";
}

TEST(SpanDataTest, SharedRunsAndRemappingDrawTheStoredBytes)
{
  // The shared run at row 2 uses the bytes of the long run (offset 4).
  const SpanBytes spans = SpanBytes().Run(0, 0, {3, 4, 5, 6, 7}).End().End().Shared(4, 2, 5, 4).End();
  const RECT clip{0, 0, 16, 4};
  std::vector<uint8_t> copied = Blank();
  DrawSpans(spans.bytes.data(), 0, 0, C2DTarget{copied.data(), 16, nullptr, &clip}, CopySpan, nullptr);
  EXPECT_EQ(Row(copied, 0), "defgh...........");
  EXPECT_EQ(Row(copied, 2), "....defgh.......");

  std::vector<uint8_t> identity(256);
  std::iota(identity.begin(), identity.end(), 0);
  std::vector<uint8_t> remapped = Blank();
  DrawSpans(spans.bytes.data(), 0, 0, C2DTarget{remapped.data(), 16, nullptr, &clip}, RemapSpan,
            identity.data());
  EXPECT_EQ(remapped, copied) << "the identity table copies";

  std::vector<uint8_t> plusOne(256);
  std::iota(plusOne.begin(), plusOne.end(), 1);
  std::vector<uint8_t> shifted = Blank();
  DrawSpans(spans.bytes.data(), 0, 0, C2DTarget{shifted.data(), 16, nullptr, &clip}, RemapSpan,
            plusOne.data());
  EXPECT_EQ(Row(shifted, 2), "....efghi.......");
}

TEST(SpanDataTest, AnImageKeepsOneRemappedCopyPerTableContents)
{
  // The shared run's pixels are the first list's own words: a remapped copy
  // must draw their bytes remapped and leave the image's own data alone.
  const SpanBytes spans = SpanBytes().Run(0, 0, {3, 4, 5, 6, 7}).End().End().Shared(4, 2, 6, 0).End();
  ASSERT_TRUE(SpanData::Validate(spans.bytes.data(), spans.bytes.size(), 16, 4));
  uint8_t header[ImageHeader::kSize];
  ImageHeader::Make(header, "SHARE", static_cast<uint32_t>(spans.bytes.size()), 16, 4);
  RleImage image;
  ASSERT_TRUE(image.Set(header, spans.bytes.data(), false));
  const RECT clip{0, 0, 16, 4};
  // More tables than the image keeps, each drawn twice, and one table whose
  // contents change in place between draws: every draw matches the table's
  // contents at the time.
  std::vector<uint8_t> table(256);
  for (int round = 0; round < 2; ++round)
  {
    for (int shift = 0; shift < static_cast<int>(CSpanRemapCache::kMaxCopies) + 3; ++shift)
    {
      for (int i = 0; i < 256; ++i)
      {
        table[i] = static_cast<uint8_t>(i * 3 + shift);
      }
      // Placed inside, over the top left corner and over the bottom right.
      for (const POINT at : {POINT{0, 0}, POINT{-3, -1}, POINT{9, 2}})
      {
        std::vector<uint8_t> expected = Blank();
        DrawSpans(spans.bytes.data(), at.x, at.y, C2DTarget{expected.data(), 16, nullptr, &clip}, RemapSpan,
                  table.data());
        std::vector<uint8_t> drawn = Blank();
        image.DrawRemapped(C2DTarget{drawn.data(), 16, nullptr, &clip}, at.x, at.y, table.data());
        EXPECT_EQ(drawn, expected) << "round " << round << ", table " << shift << ", at " << at.x << ", "
                                   << at.y;
      }
    }
  }
  std::vector<uint8_t> copied = Blank();
  image.Draw(C2DTarget{copied.data(), 16, nullptr, &clip}, 0, 0);
  EXPECT_EQ(Row(copied, 0), "defgh...........") << "the image's own pixels are untouched";
}

TEST(SpanDataTest, RowRoutinesMatchTheClippedCopy)
{
  // Encoded pictures give every list: long, short and shared runs.
  for (const SIndexedPicture& picture : {OpaqueSquare(), HoleySprite(), WideRow()})
  {
    std::vector<uint8_t> spans;
    std::string error;
    ASSERT_TRUE(EncodeSpans(picture, spans, error)) << error;
    ASSERT_TRUE(SpanData::Validate(spans.data(), spans.size(), picture.width, picture.height));
    const int pitch = 1100;
    const int height = 16;
    std::vector<int32_t> rows(height);
    for (int i = 0; i < height; ++i)
    {
      rows[i] = i * pitch;
    }
    const RECT whole{0, 0, pitch, height};
    const RECT part{5, 2, 1030, 11};
    // Inside on every side but the right: only the clipped routine may draw.
    const RECT rightCut{0, 0, 3 + picture.width - 1, height};
    for (const RECT* clip : {&whole, &part, &rightCut})
    {
      std::vector<uint8_t> expected(pitch * height, 0xEE);
      ReferenceDraw(picture, expected, pitch, 3, 1, clip->left, clip->top, clip->right, clip->bottom);
      std::vector<uint8_t> clipped(pitch * height, 0xEE);
      DrawSpansRows(spans.data(), 3, 1, C2DTarget{clipped.data(), pitch, rows.data(), clip});
      EXPECT_EQ(clipped, expected) << picture.width << " wide, clipped rows";
      std::vector<uint8_t> chosen(pitch * height, 0xEE);
      uint8_t header[ImageHeader::kSize];
      ImageHeader::Make(header, "PIC", static_cast<uint32_t>(spans.size()), picture.width, picture.height);
      RleImage image;
      ASSERT_TRUE(image.Set(header, spans.data(), false));
      image.DrawRows(C2DTarget{chosen.data(), pitch, rows.data(), clip}, 3, 1);
      EXPECT_EQ(chosen, expected) << picture.width << " wide, chosen routine";
      std::vector<uint8_t> copied(pitch * height, 0xEE);
      image.Draw(C2DTarget{copied.data(), pitch, nullptr, clip}, 3, 1);
      EXPECT_EQ(copied, expected) << picture.width << " wide, the image's clipped copy";
    }
    std::vector<uint8_t> expected(pitch * height, 0xEE);
    ReferenceDraw(picture, expected, pitch, 3, 1, 0, 0, pitch, height);
    std::vector<uint8_t> fast(pitch * height, 0xEE);
    DrawSpansFast(spans.data(), 3, 1, C2DTarget{fast.data(), pitch, rows.data(), nullptr});
    EXPECT_EQ(fast, expected) << picture.width << " wide, unclipped";
  }
}

TEST(SpanDataTest, CopiesAndRemapsDrawRunsOfEveryLength)
{
  // Row y holds one run of y % 80 + 1 pixels: the first 80 rows give long
  // and short runs of every length up to 80 (the routines pick their moves
  // by length), the next 80 repeat them as shared runs. The pixels around
  // each run must stay as they were; the clipped routines also draw the
  // picture with its first columns cut off, so that every length is cut.
  SIndexedPicture picture;
  picture.width = 84;
  picture.height = 160;
  for (int y = 0; y < picture.height; ++y)
  {
    for (int x = 0; x < picture.width; ++x)
    {
      picture.index.push_back(static_cast<uint8_t>(1 + x * 3));
      picture.opaque.push_back(x >= 1 && x <= y % 80 + 1 ? 1 : 0);
    }
  }
  std::vector<uint8_t> spans;
  std::string error;
  ASSERT_TRUE(EncodeSpans(picture, spans, error)) << error;
  ASSERT_TRUE(SpanData::Validate(spans.data(), spans.size(), picture.width, picture.height));
  std::vector<uint8_t> table(256);
  for (int i = 0; i < 256; ++i)
  {
    table[i] = static_cast<uint8_t>(i * 7 + 5);
  }
  const int pitch = 90;
  const int height = 164;
  std::vector<int32_t> rows(height);
  for (int i = 0; i < height; ++i)
  {
    rows[i] = i * pitch;
  }
  uint8_t header[ImageHeader::kSize];
  ImageHeader::Make(header, "RUNS", static_cast<uint32_t>(spans.size()), picture.width, picture.height);
  RleImage image;
  ASSERT_TRUE(image.Set(header, spans.data(), false));
  enum class Route
  {
    Walk,
    FastWalk,
    Image,
    ImageRows,
  };
  struct Case
  {
    const char* name;
    int left;
    bool remap;
    Route route;
  };
  const Case cases[] = {
      {"unclipped", 0, false, Route::FastWalk},
      {"clipped copy", 0, false, Route::Walk},
      {"clipped copy, cut", 5, false, Route::Walk},
      {"copied by the image", 0, false, Route::Image},
      {"copied by the image, cut", 5, false, Route::Image},
      {"copied by the image through rows", 0, false, Route::ImageRows},
      {"copied by the image through rows, cut", 5, false, Route::ImageRows},
      {"remapped", 0, true, Route::Walk},
      {"remapped, cut", 5, true, Route::Walk},
      {"remapped by the image", 0, true, Route::Image},
      {"remapped by the image again, cut", 5, true, Route::Image},
  };
  for (const Case& c : cases)
  {
    const RECT clip{c.left, 0, pitch, height};
    std::vector<uint8_t> expected(pitch * height, 0xEE);
    ReferenceDraw(picture, expected, pitch, 2, 3, c.left, 0, pitch, height, c.remap ? table.data() : nullptr);
    std::vector<uint8_t> drawn(pitch * height, 0xEE);
    const C2DTarget target{drawn.data(), pitch, rows.data(), &clip};
    switch (c.route)
    {
    case Route::FastWalk:
      DrawSpansFast(spans.data(), 2, 3, target);
      break;
    case Route::Walk:
      DrawSpans(spans.data(), 2, 3, target, c.remap ? RemapSpan : CopySpan, table.data());
      break;
    case Route::Image:
      if (c.remap)
      {
        image.DrawRemapped(target, 2, 3, table.data());
      }
      else
      {
        image.Draw(target, 2, 3);
      }
      break;
    case Route::ImageRows:
      image.DrawRows(target, 2, 3);
      break;
    }
    for (int row = 0; row < height; ++row)
    {
      EXPECT_TRUE(std::equal(drawn.begin() + row * pitch, drawn.begin() + (row + 1) * pitch,
                             expected.begin() + row * pitch))
          << c.name << ", row " << row;
    }
  }
}

TEST(SpanDataTest, EncoderCutsLongRowsAndSharesRepeatedRuns)
{
  std::vector<uint8_t> spans;
  std::string error;
  ASSERT_TRUE(EncodeSpans(WideRow(), spans, error)) << error;
  // Long list: (0, y, 1023) for both rows; short list: (1023, y, 1).
  EXPECT_EQ(SpanData::Word(spans.data()), SpanData::MakeRun(0, 0, 1023));
  const std::size_t shortList = 2 * (4 + 1024) + 4;
  EXPECT_EQ(SpanData::Word(spans.data() + shortList), SpanData::MakeRun(1023, 0, 1));
  EXPECT_EQ(SpanData::Word(spans.data() + shortList + 8), SpanData::MakeRun(1023, 1, 1));

  ASSERT_TRUE(EncodeSpans(HoleySprite(), spans, error));
  int shared = 0;
  std::size_t at = 0;
  for (int list = 0; list < SpanData::kListCount; ++list)
  {
    for (uint32_t word = SpanData::Word(spans.data() + at); !(word & SpanData::kListEnd);
         word = SpanData::Word(spans.data() + at))
    {
      shared += list == 2;
      at += list == 2 ? 8 : 4 + SpanData::PaddedBytes(SpanData::RunLength(word));
    }
    at += 4;
  }
  EXPECT_GT(shared, 0) << "rows 0 and 7 repeat a run of six";

  SIndexedPicture tooWide = WideRow();
  tooWide.width = 1025;
  EXPECT_FALSE(EncodeSpans(tooWide, spans, error));
}

TEST(SpanDataTest, RleImageSetRefusesHalfImagesAndEmptySizes)
{
  const std::vector<uint8_t> spans = SpanBytes().End().End().End().bytes;
  uint8_t header[ImageHeader::kSize];
  uint8_t flat[ImageHeader::kSize];
  ImageHeader::Make(header, "IMG", 12, 4, 4);
  ImageHeader::Make(flat, "IMG", 12, 4, 0);
  RleImage image;
  EXPECT_TRUE(image.Set(header, spans.data(), false));
  EXPECT_EQ(image.GetWidth(), 4);
  EXPECT_FALSE(image.Set(header, nullptr, false));
  EXPECT_EQ(image.GetData(), nullptr) << "a refused set leaves nothing behind";
  EXPECT_FALSE(image.Set(nullptr, spans.data(), false));
  EXPECT_FALSE(image.Set(flat, spans.data(), false));
  EXPECT_TRUE(image.Set(nullptr, nullptr, false));

  auto* ownedHeader = new uint8_t[ImageHeader::kSize];
  std::copy(header, header + ImageHeader::kSize, ownedHeader);
  auto* ownedData = new uint8_t[spans.size()];
  std::copy(spans.begin(), spans.end(), ownedData);
  EXPECT_TRUE(image.Set(ownedHeader, ownedData, true)) << "owned blocks are freed by the next set";
  std::vector<uint8_t> pixels = Blank();
  const RECT clip{0, 0, 16, 4};
  image.Draw(C2DTarget{pixels.data(), 16, nullptr, &clip}, 0, 0);
  EXPECT_EQ(pixels, Blank()) << "three list ends draw nothing";
}
