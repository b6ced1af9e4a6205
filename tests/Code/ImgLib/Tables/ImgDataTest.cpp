/*
 * Checks the image tables first as one set loaded through ImgData, then the unit table by itself.
 * ImgData keeps a single shared instance, and a load while it exists reads nothing, so the fixture
 * destroys it before each folder load and after each test. The damaged cases swap one table in an
 * otherwise complete folder, which ties the failure to that table. The unit table test bypasses
 * the shared instance and builds its own UnitImg from edited CSV text.
 */
#include "ImgLib/Tables/ImgData.h"
#include "Data/Enums/Enumerations.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/AmbientMusic.h"
#include "ImgLib/Tables/BagImg.h"
#include "ImgLib/Tables/BuildingImg.h"
#include "ImgLib/Tables/CapitalImg.h"
#include "ImgLib/Tables/DeadLeaderSnd.h"
#include "ImgLib/Tables/LandmarkImg.h"
#include "ImgLib/Tables/LiberationImg.h"
#include "ImgLib/Tables/NobleActionImg.h"
#include "ImgLib/Tables/RuinImg.h"
#include "ImgLib/Tables/SiteImg.h"
#include "ImgLib/Tables/SpellImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "ImgLib/Tables/TownImgTable.h"
#include "ImgLib/Tables/UnitImg.h"
#include "SampleGlobals.h"
#include "Tables/ImageTableFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
const CKelmoraID kSoldier("G000UU1011");
const CKelmoraID kLeader("G000UU1101");
const CKelmoraID kSpell("G000SS0001");
const CKelmoraID kBuilding("G000BB0001");
const CKelmoraID kLandmark("G000MM0001");

class ImgDataTest : public imglibtest::ImageTableFixture
{
protected:
  // The loaders check their ids against the game data, so that data has to be there before a table
  // is read.
  void SetUp() override { ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0); }
  void TearDown() override
  {
    ImgData::Destroy();
    // Other tests number the layers from the built table themselves.
    LIsoLayer::Reset();
  }

  // Without the Destroy, a load after a successful one would answer ok without looking at the
  // folder, and a damaged table would seem to pass.
  ImgLoadResult LoadFolder(const std::filesystem::path& folder)
  {
    ImgData::Destroy();
    return ImgData::Load(folder.string().c_str(), m_environment.Get());
  }
};

TEST_F(ImgDataTest, TheContentsTablesLoadWholeAndOnce)
{
  const ImgLoadResult result = LoadFolder(zvtest::RootDir() / "Imgdata");
  ASSERT_TRUE(result.ok) << result.message;
  const SmartPtr<ImgData> tables = ImgData::Get();
  ASSERT_TRUE(tables);
  CImgID name;
  EXPECT_STREQ(tables->GetUnits().GetFaceName(kSoldier), "FH011L00");
  // The facing becomes the last digit: GUNH1010 in the table with facing 3 gives GUNH1013.
  EXPECT_STREQ(tables->GetStacks().GetStoppedImage(name, kLeader, 3), "GUNH1013");
  EXPECT_STREQ(tables->GetCapitals().GetImage(name, LRaceCategory::L_UNDEAD), "GCAU0008");
  // The size shows in the tens digit, so size 5 gives GNCN0058.
  EXPECT_STREQ(tables->GetTowns().GetImage(name, 5), "GNCN0058");
  EXPECT_STREQ(tables->GetLandmarks().GetImage(name, kLandmark), "GLMN0018");
  EXPECT_STREQ(tables->GetBuildings().GetIconName(kBuilding), "BLD0001");
  EXPECT_STREQ(tables->GetSpells().GetIconName(kSpell), "SPL0001");
  EXPECT_EQ(tables->GetSites().GetCount(), 4);
  EXPECT_EQ(tables->GetBags().GetCount(), 3);
  EXPECT_EQ(tables->GetLiberations().GetCount(), 5);
  EXPECT_EQ(tables->GetMusic().GetAmbientCount(), 2);
  EXPECT_EQ(tables->GetMusic().GetOtherCount(), 2);
  EXPECT_STREQ(tables->GetNobleActions().GetImageName(name, LNobleActionCat::L_SPY), "NOBLE02");
  EXPECT_STREQ(tables->GetDeadLeaderSounds().GetMoveSound(LRaceCategory::L_DWARF), "DMOVD");
  // The layers hold a number after the load, which shows that it read the layer table as well.
  EXPECT_NE(LIsoLayer::STACKS.GetNumber(), 0);

  // A second load reads nothing, not even a folder without tables.
  EXPECT_TRUE(ImgData::Load((m_dir / "none").string().c_str(), m_environment.Get()).ok);
  // The pointers are compared, not the contents: the second load must keep the very same instance.
  EXPECT_EQ(ImgData::Get().Get(), tables.Get());
}

