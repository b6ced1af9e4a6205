/*
 * Writes small container files into a temporary directory, opens them as an image database and
 * checks what comes back. The drawing tests pass a database and a memory pool to an ImageStore,
 * take image proxies from it by name and compare the drawn pixels byte for byte with ReferenceDraw
 * on the same picture. The damage tests start from a valid record list, change one thing, write
 * the file and expect a refusal, with its error text where the database itself fails to open.
 * Records are reached by id: 1 is the header, 2 the palette, 3 the table of contents, and images
 * start at 4.
 */
#include "Engine/Images/ImageDb.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Streams/LittleEndian.h"
#include "Content/Art/SpanEncoder.h"
#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Display/Surfaces.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/CImageRleProxyFade.h"
#include "Engine/Images/ImageDbFormat.h"
#include "Engine/Images/ImageHeader.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Images/RleImage.h"
#include "Engine/Palette/CPalette.h"
#include "PictureFixtures.h"
#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

using namespace enginetest;

namespace
{
class ImageDbTest : public ::testing::Test
{
protected:
  SmartPtr<ImageDb> Open(const std::string& path) { return SmartPtr<ImageDb>(new ImageDb(path.c_str())); }
  SmartPtr<CMemPool> Pool() { return SmartPtr<CMemPool>(new CMemPool(65536, 65536, 0)); }

  zvtest::TempDir m_dir;
};

// Builds the whole three-line text, since the tests compare it in full. With no container error
// the text still ends in the line break after the reason.
std::string ExpectedError(const std::string& path, const std::string& reason,
                          const std::string& container = "")
{
  return "ImageDb: " + path + "\n" + reason + "\n" + container;
}
}

