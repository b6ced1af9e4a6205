/*
 * Checks the tombs, roads, hints, mission and landmarks of a scenario: what they accept when set
 * up, what they store, and which damaged fields they refuse. Most cases write an object with
 * WriteFields, change values in the stored fields and read them into a new object; ReadFields
 * returns the error text, so an empty string means success. The fixture's scenario has no map
 * object, which the landmark test uses as a refusal case beside a second scenario that has one.
 */
#include "MapFixture.h"
#include "ObjectFixtures.h"
#include "ScenarioFixture.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TLandmark.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using zvtest::Fields;
using zvtest::IdText;

// The number is part of every identifier made here, so the helpers and the scenario of the fixture
// must share it.
constexpr int kMapFurnitureScenario = 5;

CKelmoraID Player(int number)
{
  return zvtest::PlayerId(kMapFurnitureScenario, number);
}

// A road's identifier carries its cell, which lets a road derive its position and check stored
// coordinates against it.
CKelmoraID RoadAt(int x, int y)
{
  return CKelmoraID::FromMapPosition(kMapFurnitureScenario, CKelRoad::kIdType, x, y);
}

class MapFurniture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSavedScenario(kMapFurnitureScenario);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

TEST_F(MapFurniture, TombEntriesNeedAPlayerAndLossesOnACellAddUp)
{
  const CKelmoraID monster = zvtest::ScenarioId(kMapFurnitureScenario, "KC", 1);
  struct Case
  {
    const CKelmoraID* owner;
    const CKelmoraID* killer;
    bool added;
  };
  const CKelmoraID one = Player(1);
  const CKelmoraID two = Player(2);
  // Either side of an entry may be null, but not both. An identifier that is not a player's
  // refuses the entry even when the other side is a valid player.
  for (const Case& c : {Case{nullptr, nullptr, false}, Case{nullptr, &two, true}, Case{&one, nullptr, true},
                        Case{&one, &monster, false}, Case{&monster, &two, false}, Case{&one, &two, true}})
  {
    // AddEntry does not depend on the tomb's own identifier, so the KC one serves here as well.
    CKelTomb tomb(&monster);
    EXPECT_EQ(tomb.AddEntry(c.owner, c.killer, "Grey Company", CTurnNumber(3)), c.added);
    EXPECT_EQ(tomb.GetEntryCount(), c.added ? 1 : 0);
  }

  CKelTombList list(zvtest::RootOf(*m_map)->GetTombListId());
  CKelmoraID id;
  // The identifier is made from the cell. That is how FindTombAt can find the tomb at 7:9 below
  // without an object map, and while no tomb object exists yet.
  list.MakeTombId(&id, {7, 9});
  EXPECT_EQ(id, CKelmoraID::FromMapPosition(kMapFurnitureScenario, CKelTomb::kIdType, 7, 9));
  EXPECT_EQ(list.FindTombAt({7, 9}), list.End());
  EXPECT_TRUE(list.AddTomb(nullptr, id));
  EXPECT_FALSE(list.AddTomb(nullptr, id));
  EXPECT_EQ(list.FindTombAt({7, 9}), list.Begin());

  CKelTomb tomb(&id);
  ASSERT_TRUE(tomb.Setup({7, 9}, &one, &two, "Grey Company", CTurnNumber(3)));
  // Setup works once for a tomb. Later losses on the same cell are added with AddEntry, which
  // keeps the entries already there.
  EXPECT_FALSE(tomb.Setup({7, 9}, &one, &two, "Again", CTurnNumber(4)));
  ASSERT_TRUE(tomb.AddEntry(nullptr, &one, "Ashen Band", CTurnNumber(8)));
  const Fields stored = zvtest::WriteFields(&tomb);
  EXPECT_EQ(zvtest::FieldValue(stored, "QTY_EP"), "2");
  CKelTomb read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  ASSERT_EQ(read.GetEntryCount(), 2);
  // Entries keep the order in which they were added, so this is the one from AddEntry. Its missing
  // owner must come back as null and not as some empty player.
  const CKelTomb::Entry& second = *(read.BeginEntries() + 1);
  EXPECT_EQ(second.stackOwner.Get(), nullptr);
  EXPECT_EQ(*second.killer, one);
  EXPECT_EQ(second.turn.Get(), 8);
  EXPECT_STREQ(second.stackName->GetText(), "Ashen Band");
  EXPECT_EQ(*read.GetPosition(), (MapPosition{7, 9}));
  // A tomb already read is not read again; a negative count is damage.
  zvtest::CMemoryStreamEnv again(stored);
  EXPECT_FALSE(read.Stream(nullptr, &again));
  CKelTomb damaged(&id);
  EXPECT_NE(zvtest::ReadFields(&damaged, zvtest::WithField(stored, "QTY_EP", "-1")), "");
}