// Each table of the content, damaged, fails the whole load with its text; a
// text ending in "*" is the start of the message.
TEST_F(ImgDataTest, ADamagedTableFailsTheLoadWithItsText)
{
  struct SCase
  {
    const char* file;
    std::string csv, message;
  };
  // Columns are written as name:type:width. A row must follow this order, and two commas in a row
  // leave a field empty.
  const std::string unitHeader = "UNIT_ID:C:10,FACE:C:10,HIT:C:10,UNITMOVE:C:8,UNITFRAME:N:5,SPELL:C:8,"
                                 "SPELLFRAME:N:5,SPELLDIR:L:1,INDIVSPELL:C:8,INDIVFRAME:N:5,INDIVDIR:L:1\n";
  const std::string stackHeader =
      "UNIT_ID:C:10,STOPPED:C:8,SPEED:N:5,MOVING:C:8,ACKNO_SND:C:8,ACKMOV_SND:C:8,"
      "MOVE_SND:C:8,IDLE_SND:C:8,KILLED_SND:C:8\n";
  const std::string spellHeader =
      "SPELL_ID:C:10,ANIM:C:8,EFFECT:C:8,ACTION:N:5,ICON:C:10,LAYERTOP:L:1,SOUND:C:8,SND_EFFECT:C:8\n";
  // Several cases turn on one small detail. The face 'FH011L0' has seven characters where the good
  // 'FH011L00' has eight. 'SPELLICON1' fits its ten wide column and is still refused. 'VILLAGE1'
  // and 'village1' collide because case doesn't count. The irace table lacks the DEADLDRMOV column
  // altogether, and the IIsoLay table lists TREES but not BAGS. The display text of the missing
  // race is taken from the category, so the case doesn't depend on its wording.
  const SCase cases[] = {
      {"IIsoLay.dbf", "ID:C:20,NUM:N:5\nTREES,1\n", "LIsoLayer: Missing 'BAGS'*"},
      {"ICAPITAL.DBF", "LOOKUP:N:5,IMGID:C:8\n1,GCAH0008\n1,GCAH0008\n",
       "LRaceCategory: Error duplicate race, Table 'ICAPITAL.DBF'"},
      {"ITOWN.DBF", "SIZE:N:5,IMGID:C:8\n7,GNCN0018\n", "Town Size: Error size '7' out of range"},
      {"IFRACTOW.DBF", "RACE:N:5,OWNER:C:8,S_CAPITAL:C:8,S_VILLAGE:C:8\n1,GRFH0018,GRFH0028,GRFH0038\n",
       std::string("LRaceCategory: Error missing race '") + LRaceCategory::L_UNDEAD.GetText() +
           "' in table 'IFRACTOW.DBF'"},
      {"istack.dbf", stackHeader + "G000UU1011,GUNH1010,4,AUNH1010,,,,,\n",
       "StackImg: Leader 'G000UU1101' not listed"},
      {"iunit.dbf", unitHeader + "G000UU1011,FH011L0,,UM1011A,8,US1011A,8,T,UI1011A1,8,T\n",
       "UnitImg: Invalid face 'FH011L0'. Unit 'G000UU1011'. Table 'iunit.dbf'"},
      {"ILmark.dbf", "LMARK_ID:C:10,IMG_ID:C:8,GROUND:L:1\nG000MM0999,GLMN0018,F\n",
       "LandmarkImg: Invalid id 'G000MM0999'"},
      {"IBag.dbf", "IMG_ID:C:8\nGITN0018\nGITN0018\n",
       "BagImg: Duplicate record 'GITN0018'. Table 'IBag.dbf'"},
      {"ispell.dbf", spellHeader + "G000SS0001,SA0001,SE0001,6,SPELLICON1,T,,\n",
       "DB: Invalid value 'SPELLICON1' in field 'ICON'.*"},
      {"IBUILD.DBF", "BUILD_ID:C:10,ICON:C:8\nG000BB0001,BLD0001\n",
       "BuildingImg: building 'G000BB0002' not listed"},
      {"IMusic.dbf", "FILENAME:C:10,AMBIENT:L:1\nmap-1,T\n",
       "DB: Invalid value 'map-1' in field 'FILENAME'.*"},
      {"ISITE.DBF", "LOOKUP:N:5,IMGID:C:8\n9,GSTN0018\n",
       "DB: Error finding lookup '9'. field 'LOOKUP', table '*"},
      {"IRUIN.DBF", "IMGID1:C:8,IMGID2:C:8\nGRNN0018,GRNN0028\nGRNN0038,GRNN0028\n",
       "LRuinCategory: Error duplicate ruin, Table 'IRUIN.DBF'"},
      {"irace.dbf", "RACE:N:5,DEADLDRACK:C:8\n1,DACKH\n",
       "DB Error: Error reading field 'DEADLDRMOV' Table 'irace.dbf'"},
      {"ILib.DBF", "IMGID:C:10\nVILLAGE1\nvillage1\n",
       "LLiberationCategory: Error duplicate Liberation, Table 'ILib.DBF'"},
      {"IACTION.DBF", "LOOKUP:N:5,IMGID:C:8\n99,NOBLE01\n",
       "DB: Error finding lookup '99'. field 'LOOKUP', table '*"},
  };
  for (const SCase& c : cases)
  {
    SCOPED_TRACE(c.file);
    const ImgLoadResult result = LoadFolder(ContentWith(c.file, c.csv));
    EXPECT_FALSE(result.ok);
    // A failed load must not leave a half filled instance behind for others to pick up.
    EXPECT_FALSE(ImgData::Get());
    // The star is cut off and rfind from position 0 then tests for a prefix, which suits messages
    // whose end isn't spelled out here. The message must not be empty, since back() reads its last
    // character.
    if (c.message.back() == '*')
      EXPECT_EQ(result.message.rfind(c.message.substr(0, c.message.size() - 1), 0), 0u) << result.message;
    else
      EXPECT_EQ(result.message, c.message);
  }
  // After the failures the content still loads.
  EXPECT_TRUE(LoadFolder(zvtest::RootDir() / "Imgdata").ok);
}

