#include "../ScenarioFixture.h"
#include "../VisitorFixture.h"

#include "Data/Enums/Enumerations.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploAlliance.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploCurrent.h"
#include "Scenario/Visitors/Diplomacy/CVisitorDiploPrevious.h"

#include <gtest/gtest.h>

namespace
{
using zvtest::kChange;
using zvtest::VisitorPlayer;

class DiplomacyVisitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeVisitorScenario();
  }

  // The relation word of undead and human (players 1 and 2).
  int32_t Word() const { return GetDiplomacy(m_map.get())->GetEntries()[0].relation; }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

// Each value has its own bits of the pair's word: the alliance bit 0, the
// current relation bits 1..7, the previous one bits 8..14. The players may
// come in either order.
TEST_F(DiplomacyVisitors, EachVisitorChangesOnlyItsOwnBits)
{
  ASSERT_EQ(Word(), 50 << 1 | 20 << 8);
  ASSERT_TRUE(ApplyDiploCurrent(VisitorPlayer(1), VisitorPlayer(2), 100, m_map.get(), kChange));
  EXPECT_EQ(Word(), 100 << 1 | 20 << 8);
  ASSERT_TRUE(ApplyDiploAlliance(VisitorPlayer(2), VisitorPlayer(1), true, m_map.get(), kChange));
  EXPECT_EQ(Word(), 1 | 100 << 1 | 20 << 8);
  ASSERT_TRUE(ApplyDiploPrevious(VisitorPlayer(2), VisitorPlayer(1), 0, m_map.get(), kChange));
  EXPECT_EQ(Word(), 1 | 100 << 1);
  ASSERT_TRUE(ApplyDiploAlliance(VisitorPlayer(1), VisitorPlayer(2), false, m_map.get(), kChange));
  EXPECT_EQ(Word(), 100 << 1);

  const CKelDiplomacy* diplomacy = GetDiplomacy(m_map.get());
  EXPECT_EQ(diplomacy->GetCurrentRelation(LRaceCategory::L_HUMAN, LRaceCategory::L_UNDEAD), 100);
  EXPECT_EQ(diplomacy->GetCurrentRelation(LRaceCategory::L_UNDEAD, LRaceCategory::L_DWARF), 30);
}
}
