/*
 * Runs the map panel, where the chosen terrain tool and brush size together decide which task
 * edits the map. SelectTool stores the tool in m_tool and sets a new task from CreateDefaultTask,
 * which asks GetBrushRadius for the size. A task gets its radius when it is made, so a change of
 * brush selects the same tool again to replace it. The grid toggle works apart from this and
 * leaves the task alone.
 */
#include "Terramaker/Panels/CMapInterf.h"

#include "Base/Strings/TextHelpers.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "Interface/Overlays/CInterfToolTip.h"
#include "Interface/Tasks/CNullTask.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Encyclopedia/Pages/EncRaces.h"
#include "Terramaker/Panels/PanelControls.h"
#include "Terramaker/Tasks/Terrain/CTaskAddTrees.h"
#include "Terramaker/Tasks/Terrain/CTaskChangeColor.h"
#include "Terramaker/Tasks/Terrain/CTaskChangeHeight.h"
#include "Terramaker/Tasks/Terrain/CTaskDelMapObject.h"

namespace terramaker
{
namespace
{
constexpr const char* kMapPanel = "DLG_MAP";
// The height tool's index of the radio group beside its ground.
constexpr int kPlainTool = 5;
// These indexes must match the buttons' order in the radio group. GetBrushRadius also relies on
// the range from the plain tool to the water tool.
constexpr int kMountainTool = 6;
constexpr int kForestTool = 7;
constexpr int kWaterTool = 8;
// The tools of the four race lands follow the clearing tool.
constexpr int kFirstLandTool = 1;
constexpr int kLandTools = 4;

// The race lands' tools are named by their races' own names.
void NameLandTools(CDialogInterf* panel)
{
  auto* tools = FindPanelControl<CRadioButtonInterf>(panel, "RAD_TERRAIN");
  for (int land = 0; tools != nullptr && land < kLandTools; ++land)
  {
    CToggleButton* tool = tools->GetButton(kFirstLandTool + land);
    CInterfToolTip* tip = tool != nullptr ? tool->GetToolTip() : nullptr;
    // LandOf takes the same land number, 0 to 3, that CreateDefaultTask gives to CTaskChangeColor,
    // so a button's tip names the land that the button paints.
    const LRaceCategory* race = EncTerrainRace(CTaskChangeColor::LandOf(land));
    const char* name = race != nullptr ? EncRaceName(*race) : nullptr;
    if (tip == nullptr || name == nullptr)
      continue;
    // The tip is edited as a copy and written back only when the placeholder was found, so a tip
    // without it keeps its text.
    ky_string text = tip->GetText();
    if (ReplacePlaceholder(text, "%RACE%", name))
      tip->SetText(text.c_str());
  }
}
}

CMapInterf::CMapInterf(IMapViewHost& host) : CIsoView(host, kMapPanel)
{
  DisablePanelButton(GetIsoDialog(), "BTN_MAP");
  if (!IsGridOn())
  {
    HideGrid();
  }
  CDialogInterf* panel = GetPanelDialog();
  BindRadioButton(panel, "RAD_TERRAIN", kMapPanel,
                  new CRButtonHandlerTempl<CMapInterf>(this, &CMapInterf::SelectTool));
  BindRadioButton(panel, "RAD_BRUSH", kMapPanel,
                  new CRButtonHandlerTempl<CMapInterf>(this, &CMapInterf::OnBrush));
  BindGridToggle(panel, kMapPanel, new CToggleHandlerTempl<CMapInterf>(this, &CMapInterf::OnGridToggle));
  NameLandTools(panel);
  // Selecting the clearing tool here gives the view a task before the first click. The call
  // reaches this class's CreateDefaultTask even during construction, but not an override in a
  // class derived from it.
  SelectTool(0);
}

CMapInterf::~CMapInterf()
{
  // The tasks made here were given a reference to this view, so the current one has to go before
  // the view does.
  ClearTask();
}

int CMapInterf::GetBrushRadius(int tool) const
{
  const auto* brush = FindPanelControl<CRadioButtonInterf>(GetPanelDialog(), "RAD_BRUSH");
  // A missing brush group gives -1, which falls through to the tool's own default below.
  const int index = brush != nullptr ? brush->GetSelected() : -1;
  if (index >= 0 && index <= 2)
  {
    return index;
  }
  // Without a usable brush, the plain, mountain and water tools (5, 6 and 8) get radius 0. The
  // forest tool, 7, lies inside that range but is excluded, so it gets 2 like the clearing and
  // land tools.
  return tool >= kPlainTool && tool <= kWaterTool && tool != kForestTool ? 0 : 2;
}

ITask* CMapInterf::CreateDefaultTask()
{
  CTaskManager* tasks = GetTaskManager();
  const int radius = GetBrushRadius(m_tool);
  switch (m_tool)
  {
  case 0:
    return new CTaskDelMapObject(tasks, *this, radius);
  case 1:
  case 2:
  case 3:
  case 4:
    // Tools 1 to 4 become lands 0 to 3, so tool 3 paints land 2.
    return new CTaskChangeColor(tasks, *this, m_tool - 1, radius);
  case kPlainTool:
    // The three height tools share one task class and differ in the number passed: 0 for plain, 1
    // for mountain and 2 for water.
    return new CTaskChangeHeight(tasks, *this, 0, radius);
  case kMountainTool:
    return new CTaskChangeHeight(tasks, *this, 1, radius);
  case kForestTool:
    return new CTaskAddTrees(tasks, *this, radius);
  case kWaterTool:
    return new CTaskChangeHeight(tasks, *this, 2, radius);
  default:
    // An index without a tool still yields a task object, so SelectTool never passes null to
    // SetTask.
    return new CNullTask(tasks);
  }
}

void CMapInterf::SelectTool(int index)
{
  m_tool = index;
  GetTaskManager()->SetTask(CreateDefaultTask());
}

void CMapInterf::OnBrush(int)
{
  // The index that the radio group reports is not needed, because GetBrushRadius reads the
  // selection from the control itself.
  SelectTool(m_tool);
}

void CMapInterf::OnGridToggle(bool checked, CToggleButton*)
{
  if (checked)
  {
    ShowGrid();
  }
  else
  {
    HideGrid();
  }
}
}
