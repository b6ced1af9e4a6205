/*
 * Tests the image tables one class at a time, building each from generated or hand written CSV and
 * asking its getters for names. A load lambda per table constructs the object in a folder made by
 * the fixture, so a constructor error comes back as text to compare and a good load leaves the
 * object ready for the lookups. What a lookup answers for an unknown id differs between getters,
 * either null, an empty string, -1 or a default layer, and the tests pin down which. The music
 * test also depends on the random seed and on alternation state outside the object.
 */
#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/AmbientMusic.h"
#include "ImgLib/Tables/BuildingImg.h"
#include "ImgLib/Tables/LandmarkImg.h"
#include "ImgLib/Tables/NobleActionImg.h"
#include "ImgLib/Tables/RuinImg.h"
#include "ImgLib/Tables/SiteImg.h"
#include "ImgLib/Tables/SpellImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "SampleGlobals.h"
#include "Tables/ImageTableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
const CKelmoraID kLeader("G000UU1101");
const CKelmoraID kSoldier("G000UU1011");

class ObjectTablesTest : public imglibtest::ImageTableFixture
{
protected:
  void SetUp() override { ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0); }
  // The alternation state is static and outlives the music object, so it is reset to keep one test
  // from steering the next.
  void TearDown() override { AmbientMusic::ResetAlternation(); }

  // The generated table with the row of `id` replaced by `row` ("" drops it).
  static std::string WithRow(const std::string& table, const std::string& id, const std::string& row)
  {
    std::string csv = ContentTable(table);
    const size_t at = csv.find(id);
    csv.replace(at, csv.find('\n', at) + 1 - at, row);
    return csv;
  }
};

