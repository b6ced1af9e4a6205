/*
 * Builds the scenario that the rule tests share and the set of cells a scouting stack is expected
 * to see.
 */
#include "RulesFixture.h"

#include "ScenarioFixture.h"
#include "TestObjects.h"
#include "VisitorFixture.h"

#include "Scenario/Map/CKelmoraMapFog.h"

#include <gtest/gtest.h>

namespace zvtest
{
namespace
{
constexpr int kSide = 48;

void AddFog(CKelmoraScenarioMap* map, int player)
{
  const CKelmoraID fogId = ScenarioId(kVisitorScenario, "FG", player);
  const CKelmoraID playerId = VisitorPlayer(player);
  auto fog = std::make_unique<CKelmoraMapFog>(&fogId);
  fog->SetPlayerId(&playerId);
  ASSERT_TRUE(fog->SetSide(kSide));
  // The map owns the fog once the insert succeeds, so it is released only afterwards; an earlier
  // failure lets the unique_ptr free it.
  ASSERT_TRUE(map->InsertObject(fog.get()));
  fog.release();
}
}

std::unique_ptr<CKelmoraScenarioMap> MakeRulesScenario()
{
  EXPECT_TRUE(LoadProcessGlobalData());
  std::unique_ptr<CKelmoraScenarioMap> map = MakeVisitorScenario();
  for (int player = 1; player <= 3; ++player)
  {
    AddFog(map.get(), player);
  }
  return map;
}

// Radius 2 gives 25 - 4 = 21 cells. Cells off the map are kept, so callers near an edge must skip
// them.
MapPositionSet ScoutSquare(const MapPosition& cell, int radius)
{
  MapPositionSet tiles;
  for (int y = cell.y - radius; y <= cell.y + radius; ++y)
  {
    for (int x = cell.x - radius; x <= cell.x + radius; ++x)
    {
      const bool cornerX = x == cell.x - radius || x == cell.x + radius;
      const bool cornerY = y == cell.y - radius || y == cell.y + radius;
      if (!(cornerX && cornerY))
      {
        tiles.insert({x, y});
      }
    }
  }
  return tiles;
}
}
