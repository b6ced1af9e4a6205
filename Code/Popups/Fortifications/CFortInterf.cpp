/*
 * Holds what the fortification screens share: the trimmed frame, the leader box, the way to the
 * units and the way back to the map. The derived screen supplies the id through
 * GetFortificationId, and FindVisitingStack turns it into the stack inside for the button and
 * mouse handlers. ShowVisitingLeader does not refresh itself; the derived screen calls it when the
 * visitor may have changed. OnBack orders the stack's step first and replaces the screen
 * afterwards, so it must not touch its own object past that point.
 */
#include "Popups/Fortifications/CFortInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Screens/ScreenMakers.h"
#include "Client/Messages/CPathPoint.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "ImgLib/Sets/CFaceImg.h"
#include "ImgLib/Sets/CKelUnitImgs.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Texts/TextInk.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Views/CIsoInterface.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Scenario/Visitors/Stacks/CVisitorMoveStack.h"
#include "Strategic/Drawing/LeaderFaces.h"
#include "Strategic/Texts/UnitTexts.h"
#include "Strategic/Views/CStratInterf.h"
#include "Strategic/Views/ViewTexts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Looks for the control first, so a dialog laid out without it, or no dialog, is left as it is.
void FortInterfDelete(CDialogInterf* dialog, const char* name)
{
  if (dialog != nullptr && dialog->FindControl(name) != nullptr)
    dialog->DeleteControl(name);
}

// The right and bottom edges lie outside: a control from x 10 to 50 takes 10 to 49. A missing
// control contains no point.
bool FortInterfInside(CDialogInterf* dialog, const char* name, const POINT& point)
{
  CInterface* control = dialog != nullptr ? dialog->FindControl(name) : nullptr;
  if (control == nullptr)
    return false;
  const RECT& rect = control->GetRect();
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}
} // namespace

// GetFortificationId is still pure virtual while this constructor runs, so nothing here may call
// it or FindVisitingStack. Filling the leader box is left to the derived constructor.
CFortInterf::CFortInterf(CPhaseGame& phase, const char* screenDialog) : CMainView(phase, screenDialog)
{
  FortInterfDelete(GetPanelDialog(), "BTN_REPORT");
  FortInterfDelete(GetIsoDialog(), "BTN_OPTIONS");
  CDialogInterf* dialog = GetScreenDialog();
  FortInterfDelete(dialog, "BTN_REPORT");
  FortInterfDelete(dialog, "BTN_OPTIONS");
  BindButton(dialog, "BTN_UNITS", screenDialog,
             new CButtonIntHandlerTempl<CFortInterf>(this, &CFortInterf::OnUnits));
  BindButton(dialog, "BTN_BACK", screenDialog,
             new CButtonIntHandlerTempl<CFortInterf>(this, &CFortInterf::OnBack), kEscapeKey);
  // The view has given them the screen's painter.
  for (const char* name : {"TXT_LEADER_STATS", "TXT_LEADER_AP"})
    SetControlText(dialog, name, "", nullptr);
}

CFortInterf::~CFortInterf() = default;

// Null stands both for a fortification that is not found and for one with nobody inside, so
// callers need a single test.
const CKelmoraID* CFortInterf::FindVisitingStack() const
{
  const IKelmoraObjectMap* map = GetPhase().GetObjectMap();
  const CKelmoraID fortId = GetFortificationId();
  const CFortification* fort = FindObjectAs<CFortification>(map, &fortId);
  return fort != nullptr ? fort->GetStackId() : nullptr;
}

void CFortInterf::ShowVisitingLeader(const IKelmoraObjectMap* map, const CKelmoraID* stackId)
{
  CDialogInterf* dialog = GetScreenDialog();
  const CKelStack* stack = FindObjectAs<CKelStack>(map, stackId);
  // A missing stack or leader leaves the face null and the text empty, and the code below then
  // clears the box with them.
  const CKelUnit* leader = stack != nullptr ? FindObjectAs<CKelUnit>(map, stack->GetLeaderId()) : nullptr;
  ITransImage* face = nullptr;
  std::string text;
  if (leader != nullptr)
  {
    face = MakeLeaderFace(map, *stack);
    // In the parchment ink of the screen's texts, the moves in red once spent.
    const std::string ink = InInterfaceInk("");
    // With 0 moves left the colour code turns the movement red; with 1 or more the normal ink is
    // repeated there, so the colour does not change.
    text = ink + ViewText("X005TA0396", {{"%NAME%", UnitShownName(*leader)},
                                         {"%COLORCODE%", stack->GetMovement() < 1 ? "\\c150;000;000;" : ink},
                                         {"%MOVE1%", std::to_string(stack->GetMovement())},
                                         {"%MOVE2%", std::to_string(stack->GetLeaderMoveAllowance(map))}});
  }
  if (auto* picture =
          dynamic_cast<CPictureInterf*>(dialog != nullptr ? dialog->FindControl("IMG_LEADER") : nullptr))
  {
    const RECT& rect = picture->GetRect();
    // Centres the face: a control 60 wide and a face 40 wide give an offset of 10. A wider face of
    // 80 gives -10 and sticks out evenly on both sides.
    if (face != nullptr)
      picture->SetImageOffset(POINT{((rect.right - rect.left) - face->GetWidth()) / 2,
                                    ((rect.bottom - rect.top) - face->GetHeight()) / 2});
    // A null face is passed on too, so the former leader does not stay in the box.
    picture->SetImage(face);
    picture->Invalidate();
  }
  else
  {
    // No control takes the image, so it is freed here; deleting null does nothing.
    delete face;
  }
  if (auto* box = dynamic_cast<CTextBoxInterf*>(dialog != nullptr ? dialog->FindControl("TXT_LEADER_STATS")
                                                                  : nullptr))
  {
    box->SetText(text.c_str());
    box->Invalidate();
  }
}