TEST_F(ImageDbTest, PackedPicturesDrawClippedRemappedAndUnclipped)
{
  SmartPtr<ImageDb> db = Open(PackThreePictures(m_dir.Path()));
  ASSERT_TRUE(db->IsOk()) << db->GetError().c_str();
  // 1024 bytes are 256 colours of 4 bytes each.
  EXPECT_EQ(std::memcmp(db->GetPalette().GetEntries(), TestPalette().data(), 1024), 0);
  ky_vector<ky_string> names;
  db->GetNames(names);
  ASSERT_EQ(names.size(), 3u);
  // Names are expected in alphabetical order.
  EXPECT_STREQ(names[0].c_str(), "SPRITE");
  EXPECT_STREQ(names[1].c_str(), "SQUARE");
  EXPECT_STREQ(names[2].c_str(), "WIDEROW");

  ImageStore store(db, Pool());
  const int pitch = 1100;
  const int height = 24;
  // After iota and reverse, table[i] is 255 - i, so colour 0 becomes 255 and colour 10 becomes
  // 245. No entry maps to itself, so a pixel drawn without the table always shows up.
  std::vector<uint8_t> table(256);
  std::iota(table.begin(), table.end(), 0);
  std::reverse(table.begin(), table.end());
  struct Case
  {
    const char* name;
    SIndexedPicture picture;
    int x;
    int y;
    RECT clip;
  };
  // The positions cover the different ways of clipping. At (-3, -2) the first visible pixel of the
  // square is its column 3, row 2. The sprite at (5, 4) under a clip starting at (7, 6) begins at
  // its column 2, row 2, and the right and bottom of a clip are exclusive. The wide row is tried
  // with a clip that ends before the surface does and with one that covers all of it.
  const Case cases[] = {
      {"SQUARE", OpaqueSquare(), 2, 3, {0, 0, pitch, height}},
      {"SQUARE", OpaqueSquare(), -3, -2, {0, 0, pitch, height}},
      {"SPRITE", HoleySprite(), 5, 4, {7, 6, 12, 11}},
      {"SPRITE", HoleySprite(), 0, 0, {0, 0, pitch, height}},
      {"WIDEROW", WideRow(), 40, 10, {0, 0, 1000, height}},
      {"WIDEROW", WideRow(), 3, 20, {0, 0, pitch, height}},
  };
  for (const Case& c : cases)
  {
    CImageProxy image = store.GetImage(c.name);
    ASSERT_FALSE(image.IsEmpty()) << c.name;
    EXPECT_EQ(image.GetWidth(), c.picture.width);
    EXPECT_EQ(image.GetHeight(), c.picture.height);
    for (bool remapped : {false, true})
    {
      CDisplayMemory surface(pitch, height);
      // Both kinds of proxy are drawn through ITransImage, so the plain and the remapped pass
      // differ only in the object made here.
      OwnerPtr<ITransImage> drawn(remapped ? new CImageRleProxyFade(image, table.data())
                                           : new CImageRleProxy(image));
      drawn->Draw(&surface, POINT{c.x, c.y}, &c.clip);
      // The comparison runs over the rows the surface really allocated, not just the 24 asked for.
      // A write below the visible rows, or outside the clip, therefore breaks it, because those
      // bytes must still be 0.
      std::vector<uint8_t> expected(static_cast<std::size_t>(pitch) * surface.GetRowsAllocated(), 0);
      ReferenceDraw(c.picture, expected, pitch, c.x, c.y, c.clip.left, c.clip.top, c.clip.right,
                    c.clip.bottom, remapped ? table.data() : nullptr);
      uint8_t* pixels = nullptr;
      // The pixel pointer is used only between Lock and Unlock, so the comparison has to stay
      // inside the pair.
      ASSERT_EQ(surface.Lock(&pixels), S_OK);
      EXPECT_EQ(std::memcmp(pixels, expected.data(), expected.size()), 0)
          << c.name << " at " << c.x << "," << c.y << (remapped ? " remapped" : "");
      surface.Unlock();
    }
    // DrawRows is tried only where the whole picture lies inside the buffer, so the square at (-3,
    // -2) is left out. The clip of the case plays no part here: the target is given the full
    // rectangle, and the reference is drawn with the same one.
    if (c.x >= 0 && c.y >= 0 && c.x + c.picture.width <= pitch && c.y + c.picture.height <= height)
    {
      std::vector<uint8_t> pixels(static_cast<std::size_t>(pitch) * height, 0);
      std::vector<int32_t> rows(height);
      for (int i = 0; i < height; ++i)
      {
        // Each entry is the offset of a row from the start of the buffer, so row 2 starts at 2200.
        rows[i] = i * pitch;
      }
      const RECT whole{0, 0, pitch, height};
      image.GetImage()->DrawRows(C2DTarget{pixels.data(), pitch, rows.data(), &whole}, c.x, c.y);
      std::vector<uint8_t> expected(pixels.size(), 0);
      ReferenceDraw(c.picture, expected, pitch, c.x, c.y, 0, 0, pitch, height);
      EXPECT_EQ(pixels, expected) << c.name << " unclipped";
    }
  }
}

