/*
 * Tests how a group places units on its six positions, where a big unit fills a pair and a small
 * one a single place. The fixture loads the game data and puts small and big units into a scenario
 * map, against which the groups resolve identifiers. The tests go from the position rules through
 * adding, checking, swapping and exchanging units to the stored form. Within a test the steps
 * build on each other, so changing an early one alters what the later ones expect.
 */
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"
#include "UnitFixtures.h"

#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/CUnitPosValidator.h"
#include "Scenario/Units/UnitPlaces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using zvtest::Fields;
using zvtest::IdText;

// Prepares a fresh map for each test, with four small units numbered 11 to 14 and three big ones
// numbered 21 to 23.
class UnitGroup : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Has to come first, since the sample types below are searched in this data.
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSavedScenario(1);
    m_small = zvtest::SmallSoldier();
    m_big = zvtest::BigSoldier();
    for (int number = 11; number <= 14; ++number)
    {
      zvtest::AddUnit(*m_map, number, m_small);
    }
    for (int number = 21; number <= 23; ++number)
    {
      zvtest::AddUnit(*m_map, number, m_big);
    }
  }

  // Counts from 1, so Small(1) is unit 11 and Big(1) is unit 21.
  static CKelmoraID Small(int n) { return zvtest::UnitId(1, 10 + n); }
  static CKelmoraID Big(int n) { return zvtest::UnitId(1, 20 + n); }

  // The identifiers at the six positions (empty text for an empty one).
  static std::vector<std::string> Positions(const CKelUnitGroup& group)
  {
    std::vector<std::string> texts;
    // A big unit is listed at both of its positions.
    for (int position = 0; position < 6; ++position)
    {
      const CKelmoraID* id = group.GetUnitIdAt(position);
      texts.push_back(id != nullptr ? IdText(*id) : "");
    }
    return texts;
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_small;
  CKelmoraID m_big;
};

TEST_F(UnitGroup, PartnerPositionsAndBigPlaces)
{
  // Positions pair up as 0 with 1, 2 with 3 and 4 with 5. A big unit is placed by the even
  // position of its pair.
  const int partners[] = {1, 0, 3, 2, 5, 4};
  for (int position = 0; position < 6; ++position)
  {
    EXPECT_EQ(GetPartnerPosition(position), partners[position]);
    EXPECT_EQ(CanHoldBigUnit(position), position % 2 == 0);
  }
  EXPECT_TRUE(IsBigUnitTypeId(m_big));
  EXPECT_FALSE(IsBigUnitTypeId(m_small));
  EXPECT_EQ(GetPlacesOfType(&m_big), 2);
  EXPECT_EQ(GetPlacesOfType(&m_small), 1);
  EXPECT_EQ(GetPlacesOfType(nullptr), 0);
}

