#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Map/MapGeometry.h"

#include <cstdint>
#include <memory>

class CKelmoraMap;
class CKelmoraPlan;

namespace zvtest
{
// A map element of the tests: an identifier of a map-element type (FO, RO,
// KC, BG, CR ...), a position and a footprint. It does not stream.
class CTestMapElement : public IKelScenarioObject, public IMapElement
{
public:
  CTestMapElement(const CKelmoraID& id, MapPosition position, MapSize size = {1, 1})
      : m_id(id), m_position(position), m_size(size)
  {
  }

  const CKelmoraID* GetId() const override { return &m_id; }
  bool Stream(const IKelmoraObjectMap*, IKelmoraStreamEnv*) override { return false; }
  const MapPosition* GetPosition() const override { return &m_position; }
  const MapSize* GetSize() const override { return &m_size; }

private:
  CKelmoraID m_id;
  MapPosition m_position;
  MapSize m_size;
};

// The saved scenario of the tests (MakeSavedScenario) with a map and a plan
// of that side and all the map's blocks, every cell neutral plain with tile 0
// and variant 0. With standIns, the containers that the library does not
// have yet stand in (CTestContainer), so that visitors can be applied; such a
// scenario cannot be saved.
std::unique_ptr<CKelmoraScenarioMap> MakeMapScenario(int scenarioIndex, int side, bool standIns);

CKelmoraMap* MapOf(const CKelmoraScenarioMap& map);
CKelmoraPlan* PlanOf(const CKelmoraScenarioMap& map);

// The word of a cell with that terrain and ground and no tiles.
uint32_t CellWord(const LTerrainCategory& terrain, const LGroundCategory& ground);
// The word of a cell, through its block; the tests' set-up asserts the block.
uint32_t CellWordAt(const IKelmoraObjectMap* map, MapPosition cell);
void SetCellWord(IKelmoraObjectMap* map, MapPosition cell, uint32_t word);
}