TEST_F(ImageDbTest, SaveBMPWritesTheDrawnPictureWithItsColourTable)
{
  SmartPtr<ImageDb> db = Open(PackThreePictures(m_dir.Path()));
  ImageStore store(db, Pool());
  // The default palette is set before the surface is created. The test hands the database's
  // colours to the surface in no other way, and the colour table in the saved file is compared
  // with them below.
  SetDefaultPalette(db->GetPalette().GetEntries());
  OwnerPtr<CDisplayDIB> surface(CreateDisplayDIB(14, 12));
  CImageRleProxy sprite(store.GetImage("SPRITE"));
  const RECT clip{0, 0, 14, 12};
  sprite.Draw(surface.Get(), POINT{1, 1}, &clip);
  const std::string path = (m_dir / "SDUMP000.BMP").string();
  ASSERT_TRUE(surface->GetDIB()->SaveBMP(path.c_str()));

  const std::string bytes = zvtest::ReadFile(path);
  // BMP rows are padded to a multiple of 4 bytes, so 14 pixels of one byte take 16. The file is
  // then 14 + 40 + 1024 + 192 = 1270 bytes long.
  const int pitch = 16;
  ASSERT_EQ(bytes.size(), 14u + 40 + 1024 + pitch * 12);
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(GetLE32(b + 2), bytes.size());
  EXPECT_EQ(GetLE32(b + 6), 0u);
  // The pixels start behind the file header, the info header and the colour table: 14 + 40 + 1024.
  EXPECT_EQ(GetLE32(b + 10), 1078u);
  EXPECT_EQ(GetLE32(b + 14), 40u);
  EXPECT_EQ(GetInt32LE(b + 18), 14);
  EXPECT_EQ(GetInt32LE(b + 22), 12) << "the height is stated positive";
  EXPECT_EQ(b[26] | b[27] << 8, 1);
  EXPECT_EQ(b[28] | b[29] << 8, 8);
  // These are the remaining info header fields: compression, image size, resolution and colour
  // counts. Zero is valid in each for uncompressed pixels, and zero colours used means the full
  // 256.
  for (int at = 30; at < 54; ++at)
  {
    EXPECT_EQ(b[at], 0) << "header byte " << at;
  }
  const std::vector<uint8_t> palette = TestPalette();
  for (int i = 0; i < 256; ++i)
  {
    const unsigned char* entry = b + 54 + i * 4;
    // A BMP colour is stored as blue, green, red and a zero byte, so the first three bytes of a
    // palette entry appear in reverse.
    EXPECT_TRUE(entry[0] == palette[i * 4 + 2] && entry[1] == palette[i * 4 + 1] &&
                entry[2] == palette[i * 4] && entry[3] == 0)
        << "colour " << i;
  }
  std::vector<uint8_t> expected(pitch * 12, 0);
  ReferenceDraw(HoleySprite(), expected, pitch, 1, 1, 0, 0, 14, 12);
  // Columns 14 and 15 of each row are padding. The clip ends at 14, so they are 0 in the expected
  // bytes and must be 0 in the file too.
  EXPECT_EQ(bytes.substr(1078), std::string(expected.begin(), expected.end()));
}

TEST_F(ImageDbTest, OneImageInUseIsOneBlockCountedPerReference)
{
  SmartPtr<ImageDb> db = Open(PackThreePictures(m_dir.Path()));
  // The test keeps its own reference to the pool, so that it can read the usage while images come
  // and go.
  const SmartPtr<CMemPool> pool = Pool();
  ImageStore store(db, pool);
  CImageProxy first = store.GetImage("SQUARE");
  CImageProxy second = store.GetImage("SQUARE");
  ASSERT_FALSE(first.IsEmpty());
  EXPECT_EQ(first.GetImage(), second.GetImage());
  EXPECT_EQ(store.GetUseCount("SQUARE"), 2);
  EXPECT_EQ(pool->GetUsage().allocations, 1u) << "one block holds the image";
  // The copy raises the count from 2 to 3. Assigning second gives up one reference and takes
  // another on the same image, and assigning copy to itself changes nothing, so the count must
  // still be 3 afterwards.
  CImageProxy copy(first);
  copy = second;
  CImageProxy& same = copy;
  copy = same;
  EXPECT_EQ(store.GetUseCount("SQUARE"), 3);
  copy.Release();
  second.Release();
  EXPECT_EQ(store.GetUseCount("SQUARE"), 1);
  EXPECT_EQ(pool->GetUsage().allocations, 1u);
  first.Release();
  EXPECT_EQ(store.GetUseCount("SQUARE"), 0) << "the last reference frees the entry";
  EXPECT_EQ(pool->GetUsage().allocations, 0u) << "and its block goes back to the pool";
  EXPECT_EQ(pool->GetUsage().used, 0u);
  // The entry was freed at count 0, so this call has to load the image from the database once more
  // and start a new count at 1.
  CImageProxy again = store.GetImage("SQUARE");
  EXPECT_FALSE(again.IsEmpty()) << "unpacked again";
  EXPECT_EQ(store.GetUseCount("SQUARE"), 1);

  EXPECT_TRUE(store.GetImage("square").IsEmpty()) << "lookups keep the case";
  uint8_t header[ImageHeader::kSize];
  EXPECT_FALSE(db->ReadHeader(header, "square"));
  EXPECT_TRUE(store.GetImage("MISSING").IsEmpty());
  // A lookup that fails must not leave an entry behind.
  EXPECT_EQ(store.GetUseCount("MISSING"), 0);
}