TEST_F(UnitGroup, AddUnitFollowsThePlacementRules)
{
  CKelUnitGroup group;
  struct Case
  {
    CKelmoraID unit;
    int position;
    bool accepted;
  };
  // The cases run against one group, so their order matters. Big(1) fails at 3, an odd position,
  // and at 0, whose partner holds Small(1), then takes 2 and 3. That blocks Small(2) at 3.
  // Small(1) is refused at 4 because it is already in the group, and 6 and -1 lie outside it.
  // Big(2) fails at 4 since Small(2) is at 5.
  const Case cases[] = {
      {Small(1), 1, true},  {Big(1), 3, false},    {Big(1), 0, false},
      {Big(1), 2, true},    {Small(2), 3, false},  {Small(1), 4, false},
      {Small(2), 6, false}, {Small(2), -1, false}, {zvtest::UnitId(1, 99), 4, false},
      {Small(2), 5, true},  {Big(2), 4, false},    {Small(3), 0, true},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(group.AddUnit(nullptr, c.unit, c.position, m_map.get()), c.accepted)
        << IdText(c.unit) << " at " << c.position;
  }
  EXPECT_EQ(Positions(group), (std::vector<std::string>{IdText(Small(3)), IdText(Small(1)), IdText(Big(1)),
                                                        IdText(Big(1)), "", IdText(Small(2))}));
  // Four units fill five places, 1 + 2 + 1 + 1, which leaves one of the six free.
  EXPECT_EQ(group.GetUnitCount(m_map.get()), 4);
  // Units are numbered in the order they were added, not by position: Small(1), Big(1), Small(2),
  // Small(3).
  EXPECT_EQ(*group.GetUnitId(1), Big(1));
  EXPECT_EQ(group.GetUnitId(4), nullptr);
  // For a big unit the lower of its two positions is reported.
  EXPECT_EQ(group.GetPosition(Big(1)), 2);
  EXPECT_EQ(group.GetPosition(Small(4)), -1);
  EXPECT_EQ(group.GetUsedPlaces(m_map.get()), 5);
  EXPECT_EQ(group.GetFreeCapacity(m_map.get()), 1);
  const CKelmoraID small4 = Small(4);
  // Position 4 is free, but the call is meant for an empty group and refuses one that has units.
  EXPECT_FALSE(group.AddFirstUnit(&small4, 4, m_map.get()));

  CKelUnitGroup::IdSet ids;
  group.CollectUnitIds(&ids);
  // The big unit is collected once although it stands at two positions.
  EXPECT_EQ(ids.Size(), 4u);

  // Removal frees both places, so 5 used places become 3, and the units added later move down:
  // index 1 now gives Small(2). A second removal finds nothing.
  EXPECT_TRUE(group.RemoveUnit(nullptr, Big(1), m_map.get()));
  EXPECT_FALSE(group.RemoveUnit(nullptr, Big(1), m_map.get()));
  EXPECT_EQ(group.GetUnitIdAt(3), nullptr);
  EXPECT_EQ(group.GetUsedPlaces(m_map.get()), 3);
  EXPECT_EQ(*group.GetUnitId(1), Small(2));

  CKelUnitGroup empty;
  // A null unit is accepted and leaves the group empty, so the next call can still add a first
  // unit.
  EXPECT_TRUE(empty.AddFirstUnit(nullptr, 0, m_map.get()));
  EXPECT_EQ(empty.GetUnitCount(m_map.get()), 0);
  const CKelmoraID big2 = Big(2);
  EXPECT_TRUE(empty.AddFirstUnit(&big2, 4, m_map.get()));
  EXPECT_EQ(*empty.GetUnitIdAt(5), Big(2));
}

TEST_F(UnitGroup, ValidatorAnswersItsCodes)
{
  CKelUnitGroup group;
  ASSERT_TRUE(group.AddUnit(nullptr, Small(1), 2, m_map.get()));
  ASSERT_TRUE(group.AddUnit(nullptr, Big(1), 4, m_map.get()));
  CUnitPosValidator validator;
  CUnitPosValidator::Records records;
  group.ExportPositions(&records, m_map.get());
  // Both places of the big unit carry its type and its identifier.
  EXPECT_EQ(records[4].typeId, records[5].typeId);
  EXPECT_EQ(*records[5].unitId, Big(1));
  EXPECT_FALSE(records[0].IsOccupied());
  validator.CopyFrom(records);

  const CKelmoraID unitId = zvtest::UnitId(1, 11);
  const CKelmoraID unknownType("G000UU0999");
  struct Case
  {
    const CKelmoraID* type;
    int position;
    int code;
  };
  // Small(1) stands at 2 and Big(1) at 4 and 5. For a big type the partner is examined first: at 3
  // the answer is the taken partner 2, not the odd position, and at 4, where both places are
  // taken, it is again the partner. At 2 only the place itself is taken. A position outside the
  // group counts as occupied, and a null, unknown or non-type identifier is not a unit.
  const Case cases[] = {
      {&m_small, 0, CUnitPosValidator::kUsable},        {&m_small, 3, CUnitPosValidator::kUsable},
      {&m_small, 2, CUnitPosValidator::kOccupied},      {&m_small, 5, CUnitPosValidator::kOccupied},
      {&m_big, 0, CUnitPosValidator::kUsable},          {&m_big, 1, CUnitPosValidator::kNoBigPlace},
      {&m_big, 3, CUnitPosValidator::kPartnerOccupied}, {&m_big, 2, CUnitPosValidator::kOccupied},
      {&m_big, 4, CUnitPosValidator::kPartnerOccupied}, {&m_small, 6, CUnitPosValidator::kOccupied},
      {&unknownType, 0, CUnitPosValidator::kNotAUnit},  {&unitId, 0, CUnitPosValidator::kNotAUnit},
      {nullptr, 0, CUnitPosValidator::kNotAUnit},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(validator.CheckPlace(c.type, c.position), c.code)
        << (c.type ? IdText(*c.type) : "null") << " at " << c.position;
  }
  EXPECT_EQ(validator.CheckUnit(Big(2), 0, m_map.get()), CUnitPosValidator::kUsable);
  EXPECT_EQ(validator.CheckUnit(zvtest::UnitId(1, 99), 0, m_map.get()), CUnitPosValidator::kNotAUnit);

  EXPECT_EQ(validator.PlaceUnit(Big(2), 1, m_map.get()), CUnitPosValidator::kNoBigPlace);
  // Unlike the checks above, a successful PlaceUnit changes the records, and it fills position 1
  // as well.
  EXPECT_EQ(validator.PlaceUnit(Big(2), 0, m_map.get()), CUnitPosValidator::kUsable);
  EXPECT_EQ(validator.GetRecords()[1].unitId, validator.GetRecords()[0].unitId);
  EXPECT_EQ(validator.CheckPlace(&m_small, 1), CUnitPosValidator::kOccupied);
  // Clearing either place of a big unit frees both.
  EXPECT_TRUE(validator.ClearPlace(5));
  EXPECT_FALSE(validator.GetRecords()[4].IsOccupied());
  // The call before emptied this place too, so there is nothing left to clear.
  EXPECT_FALSE(validator.ClearPlace(4));
  EXPECT_EQ(validator.CheckPlace(&m_big, 4), CUnitPosValidator::kUsable);

  // The tried arrangement becomes the group's.
  ASSERT_TRUE(group.SetPositions(nullptr, validator.GetRecords()));
  // Big(1) is gone because its places were cleared in the validator, and Big(2) has come in at 0
  // and 1.
  EXPECT_EQ(Positions(group),
            (std::vector<std::string>{IdText(Big(2)), IdText(Big(2)), IdText(Small(1)), "", "", ""}));
}

