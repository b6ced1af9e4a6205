/*
 * Checks how a list of unit ids hands out new ids, how it is written and read as fields, and how
 * it is found through the scenario map. Lists are built directly on an id, and the fields expected
 * from writing serve again as the input for reading.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Units/CKelUnitList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using zvtest::Fields;
using zvtest::IdText;
using zvtest::ScenarioId;

class UnitList : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(zvtest::LoadProcessGlobalData()); }

  static CKelmoraID ListId() { return ScenarioId(1, "UT", 0); }
  static CKelmoraID Unit(int number) { return ScenarioId(1, "UN", number); }
};

TEST_F(UnitList, NewIdentifiersFollowTheLargestListed)
{
  const CKelmoraID id = ListId();
  CKelUnitList list(&id);
  EXPECT_EQ(list.MakeNewUnitId(), Unit(1));
  EXPECT_TRUE(list.Add(nullptr, Unit(7)));
  EXPECT_TRUE(list.Add(nullptr, Unit(3)));
  EXPECT_FALSE(list.Add(nullptr, Unit(3)));
  EXPECT_EQ(list.MakeNewUnitId(), Unit(8));
  EXPECT_TRUE(list.Remove(Unit(7)));
  EXPECT_FALSE(list.Remove(Unit(7)));
  // The next number comes from the ids listed now, not from a counter: with 7 gone the largest is
  // 3, so 4 follows.
  EXPECT_EQ(list.MakeNewUnitId(), Unit(4));
  // The number has four hex digits in an id, so nothing can follow FFFF and the result is an
  // invalid id.
  EXPECT_TRUE(list.Add(nullptr, Unit(0xFFFF)));
  EXPECT_FALSE(list.MakeNewUnitId().IsValid());
}

TEST_F(UnitList, StreamsInAscendingOrderAndRefusesADuplicate)
{
  const CKelmoraID id = ListId();
  CKelUnitList list(&id);
  for (int number : {9, 2, 5})
  {
    list.Add(nullptr, Unit(number));
  }
  const Fields expected = {{IdText(id), "3"},
                           {"UNIT_ID", IdText(Unit(2))},
                           {"UNIT_ID", IdText(Unit(5))},
                           {"UNIT_ID", IdText(Unit(9))}};
  EXPECT_EQ(zvtest::WriteFields(&list), expected);

  CKelUnitList read(&id);
  // Unit 40 shows that reading replaces the old contents instead of adding to them.
  read.Add(nullptr, Unit(40));
  ASSERT_EQ(zvtest::ReadFields(&read, expected), "");
  EXPECT_EQ(read.Size(), 3u);
  EXPECT_EQ(read.Find(Unit(40)), read.End());
  EXPECT_EQ(*read.Begin(), Unit(2));

  const std::string error =
      zvtest::ReadFields(&read, zvtest::WithField(expected, "UNIT_ID", IdText(Unit(9))));
  EXPECT_NE(error.find("Duplicate unit"), std::string::npos) << error;
}

TEST_F(UnitList, IsFoundThroughTheScenario)
{
  auto map = zvtest::MakeSavedScenario(1);
  EXPECT_EQ(GetUnitList(map.get()), nullptr);
  const CKelmoraID* id = zvtest::RootOf(*map)->GetUnitListId();
  auto* list = new CKelUnitList(id);
  map->InsertObject(list);
  EXPECT_EQ(GetUnitList(map.get()), list);
}
}