TEST_F(ObjectTablesTest, StackPicturesFollowTheFacingTheRaceAndTheWater)
{
  std::unique_ptr<StackImg> stacks;
  const auto load = [&](const char* folder, IDBenvironment* env)
  { stacks = std::make_unique<StackImg>(folder, env); };
  ASSERT_EQ(Load("istack.dbf", ContentTable("istack"), load), "");
  CImgID name;
  struct SCase
  {
    std::string got, want;
  };
  // Each result is copied into a string before the next call reuses the buffer. The facing sets
  // the last digit, and 8 is still accepted while 9 gives "". The soldier has no row and gives ""
  // too. Boats carry a race letter, N for no race and D for the dwarf. A race stack starts with G,
  // or with A when the last flag is true. With no race the leader's own stopped picture comes
  // back, GUNH1012, whatever that flag says.
  const SCase cases[] = {
      {stacks->GetStoppedImage(name, kLeader, 0), "GUNH1010"},
      {stacks->GetStoppedImage(name, kLeader, 8), "GUNH1018"},
      {stacks->GetStoppedImage(name, kLeader, 9), ""},
      {stacks->GetStoppedImage(name, kSoldier, 1), ""},
      {stacks->GetMovingImage(name, kLeader, 5), "AUNH1015"},
      {StackImg::GetBoatImage(name, nullptr, 3), "AUNN9993"},
      {StackImg::GetBoatImage(name, &LRaceCategory::L_DWARF, 1), "AUND9991"},
      {stacks->GetRaceStackImage(name, &LRaceCategory::L_UNDEAD, kLeader, 2, false), "GUNU8882"},
      {stacks->GetRaceStackImage(name, &LRaceCategory::L_HERETIC, kLeader, 2, true), "AUNE8882"},
      {stacks->GetRaceStackImage(name, nullptr, kLeader, 2, true), "GUNH1012"},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(c.got, c.want);

  std::set<std::string> acks, idles;
  // Two sounds are picked from at random, and 200 draws make it all but certain that both turn up.
  for (int i = 0; i < 200; ++i)
  {
    acks.insert(stacks->GetAckNoSound(kLeader));
    idles.insert(stacks->GetIdleSound(kLeader));
  }
  EXPECT_EQ(acks, (std::set<std::string>{"LACKH", "LACKH2"}));
  EXPECT_EQ(idles, (std::set<std::string>{"LIDLH", "LID2H"}));
  EXPECT_STREQ(stacks->GetMoveSound(kLeader), "LMOVH");
  EXPECT_STREQ(stacks->GetKilledSound(kLeader), "LKILH");
  // A unit without a row gives null for the move sound but an empty string for this other one
  // below, so callers have to test for each in its own way.
  EXPECT_EQ(stacks->GetMoveSound(kSoldier), nullptr);
  EXPECT_EQ(stacks->GetAckNoSound(kSoldier), "");

  // A soldier may have a row; a leader must.
  const std::string soldierRow = "G000UU1011,GUNH1010,4,AUNH1010,,,,,\n";
  EXPECT_EQ(Load("istack.dbf", ContentTable("istack") + soldierRow, load), "");
  struct SBad
  {
    std::string csv, message;
  };
  // The three cases are a leader whose row is dropped, a row for a unit that the game data doesn't
  // know, and a second row for a leader already listed.
  const SBad bad[] = {
      {WithRow("istack", "G000UU1101", ""), "StackImg: Leader 'G000UU1101' not listed"},
      {ContentTable("istack") + "G000UU9999,GUNH1010,4,AUNH1010,,,,,\n",
       "StackImg: Unknown leader 'G000UU9999'. Table 'istack.dbf'"},
      {ContentTable("istack") + "G000UU1101,GUNH1010,4,AUNH1010,,,,,\n",
       "StackImg: Duplicate leader 'G000UU1101'. Table 'istack.dbf'"},
  };
  for (const SBad& b : bad)
    EXPECT_EQ(Load("istack.dbf", b.csv, load), b.message);
  // The start of the message is enough here. The hyphen makes 'ack-1' an invalid name, and the
  // picture below differs from the good GUNH1010 just in its last digit.
  const std::string sound =
      Load("istack.dbf", WithRow("istack", "G000UU1101", "G000UU1101,GUNH1010,4,AUNH1010,ack-1,,,,\n"), load);
  EXPECT_EQ(sound.rfind("DB: Invalid value 'ack-1' in field 'ACKNO_SND'.", 0), 0u) << sound;
  const std::string picture =
      Load("istack.dbf", WithRow("istack", "G000UU1101", "G000UU1101,GUNH1019,4,AUNH1010,,,,,\n"), load);
  EXPECT_EQ(picture.rfind("DB: Invalid value 'GUNH1019' in field 'STOPPED'.", 0), 0u) << picture;
}

TEST_F(ObjectTablesTest, SpellsAnswerTheirNamesAndLayer)
{
  std::unique_ptr<SpellImg> spells;
  const auto load = [&](const char* folder, IDBenvironment* env)
  { spells = std::make_unique<SpellImg>(folder, env); };
  // The row is in lower case to show that names come back in upper case. It has a negative frame,
  // F for the top layer and an empty last column.
  ASSERT_EQ(Load("ispell.dbf", WithRow("ispell", "G000SS0001", "G000SS0001,anim1,effect1,-7,icon1,F,snd1,\n"),
                 load),
            "");
  const CKelmoraID spell("G000SS0001"), other("G000SS0002"), unknown("G000SS0999");
  EXPECT_STREQ(spells->GetAnimName(spell), "ANIM1");
  EXPECT_STREQ(spells->GetEffectName(spell), "EFFECT1");
  EXPECT_STREQ(spells->GetIconName(spell), "ICON1");
  EXPECT_EQ(spells->GetTriggerFrame(spell), -7);
  // Addresses are compared because the layers are shared objects and the getter must return the
  // very one. F in LAYERTOP selects the ground layer; an unknown spell falls back to the top
  // layer.
  EXPECT_EQ(&spells->GetLayer(spell), &LIsoLayer::SPELLS_GROUND);
  EXPECT_EQ(&spells->GetLayer(other), &LIsoLayer::SPELLS_TOP);
  EXPECT_EQ(&spells->GetLayer(unknown), &LIsoLayer::SPELLS_TOP);
  EXPECT_STREQ(spells->GetSoundName(spell), "SND1");
  // An empty column of a known spell gives "", while the sound of an unknown spell is null.
  EXPECT_STREQ(spells->GetEffectSoundName(spell), "");
  EXPECT_EQ(spells->GetSoundName(unknown), nullptr);
  EXPECT_EQ(spells->GetTriggerFrame(unknown), -1);
  EXPECT_STREQ(spells->GetAnimName(unknown), "");

  struct SBad
  {
    std::string csv, message;
  };
  // A spell of the game data without a row, a row without such a spell, and a second row for the
  // same spell each stop the load.
  const SBad bad[] = {
      {WithRow("ispell", "G000SS0002", ""), "SpellImg: Spell 'G000SS0002' not listed"},
      {ContentTable("ispell") + "G000SS0999,SA,SE,1,SPL,T,,\n",
       "SpellImg: Unknown spell 'G000SS0999'. Table 'ispell.dbf'"},
      {ContentTable("ispell") + "G000SS0001,SA,SE,1,SPL,T,,\n",
       "SpellImg: Duplicate spell 'G000SS0001'. Table 'ispell.dbf'"},
  };
  for (const SBad& b : bad)
    EXPECT_EQ(Load("ispell.dbf", b.csv, load), b.message);
}

TEST_F(ObjectTablesTest, BuildingsAndLandmarks)
{
  std::unique_ptr<BuildingImg> buildings;
  const auto loadBuildings = [&](const char* folder, IDBenvironment* env)
  { buildings = std::make_unique<BuildingImg>(folder, env); };
  ASSERT_EQ(Load("IBUILD.DBF", WithRow("IBUILD", "G000BB0001", "G000BB0001,hbld01\n"), loadBuildings), "");
  EXPECT_STREQ(buildings->GetIconName(CKelmoraID("G000BB0001")), "HBLD01");
  // An unknown building gives null, unlike an unlisted landmark further down, which gives an empty
  // name and counts as not ground.
  EXPECT_EQ(buildings->GetIconName(CKelmoraID("G000BB0999")), nullptr);
  EXPECT_EQ(Load("IBUILD.DBF", ContentTable("IBUILD") + "G000BB0999,X\n", loadBuildings),
            "BuildingImg: Unknown building 'G000BB0999'. Table 'IBUILD.DBF'");
  EXPECT_EQ(Load("IBUILD.DBF", ContentTable("IBUILD") + "G000BB0001,X\n", loadBuildings),
            "BuildingImg: Duplicate building 'G000BB0001'. Table 'IBUILD.DBF'");

  std::unique_ptr<LandmarkImg> landmarks;
  const auto loadLandmarks = [&](const char* folder, IDBenvironment* env)
  { landmarks = std::make_unique<LandmarkImg>(folder, env); };
  // The landmark table is written by hand, so the test itself decides which ids are listed and
  // what their ground flag is.
  const std::string header = "LMARK_ID:C:10,IMG_ID:C:8,GROUND:L:1\n";
  ASSERT_EQ(Load("ILmark.dbf", header + "G000MM0001,glmn0018,T\nG000MM0002,GLMN0028,F\n", loadLandmarks), "");
  CImgID name;
  EXPECT_STREQ(landmarks->GetImage(name, CKelmoraID("G000MM0001")), "GLMN0018");
  EXPECT_TRUE(landmarks->IsGround(CKelmoraID("G000MM0001")));
  EXPECT_FALSE(landmarks->IsGround(CKelmoraID("G000MM0002")));
  EXPECT_FALSE(landmarks->IsGround(CKelmoraID("G000MM0003")));
  EXPECT_STREQ(landmarks->GetImage(name, CKelmoraID("G000MM0003")), "");
  EXPECT_EQ(Load("ILmark.dbf", header + "G000MM0001,GLMN0018,T\nG000MM0001,GLMN0028,F\n", loadLandmarks),
            "LandmarkImg: Duplicate id 'G000MM0001'");
}

TEST_F(ObjectTablesTest, SitesRuinsAndNobleActionsKeepTheirOrder)
{
  std::unique_ptr<RuinImg> ruins;
  const auto loadRuins = [&](const char* folder, IDBenvironment* env)
  { ruins = std::make_unique<RuinImg>(folder, env); };
  const std::string ruinHeader = "IMGID1:C:8,IMGID2:C:8\n";
  // The second row is the first one swapped, and it loads: a name may stand once in each column.
  // The two failing tables below repeat a name within one column, first the second column and then
  // the first.
  ASSERT_EQ(Load("IRUIN.DBF", ruinHeader + "GRNN0018,GRNN0028\nGRNN0028,GRNN0018\n", loadRuins), "");
  ASSERT_EQ(ruins->GetCount(), 2);
  EXPECT_STREQ(ruins->GetEntry(1)->first.c_str(), "GRNN0028");
  // An index equal to the count gives null and doesn't read past the end.
  EXPECT_EQ(ruins->GetEntry(2), nullptr);
  EXPECT_EQ(Load("IRUIN.DBF", ruinHeader + "GRNN0018,GRNN0028\nGRNN0038,GRNN0028\n", loadRuins),
            "LRuinCategory: Error duplicate ruin, Table 'IRUIN.DBF'");
  EXPECT_EQ(Load("IRUIN.DBF", ruinHeader + "GRNN0018,GRNN0028\nGRNN0018,GRNN0038\n", loadRuins),
            "LRuinCategory: Error duplicate ruin, Table 'IRUIN.DBF'");

  std::unique_ptr<SiteImg> sites;
  const auto loadSites = [&](const char* folder, IDBenvironment* env)
  { sites = std::make_unique<SiteImg>(folder, env); };
  const std::string siteHeader = "LOOKUP:N:5,IMGID:C:8\n";
  // Lookup 3 comes before 1 on purpose: entry 0 must be the mercenaries, so the entries follow the
  // rows and aren't sorted by lookup.
  ASSERT_EQ(Load("ISITE.DBF", siteHeader + "3,GSTN0038\n1,gstn0018\n", loadSites), "");
  ASSERT_EQ(sites->GetCount(), 2);
  EXPECT_EQ(sites->GetEntry(0)->first, LSiteCategory::L_MERCENARIES);
  EXPECT_STREQ(sites->GetEntry(1)->second.c_str(), "GSTN0018");
  EXPECT_EQ(Load("ISITE.DBF", siteHeader + "1,GSTN0018\n1,GSTN0028\n", loadSites),
            "LSiteCategory: Error duplicate site, Table 'ISITE.DBF'");

  std::unique_ptr<NobleActionImg> actions;
  const auto loadActions = [&](const char* folder, IDBenvironment* env)
  { actions = std::make_unique<NobleActionImg>(folder, env); };
  // Unlike sites, a repeated lookup is no error here, and the later row wins: 2 answers SECOND. An
  // action without a row gives an empty name.
  ASSERT_EQ(Load("IACTION.DBF", "LOOKUP:N:5,IMGID:C:10\n2,first\n2,second\n", loadActions), "");
  CImgID name;
  EXPECT_STREQ(actions->GetImageName(name, LNobleActionCat::L_SPY), "SECOND");
  EXPECT_STREQ(actions->GetImageName(name, LNobleActionCat::L_DUEL), "");
  // Nine letters fit the ten wide column, so the loader refuses the name and not the table
  // builder.
  const std::string longName = Load("IACTION.DBF", "LOOKUP:N:5,IMGID:C:10\n2,NINELETTR\n", loadActions);
  EXPECT_EQ(longName.rfind("DB: Invalid value 'NINELETTR' in field 'IMGID'.", 0), 0u) << longName;
}

// The map's music alternates between its two lists and never repeats a
// track of a list with two or more.
TEST_F(ObjectTablesTest, MapMusicAlternatesBetweenItsLists)
{
  std::unique_ptr<AmbientMusic> music;
  const auto load = [&](const char* folder, IDBenvironment* env)
  { music = std::make_unique<AmbientMusic>(folder, env); };
  const std::string header = "FILENAME:C:10,AMBIENT:L:1\n";
  struct SCase
  {
    const char* name;
    std::string rows;
    // The lists each call may pick from, in turn from the first call that
    // picks an ambient track; empty: every call from `other`.
    std::set<std::string> ambient, other;
  };
  // The cases cover both lists filled, then each list empty in turn. The single ambient track of
  // the first case has to repeat, which the check for lists of two or more allows for.
  const SCase cases[] = {
      {"one ambient, two others", "A,T\nB,F\nC,F\n", {"A"}, {"B", "C"}},
      {"no ambient tracks", "B,F\nC,F\nD,F\n", {}, {"B", "C", "D"}},
      {"only ambient tracks", "A,T\nE,T\n", {"A", "E"}, {}},
  };
  for (const SCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Load("IMusic.dbf", header + c.rows, load), "");
    for (unsigned seed : {1u, 2u, 3u})
    {
      // A fixed seed makes a failing run repeatable. The alternation is reset as well, or the
      // start would depend on where the last run stopped.
      SeedRandomCrt(seed);
      AmbientMusic::ResetAlternation();
      std::vector<std::string> picks;
      for (int i = 0; i < 40; ++i)
      {
        const char* track = music->GetNextTrack();
        ASSERT_NE(track, nullptr);
        picks.emplace_back(track);
      }
      for (size_t i = 1; i < picks.size(); ++i)
      {
        // The turn is judged from neighbouring picks, and just when both lists have tracks, since
        // with one list empty there is nothing to change to.
        const bool wasAmbient = c.ambient.count(picks[i - 1]) != 0;
        if (!c.ambient.empty() && !c.other.empty())
        {
          EXPECT_NE(wasAmbient, c.ambient.count(picks[i]) != 0) << i;
        }
        // A pick that isn't ambient is held against the other list, so a track found in neither
        // list fails the count below.
        const std::set<std::string>& list = c.ambient.count(picks[i]) != 0 ? c.ambient : c.other;
        EXPECT_EQ(list.count(picks[i]), 1u) << picks[i];
        // The previous pick of the same list is never repeated.
        for (size_t j = i; j-- > 0;)
          if (list.count(picks[j]) != 0)
          {
            // The loop walks back from the pick before this one to the nearest pick of the same
            // list and stops there. In A, B, A, C the C is compared with B, and the A between them
            // is passed over.
            if (list.size() >= 2)
            {
              EXPECT_NE(picks[j], picks[i]) << i;
            }
            break;
          }
      }
    }
  }
  // A table with no rows loads without error and has nothing to play. The second call shows that
  // the answer stays null on the next turn too.
  ASSERT_EQ(Load("IMusic.dbf", header, load), "");
  EXPECT_EQ(music->GetNextTrack(), nullptr);
  EXPECT_EQ(music->GetNextTrack(), nullptr);
}
}