TEST_F(ImageDbTest, DamagedDatabasesFailWithTheirErrorText)
{
  using namespace ImageDbFormat;
  // The undamaged list is built once, and every case works on its own copy, so damage never adds
  // up from one case to the next.
  const auto good = ImageDbRecords({{"SQUARE", OpaqueSquare()}, {"SPRITE", HoleySprite()}});
  struct Case
  {
    const char* what;
    // A lambda without captures converts to this plain function pointer, so the damage functions
    // cannot capture anything from the test.
    void (*damage)(std::vector<SContainerRecord>&);
    const char* reason;
  };
  // A contents entry is 16 bytes: a zero-padded name in the first 12 and the record id at offset
  // 12. So 24 bytes are one and a half entries, a zero at byte 2 leaves a name of two characters,
  // and filling all 12 bytes removes the terminator. Ids 99 and 77 belong to no record. The
  // palette of 1023 bytes is one short of 256 * 4.
  const Case cases[] = {
      {"no header record", [](auto& r) { r.erase(r.begin()); }, "Invalid header"},
      {"a short header", [](auto& r) { RecordOf(r, 1).data.resize(31); }, "Invalid header"},
      {"another signature", [](auto& r) { RecordOf(r, 1).data[2] = 'X'; }, "Invalid signature"},
      {"version 16", [](auto& r) { PutLE32(RecordOf(r, 1).data.data() + kVersionAt, 16); },
       "Invalid version"},
      {"a short palette", [](auto& r) { RecordOf(r, 2).data.resize(1023); }, "Invalid palette"},
      {"a missing palette", [](auto& r) { PutLE32(RecordOf(r, 1).data.data() + kPaletteIdAt, 99); },
       "Invalid palette"},
      {"a contents record of 24 bytes", [](auto& r) { RecordOf(r, 3).data.resize(24); },
       "Invalid table of contents"},
      {"a missing contents record", [](auto& r) { PutLE32(RecordOf(r, 1).data.data() + kTocIdAt, 99); },
       "Invalid table of contents"},
      {"a name of two characters", [](auto& r) { RecordOf(r, 3).data[2] = 0; },
       "Error reading table of contents"},
      {"a lower-case name", [](auto& r) { RecordOf(r, 3).data[1] = 'p'; }, "Error reading table of contents"},
      {"a name given twice",
       [](auto& r) { std::memcpy(RecordOf(r, 3).data.data() + 16, RecordOf(r, 3).data.data(), 12); },
       "Error reading table of contents"},
      {"a name without its end", [](auto& r) { std::memset(RecordOf(r, 3).data.data(), 'A', 12); },
       "Error reading table of contents"},
      {"a missing image record", [](auto& r) { PutLE32(RecordOf(r, 3).data.data() + 12, 77); },
       "Error reading table of contents"},
  };
  for (const Case& c : cases)
  {
    std::vector<SContainerRecord> records = good;
    c.damage(records);
    const std::string path = WriteContainer(m_dir / "damaged.dbi", records);
    // The database is a local of the loop body, so it is gone before the next case overwrites the
    // same file.
    ImageDb db(path.c_str());
    EXPECT_FALSE(db.IsOk()) << c.what;
    EXPECT_STREQ(db.GetError().c_str(), ExpectedError(path, c.reason).c_str()) << c.what;
  }
  const std::string missing = (m_dir / "missing.dbi").string();
  ImageDb absent(missing.c_str());
  // When the file cannot be opened, the container's message serves both as the reason and as the
  // last line.
  EXPECT_STREQ(absent.GetError().c_str(),
               ExpectedError(missing, "KyDB: Error opening file", "KyDB: Error opening file").c_str());

  ImageDb empty(WriteContainer(m_dir / "empty.dbi", ImageDbRecords({})).c_str());
  EXPECT_TRUE(empty.IsOk()) << "an empty table of contents is fine";
}