TEST_F(UnitGroup, SwappingMovesBigUnitsWithTheirPartners)
{
  CKelUnitGroup group;
  ASSERT_TRUE(group.AddUnit(nullptr, Big(1), 0, m_map.get()));
  ASSERT_TRUE(group.AddUnit(nullptr, Small(1), 2, m_map.get()));
  ASSERT_TRUE(group.AddUnit(nullptr, Small(2), 3, m_map.get()));
  // Moving the big unit from 0 to 2 exchanges whole pairs, so both small units move to 0 and 1 and
  // keep their order.
  ASSERT_TRUE(group.SwapPositions(nullptr, Big(1), 2, m_map.get()));
  EXPECT_EQ(Positions(group), (std::vector<std::string>{IdText(Small(1)), IdText(Small(2)), IdText(Big(1)),
                                                        IdText(Big(1)), "", ""}));
  // The target is empty, so this is a plain move that leaves position 1 free.
  ASSERT_TRUE(group.SwapPositions(nullptr, Small(2), 5, m_map.get()));
  EXPECT_EQ(Positions(group), (std::vector<std::string>{IdText(Small(1)), "", IdText(Big(1)), IdText(Big(1)),
                                                        "", IdText(Small(2))}));
  // Small(3) is in the map but not in this group, and position 6 in the next call does not exist.
  EXPECT_FALSE(group.SwapPositions(nullptr, Small(3), 4, m_map.get()));
  EXPECT_FALSE(group.SwapPositions(nullptr, Small(1), 6, m_map.get()));
}

