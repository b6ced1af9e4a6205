#pragma once

#include "Scenario/Map/MapGeometry.h"

// One straight piece of a move as it is shown: its cells, the facing of the
// stack along it and what it is.
struct SMoveSegment
{
  enum EKind
  {
    kLandStart = 0, // land, the move sound starts
    kLand = 1,
    kWaterStart = 2, // water, the boat sound starts
    kWater = 3
  };

  MapPosition from;
  MapPosition to;
  int direction = 0;
  int kind = kLand;

  bool IsWater() const { return kind == kWaterStart || kind == kWater; }
  friend bool operator==(const SMoveSegment& a, const SMoveSegment& b)
  {
    return a.from == b.from && a.to == b.to && a.direction == b.direction && a.kind == b.kind;
  }
};
