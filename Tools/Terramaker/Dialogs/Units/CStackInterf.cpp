/*
 * Runs the dialog in which one stack of the scenario is edited. It keeps the stack's id rather
 * than a pointer, so the methods look the stack up in the map again and cope with a null result.
 * The handlers write facing, flag, leader and owner straight into the scenario and note it in
 * m_changed; a new leader goes from OnChange through the choice popup to AnswerChange. OnOk stores
 * the typed name, which until then lives in the edit box, and reports to the host before closing.
 */
#include "Terramaker/Dialogs/Units/CStackInterf.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInst.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Platform/Os/MessageBeep.h"
#include "Popups/DragDrop/Actions/CDismissUnit.h"
#include "Popups/Encyclopedia/Pages/EncRaces.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackLeader.h"
#include "Scenario/Visitors/Stacks/CVisitorChangeStackOwner.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Bases/DialogPictures.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Items/CDDFStackInventoryDisplay.h"
#include "Terramaker/Dialogs/Tasks/CTaskStackInventory.h"
#include "Terramaker/Dialogs/Units/CDDStackGroup.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterf.h"
#include "Terramaker/Dialogs/Units/CEnrollUnitInterfHandler.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"
#include "Terramaker/Visitors/Players/CVisitorAiIgnoreStack.h"

#include <algorithm>
#include <string>

