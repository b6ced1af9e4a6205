#pragma once

#include "Interface/Tasks/CFreeTask.h"
#include "Scenario/Map/MapGeometry.h"

#include <vector>

class IKelmoraObjectMap;

namespace terramaker
{
class IMapViewHost;

// The base of the editor's tasks: the editing phase and its scenario.
class CTaskBase : public CFreeTask
{
public:
  CTaskBase(CTaskManager* manager, IMapViewHost& host);

  IMapViewHost& GetHost() const { return m_host; }
  IKelmoraObjectMap* GetObjectMap() const { return m_map; }

  // The cells of the straight way from one cell (left out) to another, in
  // their order: what a drag passed over between two moves.
  static std::vector<MapPosition> CellsAlong(const MapPosition& from, const MapPosition& to);

private:
  IMapViewHost& m_host;
  IKelmoraObjectMap* m_map;
};
}
