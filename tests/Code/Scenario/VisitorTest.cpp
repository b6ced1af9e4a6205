/*
 * Tests how ApplyScenarioVisitor and VisitScenarioContainers lead a visitor through the containers
 * of a scenario: in which order, in which mode and when they stop. The fixture fills a saved
 * scenario with test containers, and small visitor classes write down what reaches them. Mode 0
 * runs a check pass alone; mode 1 adds a change pass once the check has accepted. The scenario's
 * turn, 7 at the start, is the visible trace of a change. The later tests replace, rename or erase
 * containers to show that lookups follow the current state.
 */
#include "ScenarioFixture.h"
#include "TestObjects.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using zvtest::CTestContainer;
using zvtest::ScenarioId;

// Records each visit as (container field name, mode), refuses at one
// (name, mode) when asked, and changes the scenario's turn in the change
// pass of the information.
class CRecordingVisitor : public CScenarioVisitor
{
public:
  using CScenarioVisitor::CScenarioVisitor;

  std::vector<std::pair<std::string, int>> visits;
  // The default matches no visit, since no container has an empty name and no pass runs in mode
  // -1.
  std::pair<std::string, int> refuseAt{"", -1};

// The visit is recorded before the answer is worked out, so a refusing container still counts
// among the visits. The base operation runs as well, and its refusal would count too.
#define ZV_RECORD(Op, Class, Name)                                                                           \
  bool Op(int mode, Class* container) override                                                               \
  {                                                                                                          \
    visits.emplace_back(Name, mode);                                                                         \
    return CScenarioVisitor::Op(mode, container) && refuseAt != std::make_pair(std::string(Name), mode);     \
  }
  ZV_RECORD(VisitDiplomacy, CKelDiplomacy, "DIPLO")
  ZV_RECORD(VisitCrystalList, CKelCrystalList, "CRYSTALS")
  ZV_RECORD(VisitRodList, CKelRodList, "RODS")
  ZV_RECORD(VisitSpellCast, CKelSpellCast, "CASTS")
  ZV_RECORD(VisitSpellEffects, CKelSpellEffects, "SPELLS")
  ZV_RECORD(VisitMission, CKelMission, "MISSION")
  ZV_RECORD(VisitTombList, CKelTombList, "TOMBS")
  ZV_RECORD(VisitRuinList, CKelRuinList, "RUINS")
  ZV_RECORD(VisitSiteList, CKelSiteList, "SITES")
  ZV_RECORD(VisitBagList, CKelBagList, "BAGS")
  ZV_RECORD(VisitItemList, CKelItemList, "ITEMS")
  ZV_RECORD(VisitLandmarkList, CKelLandmarkList, "LMARKS")
  ZV_RECORD(VisitUnitList, CKelUnitList, "UNITS")
  ZV_RECORD(VisitStackList, CKelStackList, "STACKS")
  ZV_RECORD(VisitPlan, CKelmoraPlan, "PLAN")
  ZV_RECORD(VisitRoadList, CKelRoadList, "ROADS")
  ZV_RECORD(VisitMap, CKelmoraMap, "MAP")
  ZV_RECORD(VisitFortificationList, CFortificationList, "FORTS")
  ZV_RECORD(VisitPlayerList, CKelPlayerList, "PLAYERS")
  ZV_RECORD(VisitHintList, CScenarioHintList, "HINTS")
#undef ZV_RECORD

  bool VisitScenarioInfo(int mode, CScenarioInfo* info) override
  {
    visits.emplace_back("INFO", mode);
    // The refusal comes before the change, so a refused change pass at INFO would leave the turn
    // alone.
    if (refuseAt == std::make_pair(std::string("INFO"), mode))
    {
      return false;
    }
    if (mode == kChange)
    {
      return info->SetCurrentTurn(CTurnNumber(info->GetCurrentTurn().Get() + 1));
    }
    return true;
  }

  // Filters the visits by mode and keeps their order, so one pass can be compared with the
  // expected sequence even when both passes were recorded.
  std::vector<std::string> Order(int mode) const
  {
    std::vector<std::string> names;
    for (const auto& [name, visitMode] : visits)
    {
      if (visitMode == mode)
      {
        names.push_back(name);
      }
    }
    return names;
  }
};

