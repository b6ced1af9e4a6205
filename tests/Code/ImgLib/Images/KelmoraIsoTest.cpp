/*
 * Checks KelmoraIso, the single table that turns image names into terrain tiles, stills and
 * animated clips. The fixture writes small image and clip containers into a temporary folder,
 * opens them and hands them to Load together with the terrain tiles. The tests then ask for images
 * by name, step the clips with Animate, and compare frames, listener calls and the lines written
 * for missing names. Load must come before any request, and the destructor releases the table, so
 * each test starts without one.
 */
#include "ImgLib/Images/KelmoraIso.h"

#include "Base/CLogFile.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/CNamedRecordIndex.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Video/CImageSmack.h"
#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/Images/CKelIsoAnim.h"
#include "ImgLib/Images/CKelIsoImage.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/IIsoAnimNotify.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "ImgLibFixtures.h"
#include "SampleGlobals.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace imglibtest;

namespace
{
// Keeps the lines written to it.
class CLinesSink : public CLogFile
{
public:
  CLinesSink() : CLogFile("") {}
  // Copies the text, so the line can still be compared after the caller's buffer is gone.
  void WriteLine(const char* text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// Records the order of the reported frames and counts the ends, so a test can compare a whole run
// at once.
class CListener : public IIsoAnimNotify
{
public:
  void OnAnimFrame(C2DImage*, int frame) override { frames.push_back(frame); }
  void OnAnimEnd(C2DImage*) override { ++ends; }
  std::vector<int> frames;
  int ends = 0;
};

class KelmoraIsoTest : public ::testing::Test
{
protected:
  // Prepares all the parts but does not call Load, so a test can leave one out or replace it
  // first. Checks here use EXPECT, since ASSERT returns from the function and cannot be used in a
  // constructor.
  KelmoraIsoTest()
  {
    EXPECT_EQ(zvtest::LoadSampleGlobals().code, 0);
    ImgLibPools::Create();
    WriteImageDb((m_dir / "iso.dbi").string(),
                 {Square("GSYN0408", 30, 20, 50), Square("BTILE000", 56, 28, 9)});
    // The frame counts 100 and 3, and 4 for the spell clip, are what the tests reckon starting
    // frames and ends from.
    WriteClipFile((m_dir / "iso.ff").string(),
                  {{"ACAN0010.smk", Clip(8, 8, 100)}, {"ACAN0020.smk", Clip(8, 8, 3)}});
    WriteClipFile((m_dir / "spell.ff").string(), {{"SPARKS.smk", Clip(8, 8, 4)}});
    const std::string terrain = (zvtest::RootDir() / "Imgs1" / "terrain.dbi").string();
    const ImgLoadResult tiles = TileDBI::Load(terrain.c_str());
    EXPECT_TRUE(tiles.ok) << tiles.message;
    // The containers can be opened only after the files above have been written.
    m_iso.Reset(new CNamedRecordIndex((m_dir / "iso.ff").string().c_str()));
    m_spells.Reset(new CNamedRecordIndex((m_dir / "spell.ff").string().c_str()));
    m_store = OpenStore((m_dir / "iso.dbi").string());
  }
  ~KelmoraIsoTest() override
  {
    KelmoraIso::Release();
    TileDBI::Release();
    ImgLibPools::Release();
  }
  // Reads the members at the time of the call, so a test that replaces m_iso must do so before.
  bool Load(CLogFile* sink) { return KelmoraIso::Load(sink, m_iso, m_spells, m_store, TileDBI::Get()); }

  // Declared first and so destroyed last: the folder outlives the indexes and the store opened on
  // files in it.
  zvtest::TempDir m_dir;
  SmartPtr<CNamedRecordIndex> m_iso, m_spells;
  SmartPtr<ImageStore> m_store;
};

TEST_F(KelmoraIsoTest, LoadsOnceAndOnlyWithEveryPart)
{
  // Each call lacks a different part. A refused load must also leave no table behind, which the
  // empty Get shows.
  const SmartPtr<CNamedRecordIndex> none;
  EXPECT_FALSE(KelmoraIso::Load(nullptr, none, m_spells, m_store, TileDBI::Get()));
  EXPECT_FALSE(KelmoraIso::Load(nullptr, m_iso, none, m_store, TileDBI::Get()));
  EXPECT_FALSE(KelmoraIso::Load(nullptr, m_iso, m_spells, {}, TileDBI::Get()));
  EXPECT_FALSE(KelmoraIso::Load(nullptr, m_iso, m_spells, m_store, {}));
  EXPECT_FALSE(KelmoraIso::Get());
  ASSERT_TRUE(Load(nullptr));
  const SmartPtr<KelmoraIso> first = KelmoraIso::Get();
  // The second load is refused and the first table stays in place, shown by comparing the
  // pointers.
  EXPECT_FALSE(Load(nullptr));
  EXPECT_EQ(KelmoraIso::Get().Get(), first.Get());
}

TEST_F(KelmoraIsoTest, NamesBecomeTilesStillsAndClipsOrAMissingLine)
{
  CLinesSink sink;
  ASSERT_TRUE(Load(&sink));
  const SmartPtr<KelmoraIso> table = KelmoraIso::Get();

  std::unique_ptr<CKelIsoImageTerrain> tile(table->GetTile("HUP0000"));
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->GetWidth(), 56);
  EXPECT_EQ(tile->GetHeight(), 28);
  // The tile beyond the map's edge is no terrain: it comes from the store,
  // the same picture each time it is asked for.
  std::unique_ptr<CKelIsoImageTerrain> border(table->GetTile("BTILE000"));
  std::unique_ptr<CKelIsoImageTerrain> again(table->GetTile("BTILE000"));
  ASSERT_TRUE(border && again);
  EXPECT_EQ(border->GetWidth(), 56);
  EXPECT_EQ(again->GetHeight(), 28);

  std::unique_ptr<C2DImage> still(table->CreateImage("gsyn0408", true, 5, nullptr));
  ASSERT_NE(dynamic_cast<CKelIsoImage*>(still.get()), nullptr);
  EXPECT_EQ(still->GetWidth(), 30);

  std::unique_ptr<C2DImage> clip(table->CreateImage("ACAN0010", true, 250, nullptr));
  auto* simple = dynamic_cast<CKelIsoAnimSimple*>(clip.get());
  ASSERT_NE(simple, nullptr);
  // A looping clip without a listener gets the simple class, which is not a CKelIsoAnim. With a
  // listener, or without looping, it is a CKelIsoAnim, as the tests further down rely on.
  EXPECT_EQ(dynamic_cast<CKelIsoAnim*>(clip.get()), nullptr);
  // The seed 250 modulo the 100 frames gives 50.
  EXPECT_EQ(simple->GetAnimation()->GetFrame(), 50);

  // A seed beyond a short clip's frames starts at the seed modulo its count.
  std::unique_ptr<C2DImage> shortClip(table->CreateImage("ACAN0020", true, 7, nullptr));
  EXPECT_EQ(dynamic_cast<CKelIsoAnimSimple*>(shortClip.get())->GetAnimation()->GetFrame(), 1);

  // Drops whatever was written so far, so the comparison below covers the failed requests alone.
  sink.lines.clear();
  // The first name goes to GetTile and the rest to CreateImage. The empty name gives null from
  // both but leaves no line, so with the missing spell there are five lines.
  const char* missing[] = {"HUP9999", "GSYN0000", "ANONE000", "XSYN0408", ""};
  EXPECT_EQ(table->GetTile(missing[0]), nullptr);
  EXPECT_EQ(table->GetTile(""), nullptr);
  for (int i = 1; i < 5; ++i)
    EXPECT_EQ(table->CreateImage(missing[i], true, 0, nullptr), nullptr) << missing[i];
  EXPECT_EQ(table->CreateAnimation("NOSPELL", nullptr), nullptr);
  const std::vector<std::string> expected = {
      "KelmoraIso: Missing tile 'HUP9999'", "KelmoraIso: Missing tile 'GSYN0000'",
      "KelmoraIso: Missing tile 'ANONE000'", "KelmoraIso: Missing tile 'XSYN0408'",
      "KelmoraIso: Missing tile 'NOSPELL'"};
  EXPECT_EQ(sink.lines, expected);
}

// The editor's transparent images: a still of the store for "G...", a clip
// of the iso container shown at its first frame for "A...", in either case;
// anything else is missing and told so.
TEST_F(KelmoraIsoTest, TransparentImagesAreStillsOrClipsByTheirFirstLetter)
{
  CLinesSink sink;
  ASSERT_TRUE(Load(&sink));
  const SmartPtr<KelmoraIso> table = KelmoraIso::Get();
  std::unique_ptr<ITransImage> still(table->CreateTransImage("gsyn0408"));
  ASSERT_NE(dynamic_cast<CImageRleProxy*>(still.get()), nullptr);
  EXPECT_EQ(still->GetWidth(), 30);
  EXPECT_EQ(still->GetHeight(), 20);
  std::unique_ptr<ITransImage> clip(table->CreateTransImage("acan0020"));
  auto* smack = dynamic_cast<CImageSmack*>(clip.get());
  ASSERT_NE(smack, nullptr);
  EXPECT_TRUE(smack->IsValid());
  EXPECT_EQ(smack->GetWidth(), 8);
  EXPECT_EQ(smack->GetAnimation()->GetFrame(), 0);
  // HUP0000 is a terrain tile that GetTile finds, yet it is missing here, as its first letter is
  // neither G nor A.
  for (const char* missing : {"GSYN0000", "ANONE000", "HUP0000"})
    EXPECT_EQ(table->CreateTransImage(missing), nullptr) << missing;
  // Null gives no image and, unlike an unknown name, no line.
  EXPECT_EQ(table->CreateTransImage(nullptr), nullptr);
  const std::vector<std::string> expected = {"KelmoraIso: Missing tile 'GSYN0000'",
                                             "KelmoraIso: Missing tile 'ANONE000'",
                                             "KelmoraIso: Missing tile 'HUP0000'"};
  EXPECT_EQ(sink.lines, expected);
}

TEST_F(KelmoraIsoTest, ClipsReportTheirFramesAndTheirEnd)
{
  ASSERT_TRUE(Load(nullptr));
  const SmartPtr<KelmoraIso> table = KelmoraIso::Get();

  CListener looping;
  std::unique_ptr<C2DImage> loop(table->CreateImage("ACAN0020", true, 1, &looping));
  ASSERT_NE(dynamic_cast<CKelIsoAnim*>(loop.get()), nullptr);
  for (int i = 0; i < 4; ++i)
    loop->Animate();
  // Starting on frame 1 of 3, the four ticks show 2, 0, 1 and 2. The starting frame is not
  // reported, and wrapping round to 0 does not count as an end.
  EXPECT_EQ(looping.frames, (std::vector<int>{2, 0, 1, 2}));
  EXPECT_EQ(looping.ends, 0);

  CListener once;
  std::unique_ptr<CKelIsoAnim> spell(table->CreateAnimation("sparks", &once));
  ASSERT_TRUE(spell);
  EXPECT_EQ(spell->GetAnimation()->GetFrame(), 0);
  // Of the six ticks, three move on to frames 1, 2 and 3 and the other three each report the end,
  // with the frame staying at 3.
  for (int i = 0; i < 6; ++i)
    spell->Animate();
  // Three steps to the last frame, then the end on every later tick.
  EXPECT_EQ(once.frames, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(once.ends, 3);
  EXPECT_EQ(spell->GetAnimation()->GetFrame(), 3);

  // Without a listener a clip that does not loop still stops on its last frame.
  std::unique_ptr<C2DImage> still(table->CreateImage("ACAN0020", false, 0, nullptr));
  for (int i = 0; i < 5; ++i)
    still->Animate();
  // The cast holds although no listener was given: a clip that does not loop is a CKelIsoAnim, not
  // the simple kind.
  EXPECT_EQ(dynamic_cast<CKelIsoAnim*>(still.get())->GetAnimation()->GetFrame(), 2);
}

// A looping clip starts at the seed modulo its frame count; a clip whose
// header counts no frames is refused by the reader and shows nothing, with
// its missing line, instead of dividing by zero.
TEST_F(KelmoraIsoTest, ClipsOfOneOrNoFramesStartSafely)
{
  std::vector<uint8_t> file;
  std::string error;
  ASSERT_TRUE(EncodeSmacker(Clip(8, 8, 1), file, error)) << error;
  // The first two records are filled with the list of names, which ties each clip name to record
  // number 3 or 4; the clips themselves are added after them under those numbers.
  std::vector<SContainerRecord> records(2);
  ASSERT_TRUE(
      MakeNamedFileRecords({{"ACAN0030.smk", 3}, {"ACAN0040.smk", 4}}, records[0], records[1], error));
  records.push_back(SContainerRecord{3, "one", file, 0});
  // Record 3 is already in the list when the count is cleared, so only record 4 gets the header
  // without frames.
  file[12] = file[13] = file[14] = file[15] = 0; // the frame count
  records.push_back(SContainerRecord{4, "none", file, 0});
  ASSERT_TRUE(WriteResourceContainer((m_dir / "short.ff").string(), records, error)) << error;
  // Replaces the fixture's container before Load, which takes whatever m_iso holds then.
  m_iso.Reset(new CNamedRecordIndex((m_dir / "short.ff").string().c_str()));
  CLinesSink sink;
  ASSERT_TRUE(Load(&sink));
  // The largest 32-bit seed modulo one frame is 0, and a tick afterwards wraps from frame 0 to
  // itself.
  std::unique_ptr<C2DImage> one(KelmoraIso::Get()->CreateImage("ACAN0030", true, 0xFFFFFFFFu, nullptr));
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(dynamic_cast<CKelIsoAnimSimple*>(one.get())->GetAnimation()->GetFrame(), 0);
  one->Animate();
  EXPECT_EQ(dynamic_cast<CKelIsoAnimSimple*>(one.get())->GetAnimation()->GetFrame(), 0);
  EXPECT_EQ(KelmoraIso::Get()->CreateImage("ACAN0040", true, 7, nullptr), nullptr);
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"KelmoraIso: Missing tile 'ACAN0040'"}));
}

TEST_F(KelmoraIsoTest, ImagesTakeTheirMemoryFromTheIsoObjectPoolAndOutliveIt)
{
  ASSERT_TRUE(Load(nullptr));
  std::vector<std::unique_ptr<C2DImage>> images;
  // Odd numbers make stills and even ones clips, 100 of each, so both kinds are alive when the
  // pools are released.
  for (int i = 0; i < 200; ++i)
    images.emplace_back(KelmoraIso::Get()->CreateImage(i % 2 ? "GSYN0408" : "ACAN0020", true, i, nullptr));
  // The pools may go first (at exit); the images give their blocks back to
  // the pool they came from.
  ImgLibPools::Release();
  images.clear();
  // Creates the pools anew, so that the Release in the fixture's destructor again has pools to
  // release.
  ImgLibPools::Create();
}
}