TEST_F(UnitGroup, PlacesOfEnteringAndLeavingUnits)
{
  CKelUnitGroup group;
  ASSERT_TRUE(group.AddUnit(nullptr, Big(1), 0, m_map.get()));
  ASSERT_TRUE(group.AddUnit(nullptr, Big(2), 2, m_map.get()));
  ASSERT_TRUE(group.AddUnit(nullptr, Small(1), 4, m_map.get()));
  struct Case
  {
    const CKelmoraID* a;
    const CKelmoraID* b;
    CKelmoraID x, y;
    bool fits;
  };
  const CKelmoraID none;
  // Each case lists two types that enter, then two units that leave. Only position 5 is free at
  // first, enough for a small unit but not a big one. If Small(1) leaves, the pair 4 and 5 takes a
  // big unit. If Big(1) leaves, a big unit and a small one fit, but two big ones need four places
  // and only three are free. With both gone, they fit.
  const Case cases[] = {
      {&m_small, nullptr, none, none, true},   {&m_big, nullptr, none, none, false},
      {&m_big, nullptr, Small(1), none, true}, {&m_big, &m_small, Big(1), none, true},
      {&m_big, &m_big, Big(1), none, false},   {&m_big, &m_big, Big(1), Small(1), true},
      {nullptr, nullptr, none, none, true},
  };
  for (const Case& c : cases)
  {
    // The invalid identifier in a case stands for no leaving unit and is passed as null.
    EXPECT_EQ(group.CheckPlaces(m_map.get(), c.a, c.b, c.x.IsValid() ? &c.x : nullptr,
                                c.y.IsValid() ? &c.y : nullptr),
              c.fits);
  }
  EXPECT_EQ(CountLiveUnits(m_map.get(), &group), 3);
  const CKelmoraID dying = Big(2);
  // Takes away 1048576 hit points, enough to kill the sample unit, so the count of living units
  // falls from 3 to 2.
  FindObjectAs<CKelUnit>(m_map.get(), &dying)->ChangeHp(nullptr, -(1 << 20));
  EXPECT_EQ(CountLiveUnits(m_map.get(), &group), 2);
}

TEST_F(UnitGroup, StreamsUnitsAndPositionIndexes)
{
  CKelUnitGroup group;
  ASSERT_TRUE(group.AddUnit(nullptr, Small(1), 5, m_map.get()));
  ASSERT_TRUE(group.AddUnit(nullptr, Big(1), 0, m_map.get()));
  ASSERT_TRUE(group.AddUnit(nullptr, Small(2), 2, m_map.get()));
  const CKelmoraID owner = zvtest::ScenarioId(1, "KC", 4);
  zvtest::CMemoryStreamEnv writer;
  ASSERT_TRUE(group.Stream(&writer, owner)) << writer.Error();
  // The units are written in the order they were added, and each position holds an index into that
  // list. Small(1), added first at position 5, gives POS_5 the value 0. Big(1) is index 1 at both
  // POS_0 and POS_1, and -1 marks an empty position.
  const Fields expected = {{"GROUP_ID", IdText(owner)},
                           {"UNIT_0", IdText(Small(1))},
                           {"UNIT_1", IdText(Big(1))},
                           {"UNIT_2", IdText(Small(2))},
                           {"UNIT_3", ""},
                           {"UNIT_4", ""},
                           {"UNIT_5", ""},
                           {"POS_0", "1"},
                           {"POS_1", "1"},
                           {"POS_2", "2"},
                           {"POS_3", "-1"},
                           {"POS_4", "-1"},
                           {"POS_5", "0"}};
  EXPECT_EQ(writer.Fields(), expected);

  CKelUnitGroup read;
  zvtest::CMemoryStreamEnv reader(expected);
  ASSERT_TRUE(read.Stream(&reader, owner)) << reader.Error();
  EXPECT_EQ(Positions(read), Positions(group));
  // The order of adding survives as well as the positions.
  EXPECT_EQ(*read.GetUnitId(2), Small(2));

  // Three units are stored, so index 4 refers to none of them, and -2 lies below the -1 that means
  // empty.
  for (const auto& [field, value] :
       std::vector<std::pair<std::string, std::string>>{{"POS_2", "4"}, {"POS_0", "-2"}})
  {
    CKelUnitGroup damaged;
    zvtest::CMemoryStreamEnv env(zvtest::WithField(expected, field, value));
    EXPECT_FALSE(damaged.Stream(&env, owner));
    EXPECT_NE(env.Error().find("Invalid unit index"), std::string::npos) << env.Error();
  }
  // Units after the first empty field are not read.
  CKelUnitGroup gap;
  // Emptying UNIT_1 leaves one unit, even though UNIT_2 still holds an identifier. The positions
  // that pointed to indexes 1 and 2 must become -1, or reading would fail on them as in the cases
  // above. POS_5 keeps index 0, which is still valid.
  Fields fields = zvtest::WithField(
      zvtest::WithField(zvtest::WithField(expected, "UNIT_1", ""), "POS_0", "-1"), "POS_1", "-1");
  fields = zvtest::WithField(fields, "POS_2", "-1");
  zvtest::CMemoryStreamEnv gapEnv(fields);
  ASSERT_TRUE(gap.Stream(&gapEnv, owner)) << gapEnv.Error();
  EXPECT_EQ(gap.GetUnitCount(nullptr), 1);
}
}