TEST_F(ImgDataTest, UnitClipsTakeTheirSideLetters)
{
  // The lambda replaces this object when a table loads. If the constructor throws, the assignment
  // isn't reached and the previous object stays.
  std::unique_ptr<UnitImg> units;
  const auto load = [&](const char* folder, IDBenvironment* env)
  { units = std::make_unique<UnitImg>(folder, env); };
  ASSERT_EQ(Load("iunit.dbf", ContentTable("iunit"), load), "");
  // A unit of our own: frames that need more than 8 bits, a spell of one
  // side, an individual clip of two digits.
  std::string csv = ContentTable("iunit");
  const std::string row = "G000UU1011,FH011L00,HIT01011,CLIPNAM1,300,SPELLNM1,200,F,INDIVS23,7,T\n";
  // The replaced stretch runs from the id up to and including the newline, so the new row has to
  // bring its own newline.
  csv.replace(csv.find("G000UU1011"), csv.find('\n', csv.find("G000UU1011")) + 1 - csv.find("G000UU1011"),
              row);
  ASSERT_EQ(Load("iunit.dbf", csv, load), "");
  std::string out = "unchanged";
  struct SCase
  {
    void (UnitImg::*clip)(const CKelmoraID&, bool, std::string&) const;
    bool firstSide;
    const char* file;
  };
  // For the unit and spell clips the last character gives way to the side letter: CLIPNAM1 becomes
  // CLIPNAMA for the first side and CLIPNAMD for the other. The spell has F in SPELLDIR, so both
  // sides get the A clip. An individual clip keeps its last digit and changes the one before it:
  // INDIVS23 becomes INDIVSA3 or INDIVSD3.
  const SCase cases[] = {
      {&UnitImg::GetUnitClipName, true, "CLIPNAMA.SMK"},  {&UnitImg::GetUnitClipName, false, "CLIPNAMD.SMK"},
      {&UnitImg::GetSpellClipName, true, "SPELLNMA.SMK"}, {&UnitImg::GetSpellClipName, false, "SPELLNMA.SMK"},
      {&UnitImg::GetIndivClipName, true, "INDIVSA3.SMK"}, {&UnitImg::GetIndivClipName, false, "INDIVSD3.SMK"},
  };
  for (const SCase& c : cases)
  {
    (units.get()->*c.clip)(kSoldier, c.firstSide, out);
    EXPECT_EQ(out, c.file);
  }
  // Frames come back as signed 8 bit values: 300 - 256 = 44 here, and 200 - 256 = -56 for the
  // spell below.
  EXPECT_EQ(units->GetUnitFrame(kSoldier), 44);
  EXPECT_EQ(units->GetSpellFrame(kSoldier), -56);
  // With both flags true the hit sound comes back, with just the first the unit clip, and with
  // neither the spell clip, in each case as the table spells it, without side letter or extension.
  EXPECT_STREQ(units->GetBaseName(kSoldier, true, true), "HIT01011");
  EXPECT_STREQ(units->GetBaseName(kSoldier, true, false), "CLIPNAM1");
  EXPECT_STREQ(units->GetBaseName(kSoldier, false, false), "SPELLNM1");
  // An unknown unit leaves the file as it was and answers nothing.
  out = "unchanged";
  // The string still holds the marker, which proves that the call didn't write to it, not even to
  // clear it.
  units->GetUnitClipName(CKelmoraID("G000UU9999"), true, out);
  EXPECT_EQ(out, "unchanged");
  EXPECT_EQ(units->GetUnitFrame(CKelmoraID("G000UU9999")), -1);
  EXPECT_STREQ(units->GetFaceName(CKelmoraID("G000UU9999")), "");

  struct SBad
  {
    std::string row, message;
  };
  // These rows take the place of the soldier's row. The hit sound may be empty, as the later rows
  // show, but 'HIT1' is refused; the individual spell may not be empty and may not end in a letter
  // such as the B of 'UI1011AB'. In the last case the new row clashes with the row that G000UU1012
  // already has, and that is reported before the missing soldier.
  const SBad bad[] = {
      {"G000UU1011,FH011L00,HIT1,UM1011A,8,US1011A,8,T,UI1011A1,8,T\n",
       "UnitImg: Invalid hit sound 'HIT1'. Unit 'G000UU1011'. Table 'iunit.dbf'"},
      {"G000UU1011,FH011L00,,UM1011A,8,US1011A,8,T,UI1011AB,8,T\n",
       "UnitImg: Invalid indiv spell 'UI1011AB'. Unit 'G000UU1011'. Table 'iunit.dbf'"},
      {"G000UU1011,FH011L00,,UM1011A,8,US1011A,8,T,,8,T\n",
       "UnitImg: Invalid indiv spell ''. Unit 'G000UU1011'. Table 'iunit.dbf'"},
      {"G000UU9999,FH011L00,,UM1011A,8,US1011A,8,T,UI1011A1,8,T\n",
       "UnitImg: Invalid unit 'G000UU9999'. Table 'iunit.dbf'"},
      {"G000UU1012,FH011L00,,UM1011A,8,US1011A,8,T,UI1011A1,8,T\n",
       "UnitImg: Duplicate unit 'G000UU1012'. Table 'iunit.dbf'"},
  };
  for (const SBad& b : bad)
  {
    std::string damaged = ContentTable("iunit");
    const size_t at = damaged.find("G000UU1011");
    damaged.replace(at, damaged.find('\n', at) + 1 - at, b.row);
    EXPECT_EQ(Load("iunit.dbf", damaged, load), b.message);
  }
  // Every unit type of the game data needs its row.
  std::string missing = ContentTable("iunit");
  const size_t at = missing.find("G000UU1011");
  missing.erase(at, missing.find('\n', at) + 1 - at);
  EXPECT_EQ(Load("iunit.dbf", missing, load), "UnitImg: Missing unit 'G000UU1011'. Table 'iunit.dbf'");
}
}