namespace terramaker
{
namespace
{
constexpr const char* kStackDlg = "DLG_STACK";
constexpr int kStackNameLimit = 18;
constexpr const char* kAiIgnoreCaption = "X120TA0080";

// Uses a control of the dialog as a placeholder: the unit group is laid out in its rectangle, and
// the control itself goes. A missing control gives an empty rectangle at 0, 0.
RECT StackDlgTakeRect(CDialogInterf* dialog, const char* name)
{
  CInterface* control = dialog ? dialog->FindControl(name) : nullptr;
  // Copied by value, because the control is deleted before the rectangle is returned.
  const RECT rect = control ? control->GetRect() : RECT{0, 0, 0, 0};
  if (control)
    dialog->DeleteControl(name);
  return rect;
}

// The race of the stack's owner by its own name; "No owner" without one.
std::string StackRaceText(const CKelStack* stack, const IKelmoraObjectMap* map)
{
  if (stack == nullptr || stack->GetOwnerId() == nullptr || !stack->GetOwnerId()->IsValid())
    return InterfText(CKelmoraID("X005TA0281"));
  const LRaceCategory* race = GetPlayerRaceCategory(*stack->GetOwnerId(), map);
  const char* name = race != nullptr ? EncRaceName(*race) : nullptr;
  // An owner whose race can't be found gives an empty text, unlike a stack without owner, which
  // gets its own wording.
  return name != nullptr ? name : "";
}
}

CStackInterf::CStackInterf(IDialogHost* host, const CKelmoraID& stackId)
    : CScenDragDropInterf(kStackDlg, host), m_stackId(stackId)
{
  CDialogInterf* dialog = GetDialog();
  m_dismiss =
      std::make_unique<CDismissUnit>(this, dynamic_cast<CToggleButton*>(dialog->FindControl("TOG_DISMISS")));
  m_group = std::make_unique<CDDStackGroup>(stackId, GetObjectMap(), this, StackDlgTakeRect(dialog, "UNIT_0"),
                                            2, host, this);
  // The display gets a pointer to m_stackId, not a copy. That member is declared before
  // m_inventory and so outlives it.
  m_inventory = std::make_unique<CDDFStackInventoryDisplay>(
      this, dynamic_cast<CListBoxInterf*>(dialog->FindControl("INVENTORY")), &m_stackId, GetObjectMap(),
      host);
  // Both displays are source and target, so units and items can be picked up and dropped in
  // either. The destructor must take back each of these four entries.
  AddDropSource(m_group.get());
  AddDropTarget(m_group.get());
  AddDropSource(m_inventory.get());
  AddDropTarget(m_inventory.get());
  BindEditBox(dialog, "EDIT_NAME", kStackDlg, 2, kStackNameLimit);
  ShowCaptions(dialog,
               {{"TXT_CAP_NAME", "X120TA0077"},
                {"TXT_CAP_LEADERSHIP", "X120TA0078"},
                {"TXT_CAP_OWNER", "X120TA0067"},
                {"TXT_CAP_DISMISS", "X120TA0079"},
                {"TXT_CAP_ITEMS", "X120TA0075"}},
               [this] { return MakeEraser(); });
  BindButton(dialog, "BTN_OK", kStackDlg, new CButtonIntHandlerTempl<CStackInterf>(this, &CStackInterf::OnOk),
             kEnterKey);
  BindButton(dialog, "BTN_CHANGE", kStackDlg,
             new CButtonIntHandlerTempl<CStackInterf>(this, &CStackInterf::OnChange));
  BindButton(dialog, "BTN_INVENTORY", kStackDlg,
             new CButtonIntHandlerTempl<CStackInterf>(this, &CStackInterf::OnInventory));
  BindButton(dialog, "BTN_LEFT", kStackDlg,
             new CButtonIntHandlerTempl<CStackInterf>(this, &CStackInterf::OnLeft));
  BindButton(dialog, "BTN_RIGHT", kStackDlg,
             new CButtonIntHandlerTempl<CStackInterf>(this, &CStackInterf::OnRight));
  const CKelStack* stack = FindStack();
  const CKelUnit* leader = stack ? stack->FindLeader(GetObjectMap()) : nullptr;
  // Needs the controls and m_stackId only, but it also draws the stack's picture, so a leaderless
  // stack passes through here with an empty name.
  FillTexts(leader ? leader->GetName() : "");
  const bool owned = stack && stack->GetOwnerId() && stack->GetOwnerId()->IsValid();
  // The toggle is part of the dialog's layout, so a stack without owner has it removed here;
  // OnActivate creates it again once there is an owner.
  if (owned)
    BindAiToggle();
  else
    dialog->DeleteControl("TOG_AI_IGNORE");
  ShowAiCaption(owned);
}

CStackInterf::~CStackInterf()
{
  // The entries are raw pointers, so they are removed here, while the displays still exist; the
  // unique_ptr members are destroyed after this body.
  RemoveDropSource(m_inventory.get());
  RemoveDropTarget(m_inventory.get());
  RemoveDropSource(m_group.get());
  RemoveDropTarget(m_group.get());
}

CKelStack* CStackInterf::FindStack() const
{
  return FindObjectAs<CKelStack>(GetObjectMap(), &m_stackId);
}

void CStackInterf::BindAiToggle()
{
  const CKelStack* stack = FindStack();
  // The toggle starts from the stack's stored flag. This also runs for a toggle that OnActivate
  // has just created, which has no handler yet.
  if (CToggleButton* toggle =
          BindToggle(GetDialog(), "TOG_AI_IGNORE", kStackDlg,
                     new CToggleHandlerTempl<CStackInterf>(this, &CStackInterf::OnAiToggle)))
    toggle->SetChecked(stack && stack->IsAiIgnored());
}

// Makes a new handler at each call, so that no two controls are given the same one.
CEraseBgHandler* CStackInterf::MakeEraser()
{
  return new CEraseBgHandlerTempl<CScenDragDropInterf>(this, &CScenDragDropInterf::EraseBackground);
}

void CStackInterf::ShowAiCaption(bool owned)
{
  SetControlText(GetDialog(), "TXT_CAP_AI_IGNORE", owned ? InterfText(CKelmoraID(kAiIgnoreCaption)) : "",
                 MakeEraser());
}

void CStackInterf::FillTexts(const char* name)
{
  CDialogInterf* dialog = GetDialog();
  const CKelStack* stack = FindStack();
  const IUsStackLeader* leader = stack ? stack->FindLeaderType(GetObjectMap()) : nullptr;
  // The number shown is one below the leader type's leadership: 3 is shown as 2. Without a leader
  // it is 0.
  SetControlText(dialog, "TXT_LEADERSHIP", std::to_string(leader ? leader->GetLeadership() - 1 : 0).c_str(),
                 MakeEraser());
  SetControlText(dialog, "TXT_RACE", StackRaceText(stack, GetObjectMap()).c_str(), MakeEraser());
  if (auto* edit = dynamic_cast<CEditBoxInterf*>(dialog->FindControl("EDIT_NAME")))
  {
    edit->SetText(name ? name : "");
    edit->Invalidate();
  }
  ShowStackPicture();
}

void CStackInterf::ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode)
{
  // Mode 1 asks for leaders, as OnChange does; any other value lists plain soldiers, without a
  // filter by race.
  if (mode != 1)
  {
    list = ListEnrollTypes(EnrollKind::Soldiers);
    return;
  }
  const CScenarioInfo* info = GetScenarioInfo(GetObjectMap());
  list = ListEnrollTypes(EnrollKind::Leaders,
                         [info](const CKelmoraID& type)
                         {
                           // Keeps leaders without race and those whose race takes part in the
                           // scenario. A type that has a race id but no race record is dropped,
                           // and without scenario info only the raceless ones remain.
                           const LRaceCategory* race = SoldierRaceCategory(type);
                           if (race == nullptr)
                             return SoldierRaceId(type) == nullptr;
                           if (info == nullptr)
                             return false;
                           const auto& races = info->GetRaceOrder();
                           return std::find(races.begin(), races.end(), *race) != races.end();
                         });
}

