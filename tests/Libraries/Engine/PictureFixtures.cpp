/*
 * Makes the pictures, palettes, image records and container files for the engine tests, and a
 * plain pixel by pixel draw to compare blits with. The sample pictures come from MakePicture,
 * which asks two functions for the index and the opacity at each x and y. PackThreePictures writes
 * them out as PNG files and runs the dbipack program over them, while ImageDbRecords and
 * RawImageRecord build records in memory for WriteContainer to write. Errors are reported as gtest
 * failures, so these functions belong inside a running test.
 */
#include "PictureFixtures.h"

#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/PaletteFile.h"
#include "Content/Art/PngFiles.h"
#include "Content/Containers/KydbList.h"
#include "Engine/Images/ImageHeader.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace enginetest
{
// Red alone makes the entries distinct; green wraps, so entry 100 is (100, 44, 155). The fourth
// byte stays 0.
std::vector<uint8_t> TestPalette()
{
  std::vector<uint8_t> palette(1024, 0);
  for (int i = 0; i < 256; ++i)
  {
    palette[i * 4] = static_cast<uint8_t>(i);
    palette[i * 4 + 1] = static_cast<uint8_t>(i * 3);
    palette[i * 4 + 2] = static_cast<uint8_t>(255 - i);
  }
  return palette;
}

namespace
{
// Fills index and opaque row by row, so both hold pixel (x, y) at y * width + x. Holes get an
// index too, and indices are cut to a byte.
template <class Opaque, class Index>
SIndexedPicture MakePicture(int width, int height, Opaque opaque, Index index)
{
  SIndexedPicture picture;
  picture.width = width;
  picture.height = height;
  for (int y = 0; y < height; ++y)
  {
    for (int x = 0; x < width; ++x)
    {
      picture.index.push_back(static_cast<uint8_t>(index(x, y)));
      picture.opaque.push_back(opaque(x, y) ? 1 : 0);
    }
  }
  return picture;
}
}

// The indices run from 10 to 73 without a repeat, so a misplaced pixel shows.
SIndexedPicture OpaqueSquare()
{
  return MakePicture(
      8, 8, [](int, int) { return true; }, [](int x, int y) { return 10 + x + 8 * y; });
}

// Holes lie where x + y is a multiple of 7 and in the block x 4 to 7, y 3 to 6. Row 0 thus has
// holes at x 0 and 7.
SIndexedPicture HoleySprite()
{
  return MakePicture(
      12, 10, [](int x, int y) { return (x + y) % 7 != 0 && !(x >= 4 && x < 8 && y >= 3 && y < 7); },
      [](int x, int) { return 100 + x % 6; });
}

// The second row starts at 7 instead of 0, so a mix-up of the rows shows although the pattern
// repeats every 256 pixels.
SIndexedPicture WideRow()
{
  return MakePicture(
      1024, 2, [](int, int) { return true; }, [](int x, int y) { return (x + y * 7) & 0xFF; });
}

void WritePicturePng(const std::filesystem::path& path, const SIndexedPicture& picture,
                     const std::vector<uint8_t>& palette)
{
  SRgbaPicture rgba;
  rgba.width = picture.width;
  rgba.height = picture.height;
  rgba.rgba.assign(picture.index.size() * 4, 0);
  for (std::size_t i = 0; i < picture.index.size(); ++i)
  {
    // The test for opaque in the loop condition skips holes, which stay (0, 0, 0, 0).
    for (int c = 0; c < 3 && picture.opaque[i]; ++c)
    {
      rgba.rgba[i * 4 + c] = palette[picture.index[i] * 4 + c];
    }
    rgba.rgba[i * 4 + 3] = picture.opaque[i] ? 255 : 0;
  }
  std::string error;
  ASSERT_TRUE(WritePng(path.string(), rgba, error)) << error;
}

void WriteTestPalette(const std::filesystem::path& path, const std::vector<uint8_t>& palette)
{
  std::string error;
  ASSERT_TRUE(WritePaletteFile(path.string(), palette.data(), error)) << error;
}

std::string PackThreePictures(const std::filesystem::path& folder)
{
  const std::vector<uint8_t> palette = TestPalette();
  WriteTestPalette(folder / "test.pal", palette);
  WritePicturePng(folder / "square.png", OpaqueSquare(), palette);
  WritePicturePng(folder / "sprite.png", HoleySprite(), palette);
  WritePicturePng(folder / "wide.png", WideRow(), palette);
  zvtest::WriteFile(folder / "pictures.txt", "# three test pictures\nSQUARE square.png\nSPRITE sprite.png\n"
                                             "WIDEROW wide.png\n");
  std::string out = (folder / "pictures.dbi").string();
  // The arguments are the palette, the output and the list, and the input files must be on disk by
  // now.
  std::string command = zvtest::ToolPath("dbipack").string() + " " + (folder / "test.pal").string() + " " +
                        out + " " + (folder / "pictures.txt").string();
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value; the
  // path comes back even if packing failed.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return out;
}

std::vector<SContainerRecord>
ImageDbRecords(const std::vector<std::pair<std::string, SIndexedPicture>>& pictures)
{
  std::vector<SNamedPicture> named;
  for (const auto& [name, picture] : pictures)
  {
    named.push_back({name, picture});
  }
  std::vector<SContainerRecord> records;
  std::string error;
  // The records are made with TestPalette, so colours must be compared against that palette.
  EXPECT_TRUE(MakeImageDbRecords(named, TestPalette().data(), records, error)) << error;
  return records;
}

// The unpacked size goes into the header as given and is not worked out from the spans, so a test
// can state one that does not match them.
SContainerRecord RawImageRecord(uint32_t id, const std::string& storedName, const std::vector<uint8_t>& spans,
                                int width, int height, uint32_t unpackedSize)
{
  SContainerRecord record;
  record.id = id;
  record.name = storedName;
  record.data.assign(ImageHeader::kSize, 0);
  ImageHeader::Make(record.data.data(), storedName.c_str(), unpackedSize, width, height);
  record.data.insert(record.data.end(), spans.begin(), spans.end());
  std::string error;
  EXPECT_TRUE(PackRecordData(record.data, ImageHeader::kSize, error)) << error;
  return record;
}

std::string WriteContainer(const std::filesystem::path& path, const std::vector<SContainerRecord>& records)
{
  std::string error;
  EXPECT_TRUE(WriteResourceContainer(path.string(), records, error)) << error;
  return path.string();
}

// The reference points into the list and lasts only until the list reallocates. An unknown id
// fails the test and answers the first record, so the list must not be empty.
SContainerRecord& RecordOf(std::vector<SContainerRecord>& records, uint32_t id)
{
  for (SContainerRecord& record : records)
  {
    if (record.id == id)
    {
      return record;
    }
  }
  ADD_FAILURE() << "no record " << id;
  return records.front();
}

// The clip includes left and top but not right and bottom. With x = -2 and left = 0, columns 0 and
// 1 are skipped. The clip must itself lie inside the buffer, as nothing else bounds the writes. A
// table, if given, maps each index before it is stored.
void ReferenceDraw(const SIndexedPicture& picture, std::vector<uint8_t>& pixels, int pitch, int x, int y,
                   int left, int top, int right, int bottom, const uint8_t* table)
{
  for (int row = 0; row < picture.height; ++row)
  {
    for (int column = 0; column < picture.width; ++column)
    {
      int px = x + column;
      int py = y + row;
      std::size_t at = static_cast<std::size_t>(row) * picture.width + column;
      if (picture.opaque[at] && px >= left && px < right && py >= top && py < bottom)
      {
        uint8_t value = picture.index[at];
        pixels[static_cast<std::size_t>(py) * pitch + px] = table ? table[value] : value;
      }
    }
  }
}
}
