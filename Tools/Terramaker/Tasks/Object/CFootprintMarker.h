#pragma once

#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"

#include <memory>

class CInterfCursor;
class CIsoInterface;
class ITransImage;

namespace terramaker
{
// Marks every cell that an object larger than one cell would cover while a
// tool places or moves it: the accepting mark where the tool may act, the
// target mark where it refuses. The marks go into the tool's cursor, over
// the object's picture that the cursor carries (on the map they lay under
// it, hidden). Cells off the map are never marked.
class CFootprintMarker
{
public:
  static constexpr const char* kAccepted = "GSYN0238";
  static constexpr const char* kRefused = "GSYN0248";

  CFootprintMarker();
  ~CFootprintMarker();
  CFootprintMarker(const CFootprintMarker&) = delete;
  CFootprintMarker& operator=(const CFootprintMarker&) = delete;

  // Puts the marks of the footprint of the size whose first cell is the
  // cell into the cursor's layer, where the map control shows those cells
  // for the mouse point, clipped to the control; a footprint of one cell is
  // not marked (the layer then draws nothing).
  void Update(CInterfCursor& cursor, int layer, CIsoInterface& control, const POINT& mouse,
              const MapPosition& cell, const SIZE& size, bool accepted);
  // Forgets the marks counted (the mouse left the map).
  void Clear() { m_shown = 0; }
  int CountShown() const { return m_shown; }
  bool IsAccepted() const { return m_accepted; }

private:
  ITransImage* Mark(bool accepted);

  std::unique_ptr<ITransImage> m_marks[2];
  bool m_accepted = false;
  int m_shown = 0;
};
}
