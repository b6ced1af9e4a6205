/*
 * Exercises the image sets for unit faces and clips, symbols and cursors, and icons, together with
 * the bordered and shrunk pictures. The fixture loads the globals and tables; each test then
 * writes a tiny image file, loads one set from it and asks for pictures that are there and
 * pictures that are not. Pictures are recognised by an unusual width or colour, or by drawing them
 * on a small 8-bit canvas whose rows are read back as text. The sets report missing pictures to a
 * log that keeps its lines, so tests can check both the message and the silence.
 */
#include "Base/CLogFile.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsStackLeader.h"
#include "Engine/Images/CImageFill.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/CImageRleProxyFade.h"
#include "Engine/Video/CSmackAnim.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Images/RemapTables.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Sets/CBorderedImg.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "ImgLib/Sets/CShrunkImg.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLibFixtures.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Utils/SymbolCursor.h"
#include "SampleGlobals.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace imglibtest;

namespace
{
const CKelmoraID kSoldier("G000UU1011"); // face FH011L00
const CKelmoraID kLeader("G000UU1101");  // face FH101L00, not drawn here

// Overrides WriteLine to keep each line in memory. Tests compare the whole list, so the number and
// order of messages matter too.
class LineLog : public CLogFile
{
public:
  LineLog() : CLogFile(nullptr) {}
  void WriteLine(const char* text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

// A 4 x 2 picture whose pixel (x, y) is 10 + x + 4 y.
SNamedPicture Ramp(const std::string& name)
{
  // The colour 0 is a filler: all eight pixels are overwritten row by row, so pixel (1, 1) is
  // number 5 and gets 15.
  SNamedPicture picture = Square(name, 4, 2, 0);
  for (int i = 0; i < 8; ++i)
    picture.picture.index[static_cast<size_t>(i)] = static_cast<uint8_t>(10 + i);
  return picture;
}

// An 8-bit canvas of 12 x 6 pixels of index 0.
struct SCanvas
{
  static constexpr int kWidth = 12, kHeight = 6;
  // Index 0 doubles as "nothing drawn", so the test pictures use other indices wherever a drawn
  // pixel has to show.
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kWidth * kHeight, 0);
  ITransImage::STarget target{kWidth, kHeight};
  void Draw(ITransImage& image, POINT at, const RECT* clip = nullptr)
  {
    image.DrawToBits(pixels.data(), target, at, clip);
  }
  // Row y as text of indices, "." for 0.
  std::string Row(int y) const
  {
    // Numbers are followed by a space and dots are not: the pixels 0, 0, 10, 11 read "..10 11 ".
    std::string out;
    for (int x = 0; x < kWidth; ++x)
    {
      const int v = pixels[static_cast<size_t>(y * kWidth + x)];
      out += v == 0 ? "." : std::to_string(v) + " ";
    }
    return out;
  }
};

class ImageSetsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
    ImgLibPools::Create();
    const SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
    LIsoLayer::Reset();
    ASSERT_TRUE(ImgData::Load((zvtest::RootDir() / "Imgdata").string().c_str(), environment.Get()).ok);
    // Tables that already exist are kept, whatever palette they were built from. For that reason
    // the tests look tinted colours up in the tables and do not write them as fixed numbers.
    if (GetRemapTable(1, true) == nullptr || GetRemapTable(1, true)->empty())
    {
      uint8_t palette[1024] = {};
      // A grey ramp of four bytes per entry; the fourth byte stays 0.
      for (int i = 0; i < 256; ++i)
        palette[i * 4] = palette[i * 4 + 1] = palette[i * 4 + 2] = static_cast<uint8_t>(i);
      BuildRemapTables(palette);
    }
  }
  // All sets are destroyed after each test, though a test loads one of them at most, so Destroy
  // has to accept a set that was never loaded. It also happens before the log member dies, whose
  // address the sets were given.
  void TearDown() override
  {
    CKelUnitImgs::Destroy();
    KelSymbols::Destroy();
    KelmoraIconImgs::Destroy();
    ImgData::Destroy();
    LIsoLayer::Reset();
  }

