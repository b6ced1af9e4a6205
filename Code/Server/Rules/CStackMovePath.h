#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Client/Messages/CPathPoint.h"
#include "Scenario/Map/MapGeometry.h"

#include <span>
#include <vector>

class CKelmoraID;
class IKelmoraObjectMap;
struct StackPathRecord;

// The path of one stack toward a target cell: the cells it walks through
// with the movement cost run up to each, how far it gets this turn (its
// reachable end) and the stack it meets at the end. The server's moves, the
// computer players and the strategic view all walk stacks through it.
class CStackMovePath
{
public:
  using Points = std::vector<CPathPoint>;

  // Searches the path. seesInvisible: the mover knows of invisible stacks;
  // zoneOfControl: foreign stacks close the cells around them (always so
  // for an invisible mover); goalIsObject: the target is an object reached
  // from a cell next to it.
  CStackMovePath(IKelmoraObjectMap* map, const CKelmoraID& stackId, const MapPosition& target,
                 bool seesInvisible, bool zoneOfControl, bool goalIsObject);
  // Takes a client's points when CheckClientPath accepts them, with the
  // costs worked out here (the client's own are ignored); else no path.
  CStackMovePath(IKelmoraObjectMap* map, std::span<const CPathPoint> clientPoints, const CKelmoraID& stackId,
                 const MapPosition& target, bool seesInvisible);
  CStackMovePath(const CStackMovePath&) = delete;
  CStackMovePath& operator=(const CStackMovePath&) = delete;
  ~CStackMovePath();

  bool HasPath() const;
  // The stack had movement points when the path was made.
  bool CanMove() const;
  // The cell the search aimed at (a city's target is its corner).
  MapPosition GetGoal() const;
  MapPosition GetLastPoint() const;
  MapPosition GetReachableEnd() const;
  // The stack gets to the path's last point this turn (false without a path).
  bool EndsAtReachable() const;
  // A foreign stack met at the end of the walk, to be attacked; or null.
  const CKelmoraID* GetEndObject() const;
  // An allied stack met at the end, or an invisible foreign one; or null.
  const CKelmoraID* GetMetObject() const;
  // When the walk ends at its last point, the stack or foreign city on the
  // goal; else null.
  const CKelmoraID* GetTargetObject(bool seesInvisible) const;

  // The points in walking order, up to the reachable end unless all is set.
  // GetPoints replaces the list, AppendPoints adds to it.
  void GetPoints(Points* points, bool all) const;
  void AppendPoints(Points* points, bool all) const;
  // The stack pays the running cost of the path's last point (its movement
  // points stop at 0).
  bool SpendMovement();

private:
  void FindStackPath(bool seesInvisible, bool zoneOfControl, bool goalIsObject);
  void FinishPath(bool seesInvisible);
  MapPosition ComputeReachableEnd(bool seesInvisible) const;

  OwnerPtr<StackPathRecord> m_record;
};