void CStackInterf::OnActivate(bool active, bool byApplication)
{
  CDialogInterf* dialog = GetDialog();
  const CKelStack* stack = FindStack();
  const bool owned = stack && stack->GetOwnerId() && stack->GetOwnerId()->IsValid();
  // Taken before the toggle is created or deleted, so that the comparison below still tells
  // whether the owner state has changed since the last time.
  const bool shown = dialog && dialog->FindControl("TOG_AI_IGNORE") != nullptr;
  if (owned && !shown && CDialogInst::CreateChild(dialog, kStackDlg, "TOG_AI_IGNORE"))
    BindAiToggle();
  else if (!owned && shown)
    dialog->DeleteControl("TOG_AI_IGNORE");
  if (owned != shown)
    ShowAiCaption(owned);
  // Items may have changed while another window was active, so the list is read again; the pointer
  // is null until the constructor has made the display.
  if (m_inventory)
    m_inventory->Refill(nullptr);
  CScenDragDropInterf::OnActivate(active, byApplication);
}

void CStackInterf::OnAiToggle(bool on, CToggleButton*)
{
  // A refused change leaves m_changed alone, so OK doesn't report it.
  if (ApplyAiIgnoreStack(m_stackId, on, GetObjectMap(), 1))
    m_changed = true;
}

void CStackInterf::Turn(int facing)
{
  if (CKelStack* stack = FindStack())
    stack->SetFacing(facing);
  m_changed = true;
  ShowStackPicture();
}

void CStackInterf::ShowStackPicture()
{
  const CKelStack* stack = FindStack();
  const CKelUnit* leader = stack ? stack->FindLeader(GetObjectMap()) : nullptr;
  const IUsUnit* type = leader ? leader->GetUnitType() : nullptr;
  // Without a leader or its type, a default id goes to StackImage in place of a type id.
  const CKelmoraID typeId = type && type->GetId() ? *type->GetId() : CKelmoraID();
  ShowPictureIn(GetDialog(), "IMG_STACK", StackImage(typeId, stack ? stack->GetFacing() : 0).c_str(),
                MakeEraser());
}

void CStackInterf::OnLeft()
{
  const CKelStack* stack = FindStack();
  const int facing = stack ? stack->GetFacing() : 0;
  // Steps through three facings: 0, 6, 7 and back to 0. Any other facing goes to 0.
  Turn(facing == 0 ? 6 : facing == 6 ? 7 : 0);
}

