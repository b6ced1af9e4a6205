#pragma once

#include "Scenario/Map/MapGeometry.h"

#include <array>
#include <cstdint>

class CAiContext;
class CFortification;

// How close each cell lies to the computer player's own fortifications: a
// byte per cell that rises towards every city (to 13 cells around it, more
// for a larger village), saturating at 255.
class CAiInfluenceMap
{
public:
  static constexpr int kSide = 96;
  static constexpr int kBaseRadius = 13;

  void Build(const CAiContext& context);
  // The cell's byte times 4; 0 off the grid.
  int GetInfluence(const MapPosition& cell) const;
  // The largest influence over the cells the fortification covers.
  int MaxInfluenceOver(const CFortification& fortification) const;
  // Adds one fortification's rise around its far corner, with the radius.
  void AddRise(const MapPosition& centre, int radius);
  void Clear(int mapSide);

private:
  int m_side = 0;
  std::array<uint8_t, kSide * kSide> m_cells{};
};