// The 21 containers in the order a pass offers them. The names have to match those given to
// ZV_RECORD, and moving one also changes the visit counts expected in ARefusalStopsThePass.
const std::vector<std::string> kDispatchOrder = {
    "INFO", "MISSION", "PLAYERS", "FORTS", "MAP",  "PLAN",     "ROADS",  "STACKS", "UNITS", "LMARKS", "ITEMS",
    "BAGS", "SITES",   "RUINS",   "TOMBS", "RODS", "CRYSTALS", "SPELLS", "CASTS",  "DIPLO", "HINTS"};

class Visitors : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    m_map = zvtest::MakeSavedScenario(6);
    const CKelmoraScenario* root = zvtest::RootOf(*m_map);
    // Starts at slot 1 because the saved scenario brings its own information object, from which
    // the turn is read. The other slots get a stand-alone test container under the identifier the
    // root names.
    for (int slot = 1; slot < CKelmoraScenario::kContainerCount; ++slot)
    {
      ASSERT_TRUE(m_map->InsertObject(new CTestContainer(*root->GetContainerId(slot), slot)));
    }
  }

  int Turn() const { return GetScenarioInfo(m_map.get())->GetCurrentTurn().Get(); }

  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

TEST_F(Visitors, TheBaseVisitorIsAcceptedEverywhereAndChangesNothing)
{
  CScenarioVisitor visitor(m_map.get());
  EXPECT_EQ(visitor.GetObjectMap(), m_map.get());
  for (int mode : {0, 1})
  {
    EXPECT_TRUE(ApplyScenarioVisitor(&visitor, m_map.get(), mode));
  }
  EXPECT_EQ(Turn(), 7);
}

TEST_F(Visitors, ContainersAreOfferedInTheirOrderCheckFirstThenChange)
{
  CRecordingVisitor check(m_map.get());
  EXPECT_TRUE(ApplyScenarioVisitor(&check, m_map.get(), 0));
  EXPECT_EQ(check.Order(0), kDispatchOrder);
  EXPECT_TRUE(check.Order(1).empty());
  EXPECT_EQ(Turn(), 7);

  CRecordingVisitor change(m_map.get());
  EXPECT_TRUE(ApplyScenarioVisitor(&change, m_map.get(), 1));
  // Two passes over 21 containers make 42 visits. Index 20 is the last check and index 21 the
  // first change, so the check pass is complete before anything may change.
  ASSERT_EQ(change.visits.size(), 42u);
  EXPECT_EQ(change.Order(0), kDispatchOrder);
  EXPECT_EQ(change.Order(1), kDispatchOrder);
  EXPECT_EQ(change.visits[20], std::make_pair(std::string("HINTS"), 0));
  EXPECT_EQ(change.visits[21], std::make_pair(std::string("INFO"), 1));
  // Only the INFO visit of the change pass raises the turn, once, from 7 to 8.
  EXPECT_EQ(Turn(), 8);
}

TEST_F(Visitors, ARefusalStopsThePass)
{
  struct Case
  {
    const char* name;
    int refuseMode;
    int mode;
    std::size_t checkVisits;
    std::size_t changeVisits;
    int turn;
  };
  // In the PLAYERS row the change pass visits INFO, MISSION and PLAYERS, which makes 3, and the
  // turn is already 8 because INFO was changed first. In the MISSION row the check stops at the
  // second container, so 2 visits are recorded and the turn stays 7.
  const Case cases[] = {
      {"INFO", 0, 1, 1, 0, 7},     // the first container refuses the check: nothing else is visited
      {"HINTS", 0, 1, 21, 0, 7},   // a check refusal means no container sees the change pass
      {"PLAYERS", 1, 1, 21, 3, 8}, // a change refusal keeps what was changed before it
      {"", -1, 2, 21, 0, 7},       // an unknown mode answers false after the check
      {"MISSION", 0, 0, 2, 0, 7},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode));
    // Each case gets its own scenario, since a change made before a refusal is not taken back and
    // would shift the turn for the next case.
    auto map = zvtest::MakeSavedScenario(6);
    const CKelmoraScenario* root = zvtest::RootOf(*map);
    for (int slot = 1; slot < CKelmoraScenario::kContainerCount; ++slot)
    {
      map->InsertObject(new CTestContainer(*root->GetContainerId(slot), slot));
    }
    CRecordingVisitor visitor(map.get());
    visitor.refuseAt = {c.name, c.refuseMode};
    EXPECT_FALSE(ApplyScenarioVisitor(&visitor, map.get(), c.mode));
    EXPECT_EQ(visitor.Order(0).size(), c.checkVisits);
    EXPECT_EQ(visitor.Order(1).size(), c.changeVisits);
    EXPECT_EQ(GetScenarioInfo(map.get())->GetCurrentTurn().Get(), c.turn);
  }
}