void CStackInterf::OnRight()
{
  const CKelStack* stack = FindStack();
  const int facing = stack ? stack->GetFacing() : 0;
  // The same circle the other way: 0, 7, 6 and back to 0. Any other facing goes to 7.
  Turn(facing == 7 ? 6 : facing == 6 ? 0 : 7);
}

void CStackInterf::OnChange()
{
  std::vector<CKelmoraID> leaders;
  ListEnrollUnits(leaders, 1);
  // The popup opens with the race and sort buttons of the last time and answers through
  // AnswerChange.
  ShowDragImage(new CEnrollUnitInterf(
      GetHost(), new CEnrollUnitInterfHandlerTempl<CStackInterf>(this, &CStackInterf::AnswerChange),
      m_raceChoice, m_sortChoice, leaders));
}

void CStackInterf::AnswerChange(bool ok, CEnrollUnitInterf* dialog)
{
  // Kept on cancel too, so the next OnChange starts from them.
  m_raceChoice = dialog->GetRaceButton();
  m_sortChoice = dialog->GetSortButton();
  const CKelmoraID* chosen = ok ? dialog->GetSelectedUnit() : nullptr;
  if (chosen == nullptr)
  {
    RemoveDragImage();
    return;
  }
  const CKelmoraID type = *chosen;
  // A refused leader returns without RemoveDragImage and before the owner is touched.
  if (!ApplyChangeStackLeader(m_stackId, type, GetObjectMap(), 1))
  {
    ShowMessage(InterfText(CKelmoraID("X005TA0367")));
    MessageBeep(0xFFFFFFFF);
    return;
  }
  // The owner follows the new leader's race: the first player of that race, or nobody when the
  // leader has no race or no player has it. A raceless leader thus makes an owned stack ownerless.
  const CKelmoraID owner = FindPlayerOfRace(GetObjectMap(), type);
  if (!ApplyChangeStackOwner(m_stackId, owner.IsValid() ? &owner : nullptr, GetObjectMap(), 1))
    return;
  // The group and texts are refreshed after both changes, because they show the new leader and the
  // new owner's race.
  m_group->Rebuild();
  const CKelStack* stack = FindStack();
  const CKelUnit* leader = stack ? stack->FindLeader(GetObjectMap()) : nullptr;
  // The proposed name goes into the edit box only; OnOk finds that it differs from the leader's
  // name and stores it.
  FillTexts(ProposeEditorLeaderName(type, leader ? leader->GetName() : "").c_str());
  m_changed = true;
  RemoveDragImage();
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->RedrawAll();
}

void CStackInterf::OnInventory()
{
  GetTaskManager()->SetTask(new CTaskStackInventory(this));
}

void CStackInterf::OnOk()
{
  const CKelStack* stack = FindStack();
  const CKelUnit* leader = stack ? stack->FindLeader(GetObjectMap()) : nullptr;
  const auto* edit = dynamic_cast<CEditBoxInterf*>(GetDialog()->FindControl("EDIT_NAME"));
  const std::string typed = edit && edit->GetText() ? edit->GetText() : "";
  // A null name counts as empty, so an untouched box changes nothing. Without a leader there is no
  // unit to rename, and the text is dropped.
  if (leader && stack && typed != (leader->GetName() ? leader->GetName() : ""))
  {
    // A refused name keeps the dialog open.
    if (!ApplyChangeUnitName(*stack->GetLeaderId(), typed.c_str(), GetObjectMap(), 1))
      return;
    m_changed = true;
  }
  if (GetHost())
  {
    if (m_changed)
    {
      GetHost()->SetModified();
      GetHost()->ShowObject(m_stackId);
    }
    // Closing comes last, after the host has used m_stackId; no member is touched afterwards.
    GetHost()->CloseDialog();
  }
}
}
