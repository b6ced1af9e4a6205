/*
 * Checks how six small picture and sound tables load and answer look-ups. Each test binds a lambda
 * that builds its table object in a local smart pointer, and passes it to the fixture's Load with
 * a table written as text; Load answers an empty string on success and otherwise the error
 * message. The look-ups read the object the lambda left behind, so they stand before the next Load
 * with the same lambda. The tests keyed by race load the sample globals first.
 */
#include "Data/Enums/Enumerations.h"
#include "ImgLib/Tables/BagImg.h"
#include "ImgLib/Tables/CapitalImg.h"
#include "ImgLib/Tables/DeadLeaderSnd.h"
#include "ImgLib/Tables/LiberationImg.h"
#include "ImgLib/Tables/RaceFortImg.h"
#include "ImgLib/Tables/TownImgTable.h"
#include "SampleGlobals.h"
#include "Tables/ImageTableFixture.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using SmallTablesTest = imglibtest::ImageTableFixture;

TEST_F(SmallTablesTest, BagPicturesAreSortedCheckedAndUnique)
{
  std::unique_ptr<BagImg> bags;
  const auto load = [&](const char* folder, IDBenvironment* env)
  { bags = std::make_unique<BagImg>(folder, env); };
  const std::string header = "IMG_ID:C:10\n";
  // The rows come as 38, 18, 28 with one in lower case, so finding GITN0018 at index 0 and
  // GITN0038 at index 2 shows both the sorting and the change to upper case.
  ASSERT_EQ(Load("IBag.dbf", header + "GITN0038\ngitn0018\nGITN0028\n", load), "");
  ASSERT_EQ(bags->GetCount(), 3);
  EXPECT_STREQ(bags->GetName(0), "GITN0018");
  EXPECT_STREQ(bags->GetName(2), "GITN0038");
  // With three pictures, 3 is the first index past the end and -1 the last one before the start;
  // both must give null.
  EXPECT_EQ(bags->GetName(3), nullptr);
  EXPECT_EQ(bags->GetName(-1), nullptr);
  // The default name comes from a static call made without the bags object, though GITN0028 is
  // also one of the rows.
  CImgID field;
  EXPECT_STREQ(BagImg::GetDefaultName(field), "GITN0028");

  // The rows differ only in case, so twins are found after the change to upper case, and the
  // message shows the upper-case name.
  EXPECT_EQ(Load("IBag.dbf", header + "GITN0018\ngitn0018\n", load),
            "BagImg: Duplicate record 'GITN0018'. Table 'IBag.dbf'");
  // rfind with position 0 can match only at the very start, so this compares the beginning of the
  // message and leaves the rest open.
  const std::string invalid = Load("IBag.dbf", header + "GITN0019\n", load);
  EXPECT_EQ(invalid.rfind("DB: Invalid value 'GITN0019' in field 'IMG_ID'.", 0), 0u) << invalid;
}

TEST_F(SmallTablesTest, LiberationPicturesKeepTheirOrderAndRefuseTwins)
{
  std::unique_ptr<LiberationImg> pictures;
  const auto load = [&](const char* folder, IDBenvironment* env)
  { pictures = std::make_unique<LiberationImg>(folder, env); };
  const std::string header = "IMGID:C:20\n";
  // Here the order of the rows is kept: VILLAGE2 stays in front of VILLAGE1, which a sorted table
  // would swap. The second name loses everything after its eighth character.
  ASSERT_EQ(Load("ILib.DBF", header + "village2\nVILLAGE1longer\n", load), "");
  ASSERT_EQ(pictures->GetCount(), 2);
  EXPECT_STREQ(pictures->GetName(0), "VILLAGE2");
  EXPECT_STREQ(pictures->GetName(1), "VILLAGE1");
  // A name is found cut to 8 characters and in any case; an unknown one
  // gives the first picture's index.
  EXPECT_EQ(pictures->IndexOf("village1XYZ"), 1);
  EXPECT_EQ(pictures->IndexOf("Village2"), 0);
  EXPECT_EQ(pictures->IndexOf("NOSUCH"), 0);
  EXPECT_EQ(pictures->IndexOf(nullptr), 0);
  // The names part only at the ninth character and in case, so they become twins once they are cut
  // to 8 and put in upper case.
  EXPECT_EQ(Load("ILib.DBF", header + "VILLAGE1A\nvillage1b\n", load),
            "LLiberationCategory: Error duplicate Liberation, Table 'ILib.DBF'");
}