TEST_F(Visitors, IncompleteScenariosAreRefusedBeforeAnyVisit)
{
  const CKelmoraID rootId = ScenarioId(6, "SC", 0);
  const CKelmoraID hintsId = ScenarioId(6, "HT", 0);
  const CKelmoraID mapId = ScenarioId(6, "MP", 0);
  // Each entry damages a complete scenario in one way. The missing hints are the telling case:
  // they come last in the order, so a pass that looked containers up only on reaching them would
  // already have visited the other 20.
  const std::vector<std::pair<const char*, std::function<void(CKelmoraScenarioMap&)>>> cases = {
      {"no root", [&](CKelmoraScenarioMap& m) { m.EraseObject(rootId); }},
      {"root of another class",
       [&](CKelmoraScenarioMap& m) { m.ReplaceObject(new zvtest::CTestObject(rootId, 0, "")); }},
      {"root without containers",
       [&](CKelmoraScenarioMap& m) { m.ReplaceObject(new CKelmoraScenario(&rootId)); }},
      {"last container missing", [&](CKelmoraScenarioMap& m) { m.EraseObject(hintsId); }},
      {"container that is no container",
       [&](CKelmoraScenarioMap& m) { m.ReplaceObject(new zvtest::CTestObject(mapId, 0, "")); }},
      {"container under an identifier of another kind",
       [&](CKelmoraScenarioMap& m)
       {
         m.InsertObject(new CTestContainer(ScenarioId(6, "PN", 1), CKelmoraScenario::MAP));
         CKelmoraScenario* root = GetScenarioRoot(&m);
         // The root refuses an identifier of another kind and goes on naming mapId. Erasing that
         // object then leaves the slot without a container, although one marked as MAP lies in the
         // map under the PN identifier.
         ASSERT_FALSE(root->SetContainerId(CKelmoraScenario::MAP, ScenarioId(6, "PN", 1)));
         m.EraseObject(mapId);
       }},
  };
  for (const auto& [name, damage] : cases)
  {
    SCOPED_TRACE(name);
    // Called by hand to build a fresh scenario, because the case before has damaged the one in
    // m_map.
    SetUp();
    damage(*m_map);
    CRecordingVisitor visitor(m_map.get());
    EXPECT_FALSE(ApplyScenarioVisitor(&visitor, m_map.get(), 1));
    // The single pass must refuse as well, not only the function that runs check and change. The
    // empty visit list then covers both calls.
    EXPECT_FALSE(VisitScenarioContainers(&visitor, m_map.get(), 0));
    EXPECT_TRUE(visitor.visits.empty());
  }
  CScenarioVisitor visitor(m_map.get());
  // A null visitor and a null map are each answered with false.
  EXPECT_FALSE(ApplyScenarioVisitor(nullptr, m_map.get(), 0));
  EXPECT_FALSE(ApplyScenarioVisitor(&visitor, nullptr, 0));
}
// In its change pass at INFO (the first container) replaces or erases the
// MAP container; records which container reaches its map operation.
class CReplacingVisitor : public CScenarioVisitor
{
public:
  CReplacingVisitor(CKelmoraScenarioMap* map, bool erase) : CScenarioVisitor(map), m_map(map), m_erase(erase)
  {
  }