  // Provides one face, one combat background and two clips on purpose: any other request is a
  // missing picture, which the tests below rely on.
  void LoadUnits()
  {
    ASSERT_TRUE(WriteImageDb((dir / "unit.dbi").string(), {Ramp("FH011L00")}));
    ASSERT_TRUE(WriteImageDb((dir / "battle.dbi").string(), {Square("CITY", 3, 3, 7)}));
    ASSERT_TRUE(WriteClipFile((dir / "battle.ff").string(),
                              {{"UM1011A.SMK", Clip(8, 8, 2)}, {"UI1011D1.SMK", Clip(8, 8, 2)}}));
    const std::string folder = dir.Path().string();
    // The first folder is for the images and the second for the clips; here both are the temporary
    // one.
    const ImgLoadResult result =
        CKelUnitImgs::Load(folder.c_str(), folder.c_str(), "unit.dbi", "battle.dbi", "battle.ff", &log);
    ASSERT_TRUE(result.ok) << result.message;
  }

  zvtest::TempDir dir;
  LineLog log;
};

TEST_F(ImageSetsTest, FacesDrawPlainMirroredAndTinted)
{
  LoadUnits();
  const SmartPtr<CKelUnitImgs> units = CKelUnitImgs::Get();
  // The getters return a new object that the caller must delete, hence the unique_ptr around each.
  std::unique_ptr<CFaceImg> face(units->GetUnitFace(kSoldier, true));
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->IsValid());
  EXPECT_EQ(face->GetWidth(), 4);
  struct SCase
  {
    const char* what;
    bool mirrored;
    RECT clip;
    std::string row0, row1;
  };
  // The picture is drawn at x = 2 and covers columns 2 to 5. In the last case the clip keeps
  // columns 3 and 4, so of the mirrored row 13 12 11 10 only 12 and 11 remain: the clip applies to
  // the places on the canvas, not to the columns of the source.
  const SCase cases[] = {
      {"plain", false, {0, 0, 12, 6}, "..10 11 12 13 ......", "..14 15 16 17 ......"},
      {"mirrored", true, {0, 0, 12, 6}, "..13 12 11 10 ......", "..17 16 15 14 ......"},
      {"mirrored and cut at both sides", true, {3, 0, 5, 6}, "...12 11 .......", "...16 15 ......."},
  };
  for (const SCase& c : cases)
  {
    SCanvas canvas;
    face->SetMirrored(c.mirrored);
    canvas.Draw(*face, POINT{2, 0}, &c.clip);
    EXPECT_EQ(canvas.Row(0), c.row0) << c.what;
    EXPECT_EQ(canvas.Row(1), c.row1) << c.what;
  }

  // Wounded: plain above the line, tint 1 below; dead faces keep their mode.
  const uint8_t* wound = GetRemapTable(1, true)->front().data();
  // At 50 percent of a face two rows high the line falls between the rows: row 0 keeps its 10, and
  // the 14 at the start of row 1 goes through the tint table.
  std::unique_ptr<CFaceImg> wounded(units->GetUnitFaceWounded(kSoldier, 50, true));
  SCanvas half;
  half.Draw(*wounded, POINT{0, 0});
  EXPECT_EQ(half.pixels[0], 10);
  EXPECT_EQ(half.pixels[SCanvas::kWidth], wound[14]);
  // The percentage is the untinted share from the top: 100 leaves both rows plain and 0 tints
  // both.
  for (int percent : {100, 0})
  {
    SCanvas canvas;
    wounded->SetPercent(percent);
    canvas.Draw(*wounded, POINT{0, 0});
    EXPECT_EQ(canvas.pixels[SCanvas::kWidth + 1], percent == 100 ? 15 : wound[15]) << percent;
    EXPECT_EQ(canvas.pixels[1], percent == 100 ? 11 : wound[11]) << percent;
  }
  // Passing false as the last argument gives a mirrored face. Asking a dead face for the plain
  // mode changes nothing, as GetMode confirms.
  std::unique_ptr<CFaceImg> dead(units->GetUnitFaceDead(kSoldier, false));
  EXPECT_TRUE(dead->IsMirrored());
  EXPECT_EQ(dead->SetMode(CFaceImg::kPlain), CFaceImg::kDead);
  EXPECT_EQ(dead->GetMode(), CFaceImg::kDead);
  SCanvas tinted;
  tinted.Draw(*dead, POINT{0, 0});
  // The mirrored row starts with the picture's last pixel, 13, which is then looked up in the
  // first table of set 9.
  EXPECT_EQ(tinted.pixels[0], GetRemapTable(9, true)->front()[13]);
  // A mode that the face does not know draws nothing at all and does not fall back to plain.
  face->SetMode(99);
  SCanvas nothing;
  nothing.Draw(*face, POINT{0, 0});
  EXPECT_EQ(nothing.Row(0), "............");
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(ImageSetsTest, MissingFacesAndPicturesAreLoggedAndStandIn)
{
  LoadUnits();
  const SmartPtr<CKelUnitImgs> units = CKelUnitImgs::Get();
  // This unit exists but its large face is not in the file, so the caller gets a substitute of 55
  // x 67 that reports itself as not valid, and not null.
  std::unique_ptr<CFaceImg> face(units->GetUnitFace(kLeader, true));
  ASSERT_NE(face, nullptr);
  EXPECT_FALSE(face->IsValid());
  EXPECT_EQ(face->GetWidth(), 55);
  EXPECT_EQ(face->GetHeight(), 67);
  SCanvas canvas;
  // The clip covers columns 1 to 3 of rows 1 and 2, so row 0 stays empty and row 1 shows three
  // pixels of the substitute's index 255.
  const RECT clip{1, 1, 4, 3};
  canvas.Draw(*face, POINT{0, 0}, &clip);
  EXPECT_EQ(canvas.Row(0), "............");
  EXPECT_EQ(canvas.Row(1), ".255 255 255 ........");
  // There is no substitute for a small face or for a unit that the tables lack: both return null,
  // so callers must check.
  EXPECT_EQ(units->GetUnitFaceSmall(kSoldier, true), nullptr);
  EXPECT_EQ(units->GetUnitFace(CKelmoraID("G000UU9999"), true), nullptr);
  EXPECT_EQ(units->GetCombatBackground(18), nullptr);
  std::unique_ptr<CImageRleProxy> city(units->GetCombatBackground(0));
  EXPECT_NE(city, nullptr);
  EXPECT_EQ(units->GetSelectionClip(3, false, false), nullptr);
  // One line for each of the five failed requests, in the order of the calls. The background that
  // was found adds none, and a request that leads to no name is logged with an empty one.
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           "KelmoraUnitImgs: Missing image 'FH101L00', unit 'G000UU1101'",
                           "KelmoraUnitImgs: Missing image 'FH011S00', unit 'G000UU1011'",
                           "KelmoraUnitImgs: Missing image '', unit 'G000UU9999'",
                           "Missing combat background image: ",
                           "KelmoraUnitImgs: Missing ''",
                       }));

  // Clips by the unit table's names; the individual clip has one part.
  std::unique_ptr<CSmackAnim> unitClip(units->GetUnitClip(kSoldier, true, false));
  EXPECT_NE(unitClip, nullptr);
  // The list is filled with plain pointers that belong to the caller, which is why the part is
  // deleted at the end.
  std::vector<CSmackAnim*> parts;
  units->GetIndivClips(kSoldier, false, parts, true);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_STREQ(parts[0]->GetName(), "UI1011D1.SMK");
  delete parts[0];
}

