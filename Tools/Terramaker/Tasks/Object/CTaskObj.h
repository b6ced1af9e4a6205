#pragma once

#include "Interface/MsgBox/CQuestionBox.h"
#include "Platform/Os/Rect.h"
#include "Scenario/Map/MapGeometry.h"
#include "Strategic/Tasks/ICanSelect.h"
#include "Terramaker/Tasks/CTaskBase.h"
#include "Terramaker/Tasks/Object/CFootprintMarker.h"

#include <memory>
#include <string>

class CInterfCursor;
class CTargetMarker;
class ITransImage;

namespace terramaker
{
class CObjectInterf;

// The base of the object panel's tools: the mouse becomes the object's
// picture snapped to the cells (an invalid mark where the tool may not act),
// the target marker shows the objects under it, the cells a larger object
// would cover are marked, and a left click on a cell the tool accepts makes
// the tool act; a click on a cell of the map it refuses tells why. A change
// marks the scenario modified. Esc gives the panel its own tool back.
class CTaskObj : public CTaskBase, public ICanSelect
{
public:
  explicit CTaskObj(CObjectInterf& view);
  ~CTaskObj() override;

  bool FindCursor(CInterfCursor** cursor, const POINT& point) override;
  bool OnMouseButton(std::uint16_t message, const POINT& point) override;
  bool OnKey(std::uint16_t key, std::uint16_t keyData) override;
  // No tile is chosen: the marker shows only the objects.
  bool CanSelect(const MapPosition&) override { return false; }

  // Width and height of the footprint in cells.
  virtual SIZE GetObjectSize() const { return SIZE{1, 1}; }
  // True when the scenario changed.
  virtual bool Apply(const MapPosition& cell) = 0;
  virtual bool CanApply(const MapPosition& cell) = 0;
  // The cursor of a cell the tool accepts or refuses; null for the view's.
  virtual CInterfCursor* GetCursor(bool valid);
  // Why the tool refuses the cell, told when it is clicked; a placing
  // tool's reasons by default, "" to tell nothing.
  virtual std::string RefusalReason(const MapPosition& cell);

  CObjectInterf& GetView() const { return m_view; }
  // The footprint's first cell for the mouse at the point (the point moved
  // up by 14 pixels per cell of width beyond the first); (-1, -1) off the map.
  MapPosition CellAt(const POINT& point) const;
  // Whether the cell lies on the scenario's map.
  bool IsOnMap(const MapPosition& cell) const;
  CTargetMarker* GetMarker() const { return m_marker.get(); }
  const CFootprintMarker& GetFootprint() const { return m_footprint; }
  const CQuestionBox& GetRefusalBox() const { return m_refusal; }

protected:
  // The two cursors from the object's map picture (base: the symbol cursor
  // under the picture); the old ones stay when the picture does not load.
  bool BuildCursors(const char* imageName, int baseCursor = 0);
  void DropCursors();
  // Shows the map elements covering the cell again.
  void RedrawAll() const;

private:
  CObjectInterf& m_view;
  std::unique_ptr<CTargetMarker> m_marker;
  CFootprintMarker m_footprint;
  CQuestionBox m_refusal;
  // The object's picture, lent to the valid or refusing cursor's layer at
  // every mouse move; it goes after the cursors.
  std::unique_ptr<ITransImage> m_image;
  std::unique_ptr<CInterfCursor> m_valid;
  std::unique_ptr<CInterfCursor> m_invalid;
};
}