  bool VisitScenarioInfo(int mode, CScenarioInfo*) override
  {
    // The check pass leaves the map alone, so it succeeds with the original container, and the
    // swap happens between the check and the change of MAP.
    if (mode == kChange)
    {
      const CKelmoraID mapId = *GetScenarioRoot(m_map)->GetMapId();
      if (m_erase)
      {
        m_map->EraseObject(mapId);
      }
      else
      {
        auto* container = new CTestContainer(mapId, CKelmoraScenario::MAP);
        replacement = container;
        m_map->ReplaceObject(container);
      }
    }
    return true;
  }
  bool VisitMap(int mode, CKelmoraMap* map) override
  {
    // Only the change pass is noted; the pointer seen during the check belongs to the container
    // that is about to go.
    if (mode == kChange)
    {
      visited = map;
    }
    return true;
  }

  // Kept as untyped pointers because the replacement is a CTestContainer while VisitMap receives a
  // CKelmoraMap pointer. They serve only for comparing addresses.
  const void* replacement = nullptr;
  const void* visited = nullptr;

private:
  CKelmoraScenarioMap* m_map;
  bool m_erase;
};

// A container replaced during a pass is visited as the new object, never
// through a pointer to the freed one; one that was removed stops the pass.
TEST_F(Visitors, ContainersAreFoundWhenTheirTurnComes)
{
  CReplacingVisitor replacing(m_map.get(), false);
  EXPECT_TRUE(ApplyScenarioVisitor(&replacing, m_map.get(), 1));
  ASSERT_NE(replacing.replacement, nullptr);
  EXPECT_EQ(replacing.visited, replacing.replacement);

  CReplacingVisitor erasing(m_map.get(), true);
  // The check pass still finds the container, so the false comes from the change pass. INFO
  // precedes MAP, so the container is gone when its turn comes, and VisitMap is not called in that
  // pass.
  EXPECT_FALSE(ApplyScenarioVisitor(&erasing, m_map.get(), 1));
  EXPECT_EQ(erasing.visited, nullptr);
}

// Records the map container that each pass reaches.
class CMapProbe : public CScenarioVisitor
{
public:
  using CScenarioVisitor::CScenarioVisitor;

  bool VisitMap(int /*mode*/, CKelmoraMap* map) override
  {
    seen = map;
    return true;
  }

  const void* seen = nullptr;
};

// Each dispatch visits the containers the map holds and the root names at
// that moment, whatever an earlier dispatch found.
TEST_F(Visitors, EachDispatchVisitsTheContainersOfTheMomentItStarts)
{
  const CKelmoraID mapId = ScenarioId(6, "MP", 0);
  CMapProbe probe(m_map.get());
  ASSERT_TRUE(VisitScenarioContainers(&probe, m_map.get(), 0));
  // Sets the starting point: the probe sees the very object that the map holds under the
  // identifier.
  EXPECT_EQ(probe.seen, m_map->FindObject(&mapId));

  // Replaced between two dispatches.
  auto* replacement = new CTestContainer(mapId, CKelmoraScenario::MAP);
  ASSERT_TRUE(m_map->ReplaceObject(replacement));
  ASSERT_TRUE(VisitScenarioContainers(&probe, m_map.get(), 0));
  EXPECT_EQ(probe.seen, replacement);

  // The root names another container of the kind, the map's objects unchanged since the last dispatch.
  const CKelmoraID otherId = ScenarioId(6, "MP", 1);
  auto* other = new CTestContainer(otherId, CKelmoraScenario::MAP);
  ASSERT_TRUE(m_map->InsertObject(other));
  // This extra dispatch comes after the insertion, so that the only difference before the next one
  // is the identifier in the root. A lookup remembered until the map's objects change would still
  // give the old container there.
  ASSERT_TRUE(VisitScenarioContainers(&probe, m_map.get(), 0));
  ASSERT_TRUE(GetScenarioRoot(m_map.get())->SetContainerId(CKelmoraScenario::MAP, otherId));
  ASSERT_TRUE(VisitScenarioContainers(&probe, m_map.get(), 0));
  EXPECT_EQ(probe.seen, other);

  // Erased since the last dispatch: refused before any visit.
  ASSERT_TRUE(m_map->EraseObject(otherId));
  // Cleared so that a pointer from the dispatch before cannot pass for a visit. The container
  // under mapId is still in the map, but the root no longer names it, so it does not step in for
  // the erased one.
  probe.seen = nullptr;
  EXPECT_FALSE(ApplyScenarioVisitor(&probe, m_map.get(), 0));
  EXPECT_EQ(probe.seen, nullptr);
}
}