TEST_F(MapFurniture, RoadsLieOnTheirIdentifiersCell)
{
  const CKelmoraID roadId = RoadAt(4, 5);
  CKelRoad road(&roadId);
  // Only the index is passed; the position 4:5 in the stored fields comes from the identifier.
  road.Place(9);
  const Fields stored = zvtest::WriteFields(&road);
  EXPECT_EQ(stored,
            (Fields{{"ROAD_ID", IdText(RoadAt(4, 5))}, {"INDEX", "9"}, {"POS_X", "4"}, {"POS_Y", "5"}}));
  CKelRoad read(&roadId);
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  EXPECT_EQ(read.GetIndex(), 9);
  EXPECT_EQ(*read.GetPosition(), (MapPosition{4, 5}));

  struct Case
  {
    const char* x;
    const char* y;
    std::string error;
  };
  // The position 130:4 does not match the identifier either, yet the range error is the one
  // expected, so the range is checked first. The position 5:4 is a valid cell with the coordinates
  // swapped, which only the comparison with the identifier can catch.
  for (const Case& c :
       {Case{"130", "4", "KelmoraRoad: Invalid road position 130:4"},
        Case{"5", "4", "KelmoraRoad: Mismatch Id[" + IdText(RoadAt(4, 5)) + "] and pos[5:4]"}})
  {
    CKelRoad damaged(&roadId);
    const std::string error = zvtest::ReadFields(
        &damaged, zvtest::WithField(zvtest::WithField(stored, "POS_X", c.x), "POS_Y", c.y));
    // The expected text is only a part of the message, so it is searched for and not compared
    // whole.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }

  CKelRoadList list(zvtest::RootOf(*m_map)->GetRoadListId());
  EXPECT_TRUE(list.Add(nullptr, RoadAt(9, 1)));
  EXPECT_TRUE(list.Add(nullptr, RoadAt(4, 5)));
  EXPECT_FALSE(list.Add(nullptr, RoadAt(4, 5)));
  const Fields listed = zvtest::WriteFields(&list);
  // The expected first road is the smaller identifier, whichever was added first, so the test does
  // not rely on how cells are ordered within identifiers.
  EXPECT_EQ(zvtest::FieldValue(listed, "ROAD_ID"), IdText(std::min(RoadAt(9, 1), RoadAt(4, 5))));
  Fields twice = listed;
  // The last road becomes a copy of the first one, and the number of fields stays the same, so the
  // duplicate is the only damage.
  twice.back().value = twice[1].value;
  CKelRoadList read2(list.GetId());
  EXPECT_NE(zvtest::ReadFields(&read2, twice).find("Duplicate road"), std::string::npos);
}

TEST_F(MapFurniture, HintsAreFoundByTurnInListOrder)
{
  CScenarioHintList list(zvtest::RootOf(*m_map)->GetHintListId());
  const int turns[] = {5, 3, 3};
  for (int i = 0; i < 3; ++i)
  {
    // The numbers run down while the list grows: HI 3 with turn 5, then HI 2 and HI 1, both with
    // turn 3. List order and identifier order therefore differ.
    const CKelmoraID id = zvtest::ScenarioId(kMapFurnitureScenario, "HI", 3 - i);
    auto hint = std::make_unique<CScenarioHint>(&id);
    ASSERT_TRUE(hint->Setup(CTurnNumber(turns[i]), ("Hint " + std::to_string(i)).c_str()));
    EXPECT_FALSE(hint->Setup(CTurnNumber(1), "Again"));
    // The scenario takes the hint over; the list gets only its identifier.
    m_map->InsertObject(hint.release());
    list.Add(id);
  }
  // Turns are stored in the hint objects, so the search needs the object map. Both HI 2 and HI 1
  // match turn 3, and the one listed earlier is found although its number is higher.
  const auto found = list.FindByTurn(m_map.get(), CTurnNumber(3));
  ASSERT_NE(found, list.End());
  EXPECT_EQ(*found, zvtest::ScenarioId(kMapFurnitureScenario, "HI", 2));
  EXPECT_EQ(list.FindByTurn(m_map.get(), CTurnNumber(4)), list.End());

  // Hints listed twice are kept.
  Fields stored = zvtest::WriteFields(&list);
  // The count is raised from 3 to 4 to agree with the field appended next.
  stored[0].value = "4";
  stored.push_back(stored[1]);
  CScenarioHintList read(list.GetId());
  ASSERT_EQ(zvtest::ReadFields(&read, stored), "");
  EXPECT_EQ(read.GetCount(), 4);

  // HI 1 was made in the last round of the loop, with i at 2, hence the text "Hint 2" and turn 3.
  const CKelmoraID id = zvtest::ScenarioId(kMapFurnitureScenario, "HI", 1);
  const CScenarioHint* hint = FindObjectAs<CScenarioHint>(m_map.get(), &id);
  CScenarioHint copy(&id);
  // Writing goes through the same non-const Stream method as reading, so the const found on lookup
  // has to be cast away.
  ASSERT_EQ(zvtest::ReadFields(&copy, zvtest::WriteFields(const_cast<CScenarioHint*>(hint))), "");
  EXPECT_STREQ(copy.GetText(), "Hint 2");
  EXPECT_EQ(copy.GetTurn().Get(), 3);
}

TEST_F(MapFurniture, TheMissionNamesItsObjectAndKeepsNoZeroQuantity)
{
  const CKelmoraID ruin = zvtest::ScenarioId(kMapFurnitureScenario, "RU", 2);
  CKelMission mission(zvtest::RootOf(*m_map)->GetMissionId());
  mission.Set(LObjectiveCategory::L_LOOT_RUIN, &ruin, 0);
  const Fields stored = zvtest::WriteFields(&mission);
  // Zero is an ordinary quantity here: it is written as 0 and comes back as 0.
  EXPECT_EQ(zvtest::FieldValue(stored, "OBJV_QTY"), "0");
  CKelMission read(mission.GetId());
  ASSERT_EQ(zvtest::ReadFields(&read, zvtest::WithField(stored, "OBJV_QTY", "0")), "");
  EXPECT_EQ(read.GetQuantity(), 0);
  EXPECT_TRUE(read.GetCategory() == LObjectiveCategory::L_LOOT_RUIN);
  EXPECT_TRUE(read.IsObjectiveObject(&ruin));
  EXPECT_FALSE(read.IsObjectiveObject(nullptr));

  struct Case
  {
    const LObjectiveCategory* category;
    const CKelmoraID* objective;
    const CKelmoraID* asked;
    bool named;
  };
  // For L_TRANSFORM_TERRAIN and L_NIL the answer is no even though the object asked for equals the
  // objective. The other two categories compare the two, so null matches a missing objective for
  // L_OCCUPY_CITY, while null does not match the ruin for L_DESTROY_STACK.
  for (const Case& c : {Case{&LObjectiveCategory::L_TRANSFORM_TERRAIN, &ruin, &ruin, false},
                        Case{&LObjectiveCategory::L_NIL, nullptr, nullptr, false},
                        Case{&LObjectiveCategory::L_OCCUPY_CITY, nullptr, nullptr, true},
                        Case{&LObjectiveCategory::L_DESTROY_STACK, &ruin, nullptr, false}})
  {
    CKelMission m(mission.GetId());
    m.Set(*c.category, c.objective, 7);
    EXPECT_EQ(m.IsObjectiveObject(c.asked), c.named) << c.category->GetId();
    CKelMission copy(mission.GetId());
    ASSERT_EQ(zvtest::ReadFields(&copy, zvtest::WriteFields(&m)), "");
    // The quantity survives for each of these categories, including those that name no object.
    EXPECT_EQ(copy.GetQuantity(), 7);
  }
  CKelMission damaged(mission.GetId());
  // No objective category has the number 99, and the error must name the field that held it.
  EXPECT_NE(zvtest::ReadFields(&damaged, zvtest::WithField(stored, "OBJV_CAT", "99")).find("OBJV_CAT"),
            std::string::npos);
}

TEST_F(MapFurniture, LandmarksLieWhollyOnTheMap)
{
  auto scenario = zvtest::MakeMapScenario(kMapFurnitureScenario, 48, false);
  const TLandmark* type = nullptr;
  for (const auto& entry : *CGlobalData::GetInstance()->GetLandmarks())
  {
    // A type wider than one cell is needed, since with a width of 1 the edge cases would not show
    // that the whole footprint is checked. The first one in the table is taken, so the test does
    // not depend on a particular landmark.
    const auto* landmark = dynamic_cast<const TLandmark*>(entry.second);
    if (type == nullptr && landmark != nullptr && landmark->GetCX() > 1)
    {
      type = landmark;
    }
  }
  ASSERT_NE(type, nullptr);
  // The last column where the landmark still fits. With a width of 2 it is 46, covering columns 46
  // and 47; at 47 it would reach column 48, outside the map.
  const int edge = 48 - type->GetCX();
  const CKelmoraID id = zvtest::ScenarioId(kMapFurnitureScenario, "MM", 1);
  struct Case
  {
    CKelmoraID type;
    MapPosition position;
    bool placed;
  };
  // The last case has a valid position but a player's identifier as its type, so it is refused for
  // the type alone.
  for (const Case& c : {Case{*type->GetId(), {edge + 1, 10}, false}, Case{*type->GetId(), {edge, 10}, true},
                        Case{*type->GetId(), {-1, 0}, false},
                        Case{zvtest::PlayerId(kMapFurnitureScenario, 1), {1, 1}, false}})
  {
    CKelLandmark landmark(&id);
    EXPECT_EQ(landmark.Setup(scenario.get(), c.type, c.position), c.placed) << c.position.x;
    EXPECT_EQ(landmark.IsSetUp(), c.placed);
  }
  CKelLandmark landmark(&id);
  ASSERT_TRUE(landmark.Setup(scenario.get(), *type->GetId(), {2, 3}));
  // A landmark is set up once; after that only SetPosition moves it.
  EXPECT_FALSE(landmark.Setup(scenario.get(), *type->GetId(), {4, 4}));
  EXPECT_EQ(*landmark.GetSize(), (MapSize{type->GetCX(), type->GetCY()}));
  EXPECT_FALSE(landmark.SetPosition(scenario.get(), nullptr, {edge + 1, 0}));
  // The position itself would fit, but this scenario has no map to check it against.
  EXPECT_FALSE(landmark.SetPosition(m_map.get(), nullptr, {5, 5}));
  ASSERT_TRUE(landmark.SetPosition(scenario.get(), nullptr, {5, 6}));
  CKelLandmark read(&id);
  ASSERT_EQ(zvtest::ReadFields(&read, zvtest::WriteFields(&landmark)), "");
  EXPECT_EQ(*read.GetTypeId(), *type->GetId());
  // The stored position is that of the successful move, so neither the refused moves nor the
  // position from Setup is left over.
  EXPECT_EQ(*read.GetPosition(), (MapPosition{5, 6}));

  CKelLandmarkList list(zvtest::RootOf(*m_map)->GetLandmarkListId());
  // The list takes the identifier alone: no object map is passed, and no landmark object was
  // inserted.
  EXPECT_TRUE(list.Add(nullptr, id));
  EXPECT_FALSE(list.Add(nullptr, id));
  Fields twice = zvtest::WriteFields(&list);
  // The count is raised along with the appended field, so that the read fails on the duplicate and
  // not on a wrong count.
  twice[0].value = "2";
  twice.push_back(twice[1]);
  CKelLandmarkList readList(list.GetId());
  EXPECT_NE(zvtest::ReadFields(&readList, twice).find("Duplicate landmark"), std::string::npos);
}
}
