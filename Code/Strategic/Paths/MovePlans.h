#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Messages/CPathPoint.h"
#include "Scenario/Map/MapGeometry.h"

#include <functional>
#include <vector>

class IKelmoraObjectMap;

// One planned walk of a stack as the map shows it: every point in walking
// order with the cost run up to it, the cell aimed at, the first and last
// points, how far the stack gets this turn, and whether an object waits at
// the end of the walk (an attack, a city to take, a noble's action).
struct MovePlan
{
  std::vector<CPathPoint> points;
  bool meetsObject = false;
  MapPosition target{-1, -1};
  MapPosition first{-1, -1};
  MapPosition last{-1, -1};
  MapPosition reachableEnd{-1, -1};

  bool HasPath() const { return !points.empty(); }
};

// The plan of the stack to the cell; avoid keeps the walk off the cells
// next to foreign stacks. No points when there is no way.
MovePlan PlanMove(IKelmoraObjectMap* map, const CKelmoraID& stack, const MapPosition& cell, bool avoid);
// The plan over stored points toward the cell (a plan kept from an earlier
// turn); no points when they no longer make a walk.
MovePlan ReplanMove(IKelmoraObjectMap* map, const CKelmoraID& stack, const MapPosition& cell,
                    const std::vector<CPathPoint>& points);

// Whether a click on the cell, with avoid as given, confirms the plan shown
// (made with shownAvoid): the same avoid, and the plan's last point or a
// cell whose own plan aims at the same target.
bool ConfirmsPlan(IKelmoraObjectMap* map, const CKelmoraID& stack, const MovePlan& shown, bool shownAvoid,
                  const MapPosition& cell, bool avoid);

// One marker of a shown path.
struct MovePathMarker
{
  MapPosition cell;
  const char* image;
};

// Marker pictures: this turn's steps, later turns' steps (after a stop
// with an encounter, or without), and the encounter at this turn's end
// (a noble's, or any other leader's).
namespace MovePathImage
{
inline constexpr const char* kThisTurn = "GSYN0108";
inline constexpr const char* kLaterAfterEncounter = "GSYN0118";
inline constexpr const char* kLater = "GSYN0128";
inline constexpr const char* kEncounter = "GSYN0138";
inline constexpr const char* kNobleEncounter = "GSYN0148";
}

// The markers of a plan, in walking order: no marker on the stack's own
// cell nor on a cell where a visible stack stands; this turn's steps up to
// the reachable end, where an encounter shows when met, then the later
// turns' steps.
std::vector<MovePathMarker>
ChooseMovePathMarkers(const std::vector<CPathPoint>& points, const MapPosition& stackCell,
                      const MapPosition& reachableEnd, bool met, bool noble,
                      const std::function<bool(const MapPosition&)>& holdsVisibleStack);

// The markers of the stack's plan on the map: an encounter shows when an
// object the stack would meet stands next to this turn's end.
std::vector<MovePathMarker> MarkersOfPlan(IKelmoraObjectMap* map, const CKelmoraID& stack,
                                          const MovePlan& plan);