TEST_F(ImageSetsTest, SymbolsCursorsAndFrames)
{
  ASSERT_TRUE(
      WriteImageDb((dir / "kelmora.dbi").string(),
                   {Square("GCUN0098", 12, 20, 3), Square("FU000L03", 4, 4, 4), Square("TWE0003", 4, 4, 5),
                    Square("BSMUNIT", 60, 80, 6), Square("ABIL0005", 4, 4, 8), Square("ABIL0003", 4, 4, 9)}));
  ASSERT_TRUE(KelSymbols::Load(dir.Path().string().c_str(), "kelmora.dbi", &log).ok);
  // A failed Load leaves the set loaded before it in place, since the pictures asked for below are
  // still found. It reports through its result and writes nothing to the log.
  EXPECT_FALSE(KelSymbols::Load(dir.Path().string().c_str(), "none.dbi", &log).ok);
  const SmartPtr<KelSymbols> symbols = KelSymbols::Get();

  EXPECT_NE(std::unique_ptr<CImageRleProxy>(symbols->GetLordFaceLarge(LRaceCategory::L_UNDEAD, 0)), nullptr);
  EXPECT_NE(std::unique_ptr<CImageRleProxy>(symbols->GetTownImage(LRaceCategory::L_HERETIC, 3)), nullptr);
  // Town numbers 0 and 6 and lord number 4 are out of range and give null without a log line,
  // unlike a valid number whose picture is missing.
  EXPECT_EQ(symbols->GetTownImage(LRaceCategory::L_HERETIC, 0), nullptr);
  EXPECT_EQ(symbols->GetTownImage(LRaceCategory::L_HERETIC, 6), nullptr);
  EXPECT_EQ(symbols->GetLordFace(LRaceCategory::L_HUMAN, 4), nullptr);
  EXPECT_TRUE(log.lines.empty());

  // Cursors: outside the table nothing; a missing picture a square.
  for (int index : {-1, 36, 1000})
  {
    EXPECT_EQ(symbols->GetCursorImage(index), nullptr) << index;
    EXPECT_EQ(symbols->CreateCursor(index), nullptr) << index;
    EXPECT_STREQ(KelSymbols::GetCursorName(index), "") << index;
  }
  // Cursor 1 is in the table but its picture is not in the file. It still gets its layer and hot
  // spot, with a picture 32 wide in place of the missing one.
  std::unique_ptr<CInterfCursor> cursor(symbols->CreateCursor(1));
  ASSERT_EQ(cursor->GetLayers().size(), 1u);
  const CInterfCursor::SLayer& layer = cursor->GetLayers()[0];
  EXPECT_EQ(layer.layer, 5);
  EXPECT_EQ(layer.image->GetWidth(), 32);
  EXPECT_EQ(layer.hotSpot.x, 10);
  EXPECT_EQ(layer.hotSpot.y, 17);
  // A single line, so the out-of-range indices above were refused silently.
  EXPECT_EQ(log.lines, std::vector<std::string>{"KelSymbols: Missing image 'GCUN0298'"});
  std::unique_ptr<CInterfCursor> arrow(symbols->CreateCursor(0));
  EXPECT_EQ(arrow->GetLayers()[0].image->GetWidth(), 12);
  // The interface's symbol cursors come from the set once it is loaded.
  std::unique_ptr<CInterfCursor> symbol(CreateSymbolCursor(0));
  ASSERT_NE(symbol, nullptr);
  // A width of 12 is that of GCUN0098 in this file, which shows where the picture came from.
  EXPECT_EQ(symbol->GetLayers()[0].image->GetWidth(), 12);

  // A face in the small unit frame sits 2 across and 6 down.
  std::unique_ptr<CBorderedImg> framed(CBorderedImg::Create(1, new CImageFill(55, 67, 200)));
  // The frame's own picture, 60 x 80, sets the size. The face of 55 x 67 lies inside it as the
  // second layer.
  EXPECT_EQ(framed->GetWidth(), 60);
  EXPECT_EQ(framed->GetHeight(), 80);
  EXPECT_EQ(framed->GetLayerCount(), 2);
  std::vector<uint8_t> pixels(60 * 80, 0);
  const RECT all{0, 0, 60, 80};
  framed->DrawToBits(pixels.data(), ITransImage::STarget{60, 80}, POINT{0, 0}, &all);
  // Pixel (1, 6) is just left of the face and pixel (2, 5) just above it, so both show the frame's
  // 6; (2, 6) is the face's first pixel.
  EXPECT_EQ(pixels[6 * 60 + 1], 6);
  EXPECT_EQ(pixels[6 * 60 + 2], 200);
  EXPECT_EQ(pixels[5 * 60 + 2], 6);
  EXPECT_TRUE(framed->IsValid());
  EXPECT_EQ(CBorderedImg(0).GetLayerCount(), 0);
}