TEST_F(SmallTablesTest, DeadLeaderSoundsByRace)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  std::unique_ptr<DeadLeaderSnd> sounds;
  const auto load = [&](const char* folder, IDBenvironment* env)
  { sounds = std::make_unique<DeadLeaderSnd>(folder, env); };
  const std::string human = std::to_string(LRaceCategory::L_HUMAN.GetId());
  // Two records share the human race. The first one wins and the second is no error, so "other"
  // must not appear in any answer below.
  ASSERT_EQ(Load("irace.dbf",
                 "RACE:N:11,DEADLDRACK:C:10,DEADLDRMOV:C:10,DEADLDRIDL:C:10,DEADLDRATT:C:10\n" + human +
                     ",ghack,ghmove,ghid,ghatt\n" + human + ",other,other,other,other\n",
                 load),
            "");
  // The answer may differ from call to call, so the names of 200 calls are gathered in sets. If
  // both variants were equally likely, the chance of missing one would be about 2 in 2^200.
  std::set<std::string> acks, idles;
  for (int i = 0; i < 200; ++i)
  {
    acks.insert(sounds->GetAckSound(LRaceCategory::L_HUMAN));
    idles.insert(sounds->GetIdleSound(LRaceCategory::L_HUMAN));
  }
  // The second variant is formed differently for the two sounds: GHACK gets a 2 added, while GHID
  // has its last letter replaced and becomes GHI2.
  EXPECT_EQ(acks, (std::set<std::string>{"GHACK", "GHACK2"}));
  EXPECT_EQ(idles, (std::set<std::string>{"GHID", "GHI2"}));
  EXPECT_STREQ(sounds->GetMoveSound(LRaceCategory::L_HUMAN), "GHMOVE");
  EXPECT_STREQ(sounds->GetAttackSound(LRaceCategory::L_HUMAN), "GHATT");
  // A race without a record has no sounds.
  for (int i = 0; i < 20; ++i)
  {
    // Repeated because the choice of variant can change: a missing name must stay empty each time
    // and not turn into "2".
    EXPECT_EQ(sounds->GetAckSound(LRaceCategory::L_UNDEAD), "");
    EXPECT_EQ(sounds->GetIdleSound(LRaceCategory::L_UNDEAD), "");
  }
  EXPECT_STREQ(sounds->GetMoveSound(LRaceCategory::L_UNDEAD), "");
}

// The four races by identifier, as the race tables key them.
std::string RaceRows(const std::string& rest, const std::set<const LRaceCategory*>& left = {})
{
  // Each row is the identifier, a comma and the same rest, so rest must hold the values of all
  // columns after the key. Races in left are skipped, compared by address.
  std::string rows;
  for (const LRaceCategory* race : {&LRaceCategory::L_HUMAN, &LRaceCategory::L_DWARF,
                                    &LRaceCategory::L_HERETIC, &LRaceCategory::L_UNDEAD})
    if (left.count(race) == 0)
      rows += std::to_string(race->GetId()) + "," + rest + "\n";
  return rows;
}