void CFortInterf::OnUnits()
{
  const CKelmoraID fort = GetFortificationId();
  // Without a task from the maker the present screen simply stays.
  if (ITask* task =
          ScreenMakers::Make(ScreenKind::kCityStack, GetTaskManager(), GetPhase(), fort, FindVisitingStack()))
    SetTaskSafely(task);
}

int CFortInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // Only clicks on the portrait are handled here; the rest keep the behaviour of the main view.
  if (!FortInterfInside(GetScreenDialog(), "IMG_LEADER", point))
    return CMainView::OnMouseButton(message, point);
  // The left button acts on release and needs a stack inside, whereas BTN_UNITS also opens the
  // units of a fortification without a visitor.
  if (message == WM_LBUTTONUP && FindVisitingStack() != nullptr)
    OnUnits();
  // The right button shows the visiting stack's page; the click is taken
  // either way.
  if (message == WM_RBUTTONDOWN)
    if (const CKelmoraID* stack = FindVisitingStack())
      GetPhase().ShowEncyclopedia(*stack, 0);
  return 1;
}

void CFortInterf::OnBack()
{
  CPhaseGame& phase = GetPhase();
  IKelmoraObjectMap* map = phase.GetObjectMap();
  const CKelmoraID fortId = GetFortificationId();
  const CFortification* fort = FindObjectAs<CFortification>(map, &fortId);
  // The corner and the visitor's id are copied into locals, because both are used again after the
  // move and the change of screen.
  MapPosition corner{};
  std::optional<CKelmoraID> visiting;
  if (fort != nullptr)
  {
    corner = GetFortificationCorner(fortId, map);
    if (fort->GetStackId() != nullptr)
      visiting = *fort->GetStackId();
  }
  if (visiting)
  {
    std::vector<MapPosition> cells;
    AddCornerNeighbourCells(&cells, corner);
    for (const MapPosition& cell : cells)
    {
      // kCheck only asks whether the stack could enter the cell; the move itself goes through the
      // phase below. The first cell that passes is taken. If none does, the stack stays inside and
      // the map opens all the same.
      if (!ApplyMoveStack(*visiting, cell, map, CScenarioVisitor::kCheck))
        continue;
      const POINT target{cell.x, cell.y};
      ky_vector<CPathPoint> path;
      // The cell is next to the corner, so it is at once the target and the whole path.
      path.push_back(CPathPoint{cell.x, cell.y, 0});
      phase.MoveStack(*visiting, target, target, path);
      break;
    }
  }
  phase.ShowStrategic();
  // This screen is being replaced: only the phase and locals from here on.
  auto* strategic = dynamic_cast<CStratInterf*>(phase.GetCurrentScreen());
  // fort is only compared with null here, not read through; corner already holds what the view
  // needs.
  if (strategic == nullptr || fort == nullptr)
    return;
  // The stack is selected whether or not it found a cell to step out to.
  if (visiting)
    strategic->SelectStack(*visiting);
  if (CIsoInterface* view = strategic->GetIsoInterface())
    view->CenterOn(SIsoCell{corner.x, corner.y});
}

RECT CFortInterf::PictureArea(const SIZE& picture) const
{
  const RECT& area = GetIsoArea();
  if (picture.cx <= 0 || picture.cy <= 0)
    return area;
  // In an area from 10 to 810, a picture 600 wide starts at 10 + 200 / 2 = 110 and ends at 710.
  // One 1000 wide would start at -90; the max keeps it at 10 and the min below cuts its right edge
  // to 810.
  const int left = area.left + std::max(0, (area.right - area.left - picture.cx) / 2);
  const int top = area.top + std::max(0, (area.bottom - area.top - picture.cy) / 2);
  return RECT{left, top, std::min(area.right, left + picture.cx), std::min(area.bottom, top + picture.cy)};
}
