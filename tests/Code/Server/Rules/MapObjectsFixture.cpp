#include "MapObjectsFixture.h"

#include "CityFixtures.h"
#include "MapFixture.h"
#include "ObjectFixtures.h"
#include "TestObjects.h"
#include "VisitorFixture.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TLandmark.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"

#include <gtest/gtest.h>

#include <memory>

namespace zvtest
{
namespace
{
template <class T> T* Place(CKelmoraScenarioMap& map, std::unique_ptr<T> object)
{
  T* placed = object.get();
  EXPECT_TRUE(map.InsertObject(object.release()));
  EXPECT_TRUE(GetKelmoraPlan(&map)->AddElement(placed));
  return placed;
}

CKelmoraID FindLandmarkType(bool mountain)
{
  for (const auto& entry : *LoadedTable(&CGlobalData::GetLandmarks))
  {
    const auto* type = dynamic_cast<const TLandmark*>(entry.second);
    if (type != nullptr && type->IsMountain() == mountain)
    {
      return entry.first;
    }
  }
  ADD_FAILURE() << "no landmark type with mountain " << mountain;
  return CKelmoraID();
}
}

CKelmoraID AddRodAt(CKelmoraScenarioMap& map, int owner, const MapPosition& cell)
{
  CKelRodList* rods = GetRodList(&map);
  CKelmoraID id;
  rods->MakeRodId(&id, cell);
  auto rod = std::make_unique<CKelRod>(&id);
  EXPECT_TRUE(rod->Setup(&map, VisitorPlayer(owner), cell));
  Place(map, std::move(rod));
  EXPECT_TRUE(rods->AddRod(&map, nullptr, id));
  return id;
}

CKelmoraID AddCrystalAt(CKelmoraScenarioMap& map, int number, const LResourceType& resource,
                        const MapPosition& cell)
{
  const CKelmoraID id = ScenarioId(kVisitorScenario, "CR", number);
  auto crystal = std::make_unique<CKelCrystal>(&id);
  EXPECT_TRUE(crystal->Setup(resource, cell));
  Place(map, std::move(crystal));
  EXPECT_TRUE(GetCrystalList(&map)->Add(nullptr, id));
  return id;
}

CKelmoraID AddLandmarkAt(CKelmoraScenarioMap& map, int number, bool mountain, const MapPosition& cell)
{
  const CKelmoraID id = ScenarioId(kVisitorScenario, "MM", number);
  auto landmark = std::make_unique<CKelLandmark>(&id);
  EXPECT_TRUE(landmark->Setup(&map, FindLandmarkType(mountain), cell));
  Place(map, std::move(landmark));
  EXPECT_TRUE(GetLandmarkList(&map)->Add(nullptr, id));
  return id;
}

CKelmoraID AddVillageAt(CKelmoraScenarioMap& map, int number, int owner, const MapPosition& cell)
{
  CitySetup setup;
  setup.scenarioIndex = kVisitorScenario;
  setup.number = number;
  setup.owner = owner != 0 ? IdText(VisitorPlayer(owner)) : "";
  setup.x = cell.x;
  setup.y = cell.y;
  setup.size = 1;
  CFortification* village = Place(map, MakeCity(setup, &map));
  EXPECT_TRUE(GetFortificationList(&map)->Add(&map, nullptr, *village->GetId()));
  return *village->GetId();
}

CKelmoraID AddCapital(CKelmoraScenarioMap& map, int owner)
{
  CitySetup setup;
  setup.scenarioIndex = kVisitorScenario;
  setup.number = 9;
  setup.capital = true;
  setup.owner = IdText(VisitorPlayer(owner));
  setup.x = 34;
  setup.y = 34;
  CFortification* capital = Place(map, MakeCity(setup, &map));
  EXPECT_TRUE(GetFortificationList(&map)->Add(&map, nullptr, *capital->GetId()));
  return *capital->GetId();
}

void SetCell(CKelmoraScenarioMap& map, const MapPosition& cell, const LTerrainCategory& terrain,
             const LGroundCategory& ground)
{
  SetCellWord(&map, cell, CellWord(terrain, ground));
}

LTerrainCategory TerrainAt(const CKelmoraScenarioMap& map, const MapPosition& cell)
{
  LTerrainCategory terrain;
  EXPECT_TRUE(GetKelmoraMap(&map)->GetTerrain(&terrain, cell, &map));
  return terrain;
}
}
