/*
 * Turns a map cell into the screen point to click, and a control's name into a click on the
 * editing screen's panel; a null view, map or panel is answered by (0, 0) or false.
 */
#include "EditorViewInput.h"

#include "Engine/Map/CIsoEngine.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Views/CIsoInterface.h"
#include "SceneKit.h"
#include "Terramaker/MapView/CIsoView.h"

#include <cstdlib>
#include <string>

namespace zveditor
{
POINT CellPoint(terramaker::CIsoView* view, const MapPosition& cell, int width, bool centre)
{
  CIsoInterface* map = view != nullptr ? view->GetMapControl() : nullptr;
  POINT point{0, 0};
  if (map == nullptr)
    return point;
  if (centre)
    map->CenterOn(SIsoCell{cell.x, cell.y});
  map->CellToScreen(SIsoCell{cell.x, cell.y}, point);
  // The point is moved half a cell right and down, then 14 pixels further down for each cell of
  // width beyond the first: width 1 adds nothing, width 3 adds 28.
  return POINT{point.x + CIsoEngine::kCellWidth / 2,
               point.y + CIsoEngine::kCellHeight / 2 + 14 * (width - 1)};
}

bool ClickPanel(terramaker::CIsoView* view, const char* control)
{
  CDialogInterf* panel = view != nullptr ? view->GetPanelDialog() : nullptr;
  if (panel == nullptr)
    return false;
  if (panel->FindControl(control) != nullptr)
  {
    zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(panel, control));
    return true;
  }
  const std::string name = control;
  const std::size_t last = name.rfind('_');
  // The last underscore parts group from number: in "TOG_OBJECTS_10" it stands at 11, giving
  // "RAD_OBJECTS" and index 9. A name with no group between, such as "TOG_5", is refused.
  if (name.rfind("TOG_", 0) != 0 || last == std::string::npos || last <= 4)
    return false;
  const std::string group = "RAD_" + name.substr(4, last - 4);
  auto* radio = dynamic_cast<CRadioButtonInterf*>(panel->FindControl(group.c_str()));
  const int index = std::atoi(name.c_str() + last + 1) - 1;
  CToggleButton* toggle = radio != nullptr ? radio->GetButton(index) : nullptr;
  if (toggle == nullptr)
    return false;
  zvtest::SceneKit::Click(zvtest::SceneKit::CentreOf(toggle->GetRect()));
  return true;
}
}
