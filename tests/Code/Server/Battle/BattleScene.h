#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Random.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/MapGeometry.h"
#include "Server/Rules/CBattleState.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zvtest
{
// A battle field on the rules scenario (MakeRulesScenario): stacks built
// unit by unit from the sample game data, placed where the test asks.
class BattleScene
{
public:
  BattleScene();

  CKelmoraScenarioMap* Map() const { return m_map.get(); }
  // A new stack of the player (0: none) at the cell, led by a new unit of the
  // type standing at the position (-1: where the stack put it).
  CKelmoraID AddStack(const char* leaderType, int player, MapPosition cell, int leaderPosition = -1);
  // A new unit of the type in the stack's group at the position.
  CKelmoraID AddUnit(const CKelmoraID& stackId, const char* type, int position);
  CKelmoraID LeaderOf(const CKelmoraID& stackId) const;
  // The unit's hit points in the scenario, and a change of them.
  int Hp(const CKelmoraID& unitId) const;
  void Wound(const CKelmoraID& unitId, int amount);

private:
  std::unique_ptr<CKelmoraScenarioMap> m_map;
  int m_nextStack = 20;
  int m_nextUnit = 300;
};

// Every draw of the shared generator answers 0 while one lives (no misses,
// no spread); the generator's state comes back afterwards.
class ZeroDraws
{
public:
  ZeroDraws();
  ~ZeroDraws();
  ZeroDraws(const ZeroDraws&) = delete;
  ZeroDraws& operator=(const ZeroDraws&) = delete;

private:
  int m_index = 0;
  std::array<uint32_t, kRandomTableSize> m_table{};
};

// The sorted positions, for comparing target lists.
std::vector<int> Sorted(std::vector<int> positions);
}