TEST_F(ImageDbTest, DamagedImagesAreRefusedAndNeverDrawn)
{
  std::vector<uint8_t> spans;
  std::string error;
  ASSERT_TRUE(EncodeSpans(OpaqueSquare(), spans, error));
  // The true length of the span data in bytes. Each case states either this size or one that is
  // off by 4.
  const uint32_t size = static_cast<uint32_t>(spans.size());
  std::vector<uint8_t> pastEdge = spans;
  // The first short run (behind the empty long list) moved 4 to the right.
  PutLE32(pastEdge.data() + 4, GetLE32(pastEdge.data() + 4) + (4u << 21));
  // Only the last 32-bit word is dropped. The case states size - 4 to match, so the sizes agree
  // and the refusal has to come from checking the spans.
  std::vector<uint8_t> noEnd(spans.begin(), spans.end() - 4);
  struct Case
  {
    const char* what;
    SContainerRecord record;
  };
  std::vector<Case> cases = {
      {"a run past the right edge", RawImageRecord(4, "BAD", pastEdge, 8, 8, size)},
      {"the last list end missing", RawImageRecord(4, "BAD", noEnd, 8, 8, size - 4)},
      {"a header larger than the data", RawImageRecord(4, "BAD", spans, 8, 8, size + 4)},
      {"a header smaller than the data", RawImageRecord(4, "BAD", spans, 8, 8, size - 4)},
      {"width 0", RawImageRecord(4, "BAD", spans, 0, 8, size)},
      {"a record shorter than its header", {4, "BAD", std::vector<uint8_t>(15, 0), 0}},
      {"packed data cut short", RawImageRecord(4, "BAD", spans, 8, 8, size)},
  };
  // The last case loses the final 6 bytes of its packed data, while its header still states the
  // full size.
  cases.back().record.data.resize(cases.back().record.data.size() - 6);
  for (Case& c : cases)
  {
    // An empty database gets a single contents entry: "BAD", zero-padded, pointing at record 4.
    // Opening it must succeed for every case, because the damage is found only when the image
    // itself is read.
    std::vector<SContainerRecord> records = ImageDbRecords({});
    RecordOf(records, 3).data.assign(16, 0);
    std::memcpy(RecordOf(records, 3).data.data(), "BAD", 3);
    PutLE32(RecordOf(records, 3).data.data() + 12, 4);
    records.push_back(c.record);
    SmartPtr<ImageDb> db = Open(WriteContainer(m_dir / "image.dbi", records));
    ASSERT_TRUE(db->IsOk()) << db->GetError().c_str();
    // The buffer has room for the largest size a case states, size + 4.
    std::vector<uint8_t> buffer(size + 64);
    uint8_t header[ImageHeader::kSize];
    EXPECT_FALSE(db->ReadImage(header, buffer.data(), "BAD")) << c.what;
    ImageStore store(db, Pool());
    EXPECT_TRUE(store.GetImage("BAD").IsEmpty()) << c.what;
    EXPECT_EQ(store.GetUseCount("BAD"), 0) << c.what;
  }
}

TEST_F(ImageDbTest, AnImageStoredUnderAnotherNameIsRefused)
{
  // "AAA" names a record whose header says "BBB": releasing it by its stored
  // name would free "BBB" while it is in use.
  std::vector<SContainerRecord> records = ImageDbRecords({{"AAA", OpaqueSquare()}, {"BBB", HoleySprite()}});
  std::vector<uint8_t> spans;
  std::string error;
  ASSERT_TRUE(EncodeSpans(OpaqueSquare(), spans, error));
  // Record 4 belongs to "AAA". Its contents entry keeps that name, while the image header now says
  // "BBB".
  RecordOf(records, 4) = RawImageRecord(4, "BBB", spans, 8, 8, static_cast<uint32_t>(spans.size()));
  SmartPtr<ImageDb> db = Open(WriteContainer(m_dir / "names.dbi", records));
  ASSERT_TRUE(db->IsOk());
  ImageStore store(db, Pool());
  CImageProxy bbb = store.GetImage("BBB");
  ASSERT_FALSE(bbb.IsEmpty());
  {
    // The inner scope destroys this proxy before the count is read, so any release it caused would
    // show in the count of "BBB".
    CImageProxy aaa = store.GetImage("AAA");
    EXPECT_TRUE(aaa.IsEmpty());
  }
  EXPECT_EQ(store.GetUseCount("BBB"), 1) << "the image in use keeps its use";
  // 12 is the width of the sprite, not the 8 of the square, so the image in use is still its own.
  EXPECT_EQ(bbb.GetWidth(), 12);
}
