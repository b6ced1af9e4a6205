/*
 * Builds the cursor picture that marks an object's footprint. Each update picks the mark, asks the
 * map control where each covered cell lies on the screen, makes those corners relative to their
 * common box and gives the cursor layer a new CFootprintImage.
 */
#include "Terramaker/Tasks/Object/CFootprintMarker.h"

#include "Engine/Images/ITransImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Views/CIsoInterface.h"
#include "Terramaker/Tasks/Object/CFootprintImage.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace terramaker
{
CFootprintMarker::CFootprintMarker() = default;

CFootprintMarker::~CFootprintMarker() = default;

ITransImage* CFootprintMarker::Mark(bool accepted)
{
  std::unique_ptr<ITransImage>& mark = m_marks[accepted ? 1 : 0];
  // Each mark is loaded at its first use and kept; a failed load leaves null and is tried again at
  // the next call.
  if (!mark)
    mark = LoadObjectPicture(accepted ? kAccepted : kRefused);
  return mark.get();
}

void CFootprintMarker::Update(CInterfCursor& cursor, int layer, CIsoInterface& control, const POINT& mouse,
                              const MapPosition& cell, const SIZE& size, bool accepted)
{
  m_accepted = accepted;
  // Reset before the early return, so that without a mark the count is zero.
  m_shown = 0;
  ITransImage* mark = Mark(accepted);
  if (mark == nullptr)
    return;
  // Each marked cell's box corner on the screen, and the box around them.
  const SmartPtr<CIsoEngine> engine = CIsoEngine::Get();
  // Without an engine the map has no size, so each cell counts as off the map.
  const SIZE side = engine ? engine->GetMapSize() : SIZE{0, 0};
  std::vector<POINT> places;
  // The box starts inside out, so the first corner replaces all four edges.
  RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  // A footprint of one cell never enters the loop; its picture has no places.
  for (int y = cell.y; size.cx * size.cy > 1 && y < cell.y + size.cy; ++y)
    for (int x = cell.x; x < cell.x + size.cx; ++x)
    {
      if (x < 0 || y < 0 || x >= side.cx || y >= side.cy)
        continue;
      POINT corner{0, 0};
      control.CellToScreen(SIsoCell{x, y}, corner);
      places.push_back(corner);
      box = RECT{std::min(box.left, corner.x), std::min(box.top, corner.y),
                 std::max(box.right, corner.x + CIsoEngine::kCellWidth),
                 std::max(box.bottom, corner.y + CIsoEngine::kCellHeight)};
    }
  for (POINT& place : places)
    place = POINT{place.x - box.left, place.y - box.top};
  m_shown = static_cast<int>(places.size());
  const SIZE extent = places.empty() ? SIZE{0, 0} : SIZE{box.right - box.left, box.bottom - box.top};
  // With the box's left edge at 100 and the mouse at 150, the hot spot's x is 50. It is worked out
  // before places is moved from below.
  const POINT hotSpot = places.empty() ? POINT{0, 0} : POINT{mouse.x - box.left, mouse.y - box.top};
  // The picture refers to the mark in m_marks, so this marker has to outlive it.
  cursor.SetImage(layer, new CFootprintImage(*mark, std::move(places), extent), hotSpot, &control.GetRect());
}
}