// A leader type of our own: the abilities and grounds it is given.
class FakeLeader : public IUsStackLeader
{
public:
  // Pointers to the shared constants, not owned. The queries compare the values behind them and
  // not the addresses.
  std::vector<const LLeaderAbility*> abilities;
  std::vector<const LGroundCategory*> grounds;
  int GetMovement() const override { return 20; }
  const char* GetAbilityText() const override { return ""; }
  bool HasMoveAbility(const LGroundCategory* ground) const override
  {
    for (const LGroundCategory* g : grounds)
      if (*g == *ground)
        return true;
    return false;
  }
  int GetScoutingRange() const override { return 1; }
  int GetLeadership() const override { return 1; }
  int GetNegotiate() const override { return 0; }
  bool HasLeaderAbility(const LLeaderAbility* ability) const override
  {
    for (const LLeaderAbility* a : abilities)
      if (*a == *ability)
        return true;
    return false;
  }
};

TEST_F(ImageSetsTest, LeaderAbilityIconsFollowTheirOrder)
{
  // The three icons differ in width, 4, 5 and 6, so a list of widths tells which icons came out
  // and in what order.
  ASSERT_TRUE(
      WriteImageDb((dir / "kelmora.dbi").string(),
                   {Square("ABIL0005", 4, 4, 8), Square("ABIL0003", 5, 4, 9), Square("ABIL0006", 6, 4, 9)}));
  ASSERT_TRUE(KelSymbols::Load(dir.Path().string().c_str(), "kelmora.dbi", &log).ok);
  struct SCase
  {
    const char* what;
    std::vector<const LLeaderAbility*> abilities;
    std::vector<const LGroundCategory*> grounds;
    std::vector<int> widths;
  };
  // One icon stands for all three grounds together, and without water there is none. In the last
  // case the leader names jewels first but the banner icon comes first: the order is that of the
  // set, not of the leader.
  const SCase cases[] = {
      {"walks everywhere",
       {},
       {&LGroundCategory::L_PLAIN, &LGroundCategory::L_FOREST, &LGroundCategory::L_WATER},
       {4}},
      {"walks on land", {}, {&LGroundCategory::L_PLAIN, &LGroundCategory::L_FOREST}, {}},
      {"jewels after banners", {&LLeaderAbility::L_JEWELRY_USE, &LLeaderAbility::L_BANNER_USE}, {}, {5, 6}},
  };
  // Starts with an old icon to show that a fill replaces what the list held: the first case
  // expects {4}, not {1, 4}. Nothing here deletes the replaced icons, so that is left to the fill;
  // the loop at the end frees only the last ones.
  std::vector<ITransImage*> icons{new CImageFill(1, 1, 1)};
  for (const SCase& c : cases)
  {
    FakeLeader leader;
    leader.abilities = c.abilities;
    leader.grounds = c.grounds;
    KelSymbols::FillLeaderAbilityIcons(leader, icons);
    std::vector<int> widths;
    for (ITransImage* icon : icons)
      widths.push_back(icon != nullptr ? icon->GetWidth() : 0);
    EXPECT_EQ(widths, c.widths) << c.what;
  }
  for (ITransImage* icon : icons)
    delete icon;
}

