#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Messages/CPathPoint.h"
#include "Scenario/Map/MapGeometry.h"

#include <optional>
#include <vector>

class CKelStackList;
class IKelmoraObjectMap;

// The local player's stacks in the order of the scenario's stack list, each
// with a done flag (skipped by "next leader") and a stored destination with
// the path towards it. The strategic screen and its map tasks read and
// write it; the game phase fills it as stacks appear.
class StackRoster
{
public:
  struct Entry
  {
    CKelmoraID stack;
    bool done = false;
    MapPosition destination{-1, -1};
    std::vector<CPathPoint> path;
  };
  struct Destination
  {
    MapPosition cell;
    std::vector<CPathPoint> path;
  };

  // Appends every stack of the list that the player owns and that is not
  // yet in the roster (not done, no destination).
  void Fill(const CKelStackList& stacks, const IKelmoraObjectMap* objectMap, const CKelmoraID& player);
  void Remove(const CKelmoraID& stack);
  void ClearDone();
  int CountNotDone() const;
  // False for a stack outside the roster.
  bool IsDone(const CKelmoraID& stack) const;
  void SetDone(const CKelmoraID& stack, bool done);
  // The next stack not done after the given one (from the first entry
  // without one, or when it is not in the roster), wrapping to the start;
  // none when every entry is done.
  std::optional<CKelmoraID> Next(const CKelmoraID* after) const;
  void SetDestination(const CKelmoraID& stack, const MapPosition& cell, const std::vector<CPathPoint>& path);
  void ClearDestination(const CKelmoraID& stack);
  std::optional<Destination> GetDestination(const CKelmoraID& stack) const;
  // The stack reached the cell: when it lies on the stored path, the path
  // loses every cell up to and including it (true); an emptied path clears
  // the destination.
  bool AdvancePath(const CKelmoraID& stack, const MapPosition& reached);

  bool Contains(const CKelmoraID& stack) const { return Find(stack) != nullptr; }
  const std::vector<Entry>& GetEntries() const noexcept { return m_entries; }

private:
  Entry* Find(const CKelmoraID& stack);
  const Entry* Find(const CKelmoraID& stack) const;

  std::vector<Entry> m_entries;
};