TEST_F(SmallTablesTest, CitiesHaveTheirPicturesForEveryRaceAndSize)
{
  ASSERT_EQ(zvtest::LoadSampleGlobals().code, 0);
  std::unique_ptr<CapitalImg> capitals;
  const auto loadCapitals = [&](const char* folder, IDBenvironment* env)
  { capitals = std::make_unique<CapitalImg>(folder, env); };
  const std::string capitalHeader = "LOOKUP:N:11,IMGID:C:10\n";
  // All four races may share one picture; only the race has to be unique.
  ASSERT_EQ(Load("ICAPITAL.DBF", capitalHeader + RaceRows("gcah0008"), loadCapitals), "");
  CImgID name;
  EXPECT_STREQ(capitals->GetImage(name, LRaceCategory::L_DWARF), "GCAH0008");
  // One race left out makes the whole load fail, so a loaded table has a picture for each of the
  // four.
  EXPECT_EQ(
      Load("ICAPITAL.DBF", capitalHeader + RaceRows("GCAH0008", {&LRaceCategory::L_UNDEAD}), loadCapitals),
      std::string("LRaceCategory: Error missing race '") + LRaceCategory::L_UNDEAD.GetText() +
          "' in table 'ICAPITAL.DBF'");
  // All four races are present and human comes twice, so only the repeat can be at fault.
  EXPECT_EQ(Load("ICAPITAL.DBF",
                 capitalHeader + RaceRows("GCAH0008") + std::to_string(LRaceCategory::L_HUMAN.GetId()) +
                     ",GCAH0008\n",
                 loadCapitals),
            "LRaceCategory: Error duplicate race, Table 'ICAPITAL.DBF'");
  const std::string lookup = Load("ICAPITAL.DBF", capitalHeader + "999,GCAH0008\n", loadCapitals);
  EXPECT_EQ(lookup.rfind("DB: Error finding lookup '999'. field 'LOOKUP', table '", 0), 0u) << lookup;

  std::unique_ptr<RaceFortImg> marks;
  const auto loadMarks = [&](const char* folder, IDBenvironment* env)
  { marks = std::make_unique<RaceFortImg>(folder, env); };
  // The rest carries three values, which fill OWNER, S_CAPITAL and S_VILLAGE in that order; the
  // three getters below must each read their own column.
  ASSERT_EQ(
      Load("IFRACTOW.DBF",
           "RACE:N:11,OWNER:C:10,S_CAPITAL:C:10,S_VILLAGE:C:10\n" + RaceRows("GRFH0018,GRFH0028,GRFH0038"),
           loadMarks),
      "");
  EXPECT_STREQ(marks->GetOwnerImage(name, LRaceCategory::L_HUMAN), "GRFH0018");
  EXPECT_STREQ(marks->GetCapitalStackImage(name, LRaceCategory::L_HUMAN), "GRFH0028");
  EXPECT_STREQ(marks->GetVillageStackImage(name, LRaceCategory::L_HUMAN), "GRFH0038");
  // This name is in none of the rows: it comes from a static call that takes no race.
  EXPECT_STREQ(RaceFortImg::GetNoOwnerImage(name), "GRFN0008");

  std::unique_ptr<TownImgTable> towns;
  const auto loadTowns = [&](const char* folder, IDBenvironment* env)
  { towns = std::make_unique<TownImgTable>(folder, env); };
  const std::string townHeader = "SIZE:N:5,IMGID:C:10\n";
  ASSERT_EQ(Load("ITOWN.DBF", townHeader + "1,GNCN0018\n2,GNCN0028\n3,GNCN0038\n4,GNCN0048\n5,GNCN0058\n",
                 loadTowns),
            "");
  EXPECT_STREQ(towns->GetImage(name, 4), "GNCN0048");
  // A look-up outside the sizes 1 to 5 gives an empty name, whereas a row with such a size makes
  // the load fail.
  EXPECT_STREQ(towns->GetImage(name, 6), "");
  struct SCase
  {
    std::string rows, message;
  };
  // 0 and 6 lie just outside the range. The last three cases also lack sizes, yet the fault of the
  // row is what gets reported, so the rows are checked before the table is tested for gaps.
  const SCase cases[] = {
      {"1,GNCN0018\n2,GNCN0028\n3,GNCN0038\n5,GNCN0058\n", "TownImgTable: Size 4 is not in the table"},
      {"0,GNCN0018\n", "Town Size: Error size '0' out of range"},
      {"6,GNCN0018\n", "Town Size: Error size '6' out of range"},
      {"1,GNCN0018\n1,GNCN0028\n", "Town Size: Error duplicate size, Table 'ITOWN.DBF'"},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(Load("ITOWN.DBF", townHeader + c.rows, loadTowns), c.message);
}
}