TEST_F(ImageSetsTest, IconsOfSpellsBuildingsAndWalls)
{
  ASSERT_TRUE(
      WriteImageDb((dir / "icons.dbi").string(),
                   {Square("SPL0001", 4, 4, 100), Square("BLD0001", 4, 4, 9), Square("CITYWAL1", 4, 4, 9)}));
  uint8_t palette[1024] = {};
  for (int i = 0; i < 256; ++i)
    palette[i * 4] = palette[i * 4 + 1] = palette[i * 4 + 2] = static_cast<uint8_t>(i);
  ASSERT_TRUE(KelmoraIconImgs::Load(dir.Path().string().c_str(), "icons.dbi", palette, &log).ok);
  const SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  KelmoraIconImgs::ImageList list;
  icons->GetSpellIcon(list, CKelmoraID("G000SS0001"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NE(dynamic_cast<CImageRleProxy*>(list[0]), nullptr);
  // The deleted pointer is still in the list at the next call, so these getters may only drop old
  // entries and must not delete them. Freeing them is the caller's task.
  delete list[0];
  icons->GetSpellIconFaded(list, CKelmoraID("G000SS0001"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_NE(dynamic_cast<CImageRleProxyFade*>(list[0]), nullptr);
  // The grey ramp faded towards grey-green: index 100 moves 70 % of the way
  // to about (57, 66, 57), so its nearest grey is darker.
  EXPECT_LT(icons->GetFadeTable()[100], 100);
  // Index 60 stays near itself: 70 % of the way takes it to about (58, 64, 58), whose average is
  // 60. Index 100 lands at about (70, 76, 70), near grey 72.
  EXPECT_NEAR(icons->GetFadeTable()[60], 60, 2);
  delete list[0];
  // Both buildings give a list with one null entry, not an empty list. Only the first is logged,
  // with the name of the picture that was looked for; the second fails silently.
  icons->GetBuildingIcon(list, CKelmoraID("G000BB0002"));
  EXPECT_EQ(list, (KelmoraIconImgs::ImageList{nullptr}));
  icons->GetBuildingIcon(list, CKelmoraID("G000BB0999"));
  EXPECT_EQ(list, (KelmoraIconImgs::ImageList{nullptr}));
  EXPECT_FALSE(icons->GetBuildingIconRef(CKelmoraID("G000BB0001")).IsEmpty());
  // The wall's number is one less than the digit in its picture's name: 0 finds CITYWAL1.
  EXPECT_NE(std::unique_ptr<CImageRleProxy>(icons->GetCityWallIcon(0)), nullptr);
  // Numbers whose name would not fit its field ask for nothing.
  EXPECT_EQ(icons->GetCityWallIcon(2000000000), nullptr);
  EXPECT_EQ(icons->GetCityWallIcon(-5), nullptr);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"KelmoraIconImgs: Missing image 'BLD0002' for 'G000BB0002'"}));
}

TEST_F(ImageSetsTest, TheBuiltBattleClipsHoldEveryClipTheScreenAsksFor)
{
  const std::string images = (zvtest::RootDir() / "Imgs1").string();
  const std::string clips = (zvtest::RootDir() / "Imgs2").string();
  ASSERT_TRUE(
      CKelUnitImgs::Load(images.c_str(), clips.c_str(), "unit.dbi", "battle.dbi", "battle.ff", &log).ok);
  const SmartPtr<CKelUnitImgs> units = CKelUnitImgs::Get();
  // Takes every clip as it is requested, null ones too, so that the check at the end covers them
  // all and each is freed.
  std::vector<std::unique_ptr<CSmackAnim>> opened;
  auto keep = [&opened](CSmackAnim* clip) { opened.emplace_back(clip); };
  keep(units->GetCrossClip(false));
  keep(units->GetUpgradeClip(false));
  keep(units->GetSurrenderClip());
  keep(units->GetSkipClip());
  keep(units->GetRetreatClip());
  for (const bool flag : {false, true})
  {
    for (const int size : {0, 1, 2})
      keep(units->GetSelectionClip(size, flag, false));
    keep(units->GetPlayerClip(flag, false));
    keep(units->GetParalyzeClip(flag, false));
    keep(units->GetParalyzedClip(flag, false));
    keep(units->GetUnparalyzeClip(flag, false));
    keep(units->GetPetrifyClip(flag, false));
    keep(units->GetPetrifiedClip(flag, false));
    keep(units->GetUnpetrifyClip(flag, false));
    // One-slot units and a two-slot one, on either side.
    for (const CKelmoraID& unit : {kSoldier, kLeader, CKelmoraID("G000UU1051")})
    {
      keep(units->GetUnitClip(unit, flag, false));
      keep(units->GetSpellClip(unit, flag, false));
      std::vector<CSmackAnim*> parts;
      units->GetIndivClips(unit, flag, parts, false);
      // The two-slot unit also has one part in its individual clip.
      EXPECT_EQ(parts.size(), 1u);
      for (CSmackAnim* part : parts)
        keep(part);
    }
  }
  for (const auto& clip : opened)
    EXPECT_NE(clip, nullptr);
  // gtest evaluates the message only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.size() << " missing, the first: " << log.lines.front();
}
}

