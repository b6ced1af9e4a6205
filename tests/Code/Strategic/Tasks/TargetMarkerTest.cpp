#include "ScenarioFixture.h"
#include "StackFixtures.h"
#include "TestObjects.h"
#include "VisitorFixture.h"

#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Strategic/Tasks/CTargetMarker.h"
#include "Strategic/Tasks/ICanSelect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using zvtest::VisitorPlayer;

class TargetMarkerMode : public ICanSelect
{
public:
  bool CanSelect(const MapPosition& cell) override { return accepted.count(cell) > 0; }
  MapPositionSet accepted;
};

// "S" for the selectable picture, "T" for the target's, "-" for none, in
// the order of the block's tiles (row, then column).
std::string TargetMarkerText(const std::array<const char*, 4>& images)
{
  std::string text;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c)
    {
      const char* image = images[r + 2 * c];
      text += image == nullptr                                     ? '-'
              : std::string(image) == CTargetMarker::kSelectable   ? 'S'
              : std::string(image) == CTargetMarker::kTargetObject ? 'T'
                                                                   : '?';
    }
  return text;
}

// The site scenario seen by player 1: its stack 1 at (15, 15), stack 2 of
// player 2 at (30, 30), village 1 (8, 8 to 11, 11) holding stack 3, bag 1
// at (40, 40), rod 1 at (44, 44); an invisible stack of player 2 at
// (20, 14); the fog covers (31, 31) where another stack of player 2 stands.
class TargetMarkerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSiteVisitorScenario();
    AddStackAt(5, {20, 14}, true);
    AddStackAt(6, {31, 31}, false);
    const CKelmoraID fogId = zvtest::ScenarioId(zvtest::kVisitorScenario, "FG", 1);
    auto fog = std::make_unique<CKelmoraMapFog>(&fogId);
    fog->SetPlayerId(&m_player);
    ASSERT_TRUE(fog->SetSide(48));
    ASSERT_TRUE(fog->SetFogCell(true, {31, 31}, nullptr));
    ASSERT_TRUE(m_map->InsertObject(fog.get()));
    fog.release();
  }

  void AddStackAt(int number, MapPosition cell, bool invisible)
  {
    const CKelmoraID owner = VisitorPlayer(2);
    CKelStack* stack = zvtest::AddStack(*m_map, number, zvtest::VisitorLeaderType(), &owner, cell);
    ASSERT_TRUE(GetKelmoraPlan(m_map.get())->AddElement(stack));
    ASSERT_TRUE(stack->SetInvisible(m_map.get(), nullptr, invisible));
  }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
  CKelmoraID m_player = VisitorPlayer(1);
  TargetMarkerMode m_mode;
};

TEST_F(TargetMarkerTest, TheBlockShowsWhatTheModeAcceptsAndTheTargetsItCanSee)
{
  m_mode.accepted = {{14, 14}, {46, 46}};
  CTargetMarker marker(m_map.get(), &m_player, &m_mode);
  const struct
  {
    const char* what;
    MapPosition cell;
    const char* marks;
  } cases[] = {
      {"an accepted tile beside a stack in the open", {14, 14}, "S--T"},
      {"a block reaching off the map", {47, 47}, "----"},
      {"an accepted tile at the map's edge", {46, 46}, "S---"},
      {"a fogged stack beside a visible one", {30, 30}, "T---"},
      {"an invisible stack", {19, 13}, "----"},
      {"a city holding a stack: only its far corner", {10, 10}, "---T"},
      {"the first cells of that city", {8, 8}, "----"},
      {"a bag", {39, 39}, "---T"},
      {"a rod", {43, 43}, "---T"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TargetMarkerText(marker.ChooseImages(c.cell)), c.marks) << c.what;
  // Without a player no fog applies.
  CTargetMarker everywhere(m_map.get(), nullptr, &m_mode);
  EXPECT_EQ(TargetMarkerText(everywhere.ChooseImages({30, 30})), "T--T");
}

TEST_F(TargetMarkerTest, NothingShownLeavesNothingToClear)
{
  CTargetMarker marker(m_map.get(), &m_player, &m_mode);
  EXPECT_EQ(marker.CountShown(), 0);
  marker.Clear();
  // Without the map view there is nothing to place.
  marker.Update({14, 14});
  EXPECT_EQ(marker.CountShown(), 0);
}
}
