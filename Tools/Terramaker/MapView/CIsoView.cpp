/*
 * Builds the editing screen from three dialogs and routes its input. The constructor swaps
 * placeholder controls for the map and the minimap, sets up the grid from a flag shared by the
 * views, binds the buttons and adds the position display. The button handlers clear the current
 * task, then ask the host to switch panels or supply the options task. Keys go to the base screen
 * first and then to the Ctrl shortcuts. Palette cycling follows activation.
 */
#include "Terramaker/MapView/CIsoView.h"

#include "Base/Shell/DeleteLater.h"
#include "Engine/Palette/CPaletteCycling.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "ImgLib/Scene/IsoScene.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Interface/Views/CIsoInterface.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/WinTypes.h"
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Terramaker/MapView/CIsoGrid.h"
#include "Terramaker/MapView/CIsoPosDisplay.h"
#include "Terramaker/MapView/IMapViewHost.h"

#include <algorithm>
#include <vector>

namespace terramaker
{
namespace
{
constexpr int kIsoViewWidth = 640;
constexpr int kIsoViewHeight = 480;
constexpr SIZE kPosDisplaySize{70, 20};

// One flag for the whole program run, off at the start. It outlives each view, which is how a new
// view knows whether to show the grid.
bool& GridFlag()
{
  static bool on = false;
  return on;
}

RECT IsoControlRect(CDialogInterf* dialog, const char* name)
{
  CInterface* control = dialog != nullptr ? dialog->FindControl(name) : nullptr;
  return control != nullptr ? control->GetRect() : RECT{0, 0, 0, 0};
}

// The map elements whose types have an encyclopedia page: cities, stacks,
// bags, sites, ruins, tombs, rods and crystals.
bool HasEncyclopediaPage(int type)
{
  static constexpr int kTypes[] = {23, 32, 40, 42, 44, 46, 48, 50};
  return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}
}

CIsoView::CIsoView(IMapViewHost& host, const char* panelName)
    : m_host(host), m_panelName(panelName != nullptr ? panelName : ""), m_cycling(CPaletteCycling::Get())
{
  const POINT corner = Corner();
  m_isoDialog = CreateDialogInterf(this, "DLG_ISO", false, corner, SIZE{0, 0});
  m_paletteDialog =
      CreateDialogInterf(this, "DLG_ISO_PAL", false,
                         POINT{corner.x + kPaletteOffset.x, corner.y + kPaletteOffset.y}, SIZE{0, 0});
  m_panelDialog = CreateDialogInterf(this, m_panelName.c_str(), false,
                                     POINT{corner.x + kPanelOffset.x, corner.y + kPanelOffset.y}, SIZE{0, 0});
  // IMG_ISOPOS only marks the place of the map. Its rectangle must be read before the control is
  // deleted. Without the marker m_map stays null, and the code that uses the map control checks
  // for that.
  if (m_isoDialog != nullptr && m_isoDialog->FindControl("IMG_ISOPOS") != nullptr)
  {
    const RECT rect = IsoControlRect(m_isoDialog, "IMG_ISOPOS");
    m_isoDialog->DeleteControl("IMG_ISOPOS");
    m_map = new CIsoInterface(m_isoDialog, rect);
    m_isoDialog->AddChild(m_map);
  }
  // This must follow the creation of the panel, because both calls also set the panel's TOG_GRID
  // to match the flag.
  if (GridFlag())
  {
    ShowGrid();
  }
  else
  {
    HideGrid();
  }
  BindButton(m_isoDialog, "BTN_PROPERTIES", "DLG_ISO",
             new CButtonIntHandlerTempl<CIsoView>(this, &CIsoView::OnInfoButton), VK_F1);
  BindButton(m_isoDialog, "BTN_MAP", "DLG_ISO",
             new CButtonIntHandlerTempl<CIsoView>(this, &CIsoView::OnMapButton), VK_F1 + 1);
  BindButton(m_isoDialog, "BTN_OBJECTS", "DLG_ISO",
             new CButtonIntHandlerTempl<CIsoView>(this, &CIsoView::OnObjectsButton), VK_F1 + 2);
  BindButton(m_paletteDialog, "BTN_OPTIONS", "DLG_ISO_PAL",
             new CButtonIntHandlerTempl<CIsoView>(this, &CIsoView::OnOptionsButton), VK_F1 + 3);
  if (m_paletteDialog != nullptr && m_paletteDialog->FindControl("IMG_PALMAP") != nullptr)
  {
    const RECT rect = IsoControlRect(m_paletteDialog, "IMG_PALMAP");
    m_paletteDialog->DeleteControl("IMG_PALMAP");
    m_paletteDialog->AddChild(new CPalMapInterf(m_paletteDialog, rect));
  }
  TranslateToolTips(this);
  if (m_map != nullptr)
  {
    const RECT& map = m_map->GetRect();
    // The text box takes 70 by 20 pixels at the map's top left corner: a map at 10,20 gives 10,20
    // to 80,40.
    m_position = std::make_unique<CIsoPosDisplay>(
        m_map, RECT{map.left, map.top, map.left + kPosDisplaySize.cx, map.top + kPosDisplaySize.cy});
  }
}

CIsoView::~CIsoView()
{
  // The position display keeps a plain pointer to the map control, so it goes first. Dropping the
  // grid clears its layer but leaves GridFlag as it is, so the next view can show the grid again.
  m_position.reset();
  m_grid.reset();
  if (m_cyclingStarted && m_cycling)
  {
    m_cycling->Stop();
  }
}

POINT CIsoView::Corner() const
{
  const CInterfManager* interfaces = CInterfManager::Find();
  const RECT screen =
      interfaces != nullptr ? interfaces->GetScreenRect() : RECT{0, 0, kIsoViewWidth, kIsoViewHeight};
  // Centres the 640 x 480 area: a 1024 x 768 screen gives 192,144, which puts the panel at
  // 653,359.
  return POINT{screen.left + (screen.right - screen.left - kIsoViewWidth) / 2,
               screen.top + (screen.bottom - screen.top - kIsoViewHeight) / 2};
}

IKelmoraObjectMap* CIsoView::GetObjectMap() const
{
  return m_host.GetObjectMap();
}

CDialogInterf* CIsoView::ReplacePanel(const char* name)
{
  if (m_panelDialog != nullptr)
  {
    std::int32_t index = -1;
    GetChildIndex(index, m_panelDialog);
    // The index stays -1 when the dialog is not found among the children, and then nothing is
    // released. ReleaseChild must come before DeleteLater, so that the view no longer holds the
    // dialog when it is deleted.
    if (index >= 0)
    {
      DeleteLater(ReleaseChild(index));
    }
    m_panelDialog = nullptr;
  }
  const POINT corner = Corner();
  m_panelDialog = CreateDialogInterf(this, name, false,
                                     POINT{corner.x + kPanelOffset.x, corner.y + kPanelOffset.y}, SIZE{0, 0});
  if (CInterfManager* interfaces = GetManager())
  {
    interfaces->RedrawInterface(this);
  }
  TranslateToolTips(this);
  return m_panelDialog;
}

void CIsoView::ShowGrid()
{
  // The old overlay must go before the new one is made. Otherwise the new one would place its
  // pictures first, and the old one's destructor would then clear the whole layer, the new
  // pictures included.
  m_grid.reset();
  m_grid = std::make_unique<CIsoGrid>(GetObjectMap());
  GridFlag() = true;
  ShowGridToggle();
}

void CIsoView::HideGrid()
{
  m_grid.reset();
  GridFlag() = false;
  ShowGridToggle();
}

void CIsoView::ShowGridToggle()
{
  // Ctrl+G changes the grid behind the panel's toggle, which follows it.
  CInterface* control = m_panelDialog != nullptr ? m_panelDialog->FindControl("TOG_GRID") : nullptr;
  if (auto* toggle = dynamic_cast<CToggleButton*>(control);
      toggle != nullptr && toggle->IsChecked() != GridFlag())
  {
    toggle->SetChecked(GridFlag());
    toggle->Invalidate();
  }
}

void CIsoView::LeaveGridToNextView()
{
  // Unlike HideGrid this leaves GridFlag alone, so the successor's constructor still finds the
  // grid on.
  m_grid.reset();
}

bool CIsoView::IsGridOn()
{
  return GridFlag();
}

bool CIsoView::CellAt(const POINT& point, MapPosition* cell) const
{
  SIsoCell found;
  // The caller's cell is written only on success; on false it keeps its old value.
  if (m_map == nullptr || !m_map->HitTest(point) || !m_map->ScreenToCell(found, point))
  {
    return false;
  }
  *cell = MapPosition{found.x, found.y};
  return true;
}

CKelmoraID CIsoView::EncyclopediaSubjectAt(const IKelmoraObjectMap* map, const MapPosition& cell)
{
  const CKelmoraPlan* plan = GetKelmoraPlan(map);
  std::vector<CKelmoraID> ids;
  if (plan == nullptr || !plan->GetObjectsAt(&ids, cell) || ids.empty())
  {
    return CKelmoraID();
  }
  // Takes the first object that is not a road, or the last object when there are only roads. If
  // that object has no page the result is invalid; no further object is tried.
  const auto open = std::find_if(ids.begin(), ids.end(),
                                 [](const CKelmoraID& id) { return id.GetType() != CKelRoad::kIdType; });
  const CKelmoraID element = open != ids.end() ? *open : ids.back();
  return HasEncyclopediaPage(element.GetType()) ? element : CKelmoraID();
}

int CIsoView::OnMouseButton(std::uint16_t message, const POINT& point)
{
  MapPosition cell;
  if (message == WM_RBUTTONDOWN && CellAt(point, &cell))
  {
    const CKelmoraPlan* plan = GetKelmoraPlan(GetObjectMap());
    std::vector<CKelmoraID> ids;
    // A press on a cell with objects ends here even when no page opens. An empty cell goes on to
    // the base screen.
    if (plan != nullptr && plan->GetObjectsAt(&ids, cell) && !ids.empty())
    {
      const CKelmoraID subject = EncyclopediaSubjectAt(GetObjectMap(), cell);
      if (subject.IsValid())
      {
        m_host.ShowEncyclopedia(subject, subject.GetType() == CKelBag::kIdType ? EncFlags::kBagContents : 0);
      }
      return 1;
    }
  }
  return CFullScreenInterf::OnMouseButton(message, point);
}

int CIsoView::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // The base screen goes first, so a key it handles does not reach the Ctrl shortcuts.
  if (CFullScreenInterf::OnKey(key, keyData) != 0)
  {
    return 1;
  }
  // The high bit tells that the key is down at this moment.
  if ((GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0)
  {
    OnControlKey(key);
  }
  return 0;
}

bool CIsoView::OnControlKey(std::uint16_t key)
{
  // Letters are folded to upper case so that both forms match: 'g' is 103 - 97 + 65 = 71, which is
  // 'G'.
  switch (key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key)
  {
  case 'B':
    BuildIsoScene(GetObjectMap(), nullptr);
    // The grid is placed again only after the scene is rebuilt, and through ShowGrid, so that the
    // old overlay is cleared before the new pictures go in.
    if (GridFlag())
    {
      ShowGrid();
    }
    RedrawMapDisplays();
    return true;
  case 'S':
    m_host.SaveWithMessage();
    return true;
  case 'G':
    if (GridFlag())
    {
      HideGrid();
    }
    else
    {
      ShowGrid();
    }
    return true;
  default:
    return false;
  }
}

void CIsoView::OnActivate(bool active, bool byApplication)
{
  CFullScreenInterf::OnActivate(active, byApplication);
  // Repeated calls with the same state are ignored, so each Start is matched by one Stop. The
  // destructor relies on m_cyclingStarted to stop a cycling that is still running.
  if (!m_cycling || active == m_cyclingStarted)
  {
    return;
  }
  if (active)
  {
    m_cycling->Start();
  }
  else
  {
    m_cycling->Stop();
  }
  m_cyclingStarted = active;
}

void CIsoView::ClearTask()
{
  if (CTaskManager* tasks = GetTaskManager())
  {
    tasks->SetTask(nullptr);
  }
}

void CIsoView::OnInfoButton()
{
  ClearTask();
  m_host.ShowInfoPanel();
}

void CIsoView::OnMapButton()
{
  ClearTask();
  m_host.ShowMapPanel();
}

void CIsoView::OnObjectsButton()
{
  ClearTask();
  m_host.ShowObjectPanel();
}

void CIsoView::OnOptionsButton()
{
  ClearTask();
  if (CTaskManager* tasks = GetTaskManager())
  {
    // ClearTask has already run, so when the host has no options task the view is left without a
    // current task.
    if (ITask* task = m_host.MakeOptionsTask(tasks))
    {
      tasks->SetTask(task);
    }
  }
}
}