namespace
{
// A picture of w x h pixels whose pixel (x, y) is 1 + x + 10 y, with a hole
// on the diagonal (x = y).
class CGridPicture : public ITransImage
{
public:
  CGridPicture(int width, int height) : m_width(width), m_height(height) {}
  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override
  {
    // Without a clip the whole target is the area, which keeps a picture that hangs over the edge
    // from writing outside the buffer.
    const RECT whole{0, 0, target.pitch, target.height};
    const RECT& area = clip != nullptr ? *clip : whole;
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x)
      {
        const int tx = position.x + x, ty = position.y + y;
        // Right and bottom edges are exclusive. Pixels on the diagonal are skipped and not written
        // as 0, so whatever lies beneath them stays visible.
        if (x == y || tx < area.left || tx >= area.right || ty < area.top || ty >= area.bottom)
          continue;
        pixels[static_cast<size_t>(ty * target.pitch + tx)] = static_cast<uint8_t>(1 + x + 10 * y);
      }
  }
  // Left empty because the tests draw only into memory, through DrawToBits.
  void Draw(IDisplay*, POINT, const RECT*) override {}
  int GetWidth() override { return m_width; }
  int GetHeight() override { return m_height; }
  bool IsValid() override { return true; }

private:
  int m_width;
  int m_height;
};
}

