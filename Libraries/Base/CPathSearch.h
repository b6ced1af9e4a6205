#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/IPathFinder.h"

#include <memory>
#include <vector>

class CMemPool;
struct CPathSearchState;

// A* search on a square grid with eight neighbours per cell. It runs from
// the destination towards the start, so that the parent links from the start
// give the path in walking order. One object serves one thread.
class CPathSearch
{
public:
  // One cell of a found path and the cost of reaching it from the path's
  // first cell.
  struct Step
  {
    std::int32_t x;
    std::int32_t y;
    std::int32_t cost;
  };

  CPathSearch();
  ~CPathSearch();
  CPathSearch(const CPathSearch&) = delete;
  CPathSearch& operator=(const CPathSearch&) = delete;

  // Fills path with the cells from start to destination and answers true;
  // on failure the path is empty. keepStart false drops the start cell;
  // enterDestination true asks for a passable destination and keeps it as the
  // last cell, false allows an impassable one and drops it.
  bool FindPath(std::vector<Step>& path, IPathFinder& finder, const GridPos& start,
                const GridPos& destination, bool keepStart, bool enterDestination);

private:
  std::unique_ptr<CPathSearchState> m_state;
};

// The pool the path searches take their nodes from: made by the first call
// (or at start-up), dropped at program exit. Searches hold their own share.
SmartPtr<CMemPool> GetPathSearchPool();
void ReleasePathSearchPool();