// A line's picture larger than its line is drawn whole, smaller: each pixel
// is the picture's pixel under its centre, its holes stay holes, the clip
// holds; one that fits is drawn as it is, or as large as the box allows
// when it is to grow.
TEST(ShrunkPicture, ALargePictureIsDrawnWholeInItsBoxAndASmallOneAsItIs)
{
  // In the first case shown pixel (1, 0) has its centre at (3, 1) of the source, which holds 1 + 3
  // + 10 = 14. Shown pixel (0, 0) meets source (1, 1), a hole. When growing, the scale is the
  // smaller of 5 / 2 and 4 / 2, so 2 x 2 becomes 4 x 4.
  const struct
  {
    int width, height, boxWidth, boxHeight;
    int shownWidth, shownHeight;
    std::vector<std::string> rows;
    bool grow = false;
  } cases[] = {
      // 6 x 6 into 3 x 3: the pixels under the centres of each 2 x 2 block
      // (the second column and row of it), the diagonal's holes kept.
      {6, 6, 3, 3, 3, 3, {".14 16 .", "32 .36 .", "52 54 .."}},
      // 6 x 4 into a box 3 wide and tall: the width decides.
      {6, 4, 3, 12, 3, 2, {".14 16 .", "32 .36 .", "...."}},
      // 4 x 2 into a box 2 high: it fits and is drawn as it is.
      {4, 2, 8, 2, 4, 2, {".2 3 4 .", "11 .13 14 ."}},
      // Growing, 2 x 2 into a box 5 wide and 4 high: the height decides,
      // each pixel drawn twice across and down, the diagonal's holes kept.
      {2, 2, 5, 4, 4, 4, {"..2 2 ", "..2 2 ", "11 11 ..", "11 11 .."}, true},
  };
  for (const auto& c : cases)
  {
    // The picture made with new is handed over to the shrunk one; nothing here deletes it.
    CShrunkImg shrunk(new CGridPicture(c.width, c.height), c.boxWidth, c.boxHeight, c.grow);
    EXPECT_EQ(shrunk.GetWidth(), c.shownWidth) << c.width << "x" << c.height;
    EXPECT_EQ(shrunk.GetHeight(), c.shownHeight) << c.width << "x" << c.height;
    SCanvas canvas;
    canvas.Draw(shrunk, POINT{0, 0});
    // Only as many characters as the expected text has are compared, so the rest of each canvas
    // row is left open.
    for (std::size_t y = 0; y < c.rows.size(); ++y)
      EXPECT_EQ(canvas.Row(static_cast<int>(y)).substr(0, c.rows[y].size()), c.rows[y])
          << c.width << "x" << c.height << " row " << y;
  }
  // A clip keeps the shrunk picture inside it.
  CShrunkImg shrunk(new CGridPicture(6, 4), 3, 3);
  SCanvas canvas;
  // The 6 x 4 picture shrinks to 3 x 2 in this box, and the clip leaves the single pixel (1, 0),
  // which is the 14.
  const RECT clip{1, 0, 2, 1};
  canvas.Draw(shrunk, POINT{0, 0}, &clip);
  EXPECT_EQ(canvas.Row(0).substr(0, 6), ".14 ..");
  EXPECT_EQ(canvas.Row(1).substr(0, 3), "...");
}
