#include "Terramaker/Dialogs/Units/CReinforcementInterf.h"

#include "Base/Shell/DeleteLater.h"
#include "Data/World/CTurnNumber.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Utils/InterfBinders.h"
#include "Platform/Os/MessageBeep.h"
#include "Popups/DragDrop/Actions/CDismissUnit.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitQueries.h"
#include "Scenario/Visitors/Stacks/CVisitorCreateStackInside.h"
#include "Scenario/Visitors/Units/CVisitorChangeUnitName.h"
#include "Terramaker/Dialogs/Bases/DialogCaptions.h"
#include "Terramaker/Dialogs/Fortifications/CFortificationInterf.h"
#include "Terramaker/Dialogs/IDialogHost.h"
#include "Terramaker/Dialogs/Items/CDDFReinfInventoryDisplay.h"
#include "Terramaker/Dialogs/Items/CDDFStackInventoryDisplay.h"
#include "Terramaker/Dialogs/Items/CDDNoInventoryDisplay.h"
#include "Terramaker/Dialogs/Tasks/CTaskReinfInventory.h"
#include "Terramaker/Dialogs/Tasks/CTaskReinfStackInventory.h"
#include "Terramaker/Dialogs/Tasks/CTaskReinforcement.h"
#include "Terramaker/Dialogs/Units/CDDEmptyGroup.h"
#include "Terramaker/Dialogs/Units/CDDReinfGroup.h"
#include "Terramaker/Dialogs/Units/CDDStackNoActionGroup.h"
#include "Terramaker/Dialogs/Units/EnrollChoices.h"

#include <string>

namespace terramaker
{
namespace
{
constexpr const char* kReinfDlg = "DLG_REINFORCEMENT";
constexpr int kReinfNameLimit = 18;

// Uses a control of the dialog as a placeholder: its rectangle tells where a unit group goes, and
// the control is then deleted. The rectangle is copied first, because the control is gone
// afterwards. A missing control gives an empty rectangle.
RECT ReinfTakeRect(CDialogInterf* dialog, const char* name)
{
  CInterface* control = dialog->FindControl(name);
  const RECT rect = control ? control->GetRect() : RECT{0, 0, 0, 0};
  if (control)
    dialog->DeleteControl(name);
  return rect;
}

// Null if the control is missing or is not a list box.
CListBoxInterf* ReinfList(CDialogInterf* dialog, const char* name)
{
  return dynamic_cast<CListBoxInterf*>(dialog->FindControl(name));
}
}

// The task and its owner dialog must exist, as the base class gets its host through them. The
// capital check, the stack's rectangle and the stack button must be settled before ShowStack or
// BuildEmptySlot runs, because both use them.
CReinforcementInterf::CReinforcementInterf(CTaskReinforcement* task, const CKelmoraID& fortificationId)
    : CScenDragDropInterf(kReinfDlg, task->GetOwnerDialog()->GetHost()), m_task(task),
      m_fortificationId(fortificationId)
{
  CDialogInterf* dialog = GetDialog();
  m_dismiss =
      std::make_unique<CDismissUnit>(this, dynamic_cast<CToggleButton*>(dialog->FindControl("TOG_DISMISS")));
  BindEditBox(dialog, "EDIT_LEADER_NAME", kReinfDlg, 2, kReinfNameLimit);
  ShowCaptions(
      dialog, {{"TXT_CAP_STACK_ITEMS", "X120TA0075"}, {"TXT_CAP_UNIT_ITEMS", "X120TA0076"}},
      [this]
      { return new CEraseBgHandlerTempl<CScenDragDropInterf>(this, &CScenDragDropInterf::EraseBackground); });
  // A missing fortification also gives false here, since the cast of a null pointer is null.
  m_capital = dynamic_cast<CCapital*>(FindFortification()) != nullptr;
  // In a capital the button is removed, which is why later code looks it up and accepts that it is
  // absent.
  if (m_capital)
    dialog->DeleteControl("BTN_STACK_INV");
  // Kept in a member, as the stack group and the empty slot are rebuilt in this place while the
  // dialog is open and the control exists only now.
  m_stackRect = ReinfTakeRect(dialog, "STACK_0");
  const CFortification* fort = FindFortification();
  if (fort && fort->GetStackId() && fort->GetStackId()->IsValid())
    ShowStack(false);
  else
    BuildEmptySlot();
  m_garrison = std::make_unique<CDDReinfGroup>(fortificationId, GetObjectMap(), this,
                                               ReinfTakeRect(dialog, "UNIT_0"), 1, GetHost(), this);
  AddDropSource(m_garrison.get());
  AddDropTarget(m_garrison.get());
  // Gets the address of the member, which lives as long as the dialog, and not that of the
  // constructor's parameter.
  m_garrisonItems = std::make_unique<CDDFReinfInventoryDisplay>(
      this, ReinfList(dialog, "MLBOX_UNIT_ITEM"), &m_fortificationId, GetObjectMap(), GetHost());
  AddDropSource(m_garrisonItems.get());
  AddDropTarget(m_garrisonItems.get());
  BindButton(dialog, "BTN_OK", kReinfDlg,
             new CButtonIntHandlerTempl<CReinforcementInterf>(this, &CReinforcementInterf::OnOk), kEnterKey);
  if (!m_capital)
    BindButton(
        dialog, "BTN_STACK_INV", kReinfDlg,
        new CButtonIntHandlerTempl<CReinforcementInterf>(this, &CReinforcementInterf::OnStackInventory));
  BindButton(dialog, "BTN_REINF_INV", kReinfDlg,
             new CButtonIntHandlerTempl<CReinforcementInterf>(this, &CReinforcementInterf::OnReinfInventory));
}

// Unregisters the parts while they still exist, as the unique_ptr members destroy them only after
// this body has run.
CReinforcementInterf::~CReinforcementInterf()
{
  RemoveDropSource(m_garrisonItems.get());
  RemoveDropTarget(m_garrisonItems.get());
  RemoveDropSource(m_garrison.get());
  RemoveDropTarget(m_garrison.get());
  RetireStack();
  RemoveDropSource(m_emptySlot.get());
  RemoveDropTarget(m_emptySlot.get());
  RemoveDropTarget(m_noInventory.get());
}

CFortification* CReinforcementInterf::FindFortification() const
{
  return FindObjectAs<CFortification>(GetObjectMap(), &m_fortificationId);
}

// Asks the group on show, so the answer is invalid from RetireStack on, even before m_insideId is
// reset.
CKelmoraID CReinforcementInterf::GetInsideStackId() const
{
  return m_stackGroup ? m_stackGroup->GetOwnerId() : CKelmoraID::Invalid();
}

// Accepts null as an empty name, as a unit's name may be passed on unchecked.
void CReinforcementInterf::SetLeaderName(const char* name)
{
  if (auto* edit = dynamic_cast<CEditBoxInterf*>(GetDialog()->FindControl("EDIT_LEADER_NAME")))
  {
    edit->SetText(name ? name : "");
    edit->Invalidate();
  }
}

// Switches the stack's place to the stack inside. The constructor passes false to show the
// leader's present name, EnrollUnit passes true to suggest one for the new leader. The suggestion
// only goes into the edit box; the unit gets it when OnOk finds it differs from the present name.
void CReinforcementInterf::ShowStack(bool proposeName)
{
  const CFortification* fort = FindFortification();
  const CKelStack* stack =
      fort && fort->GetStackId() ? FindObjectAs<CKelStack>(GetObjectMap(), fort->GetStackId()) : nullptr;
  if (stack == nullptr)
    return;
  // Set before the group and the item list are built, as the list is given the address of this
  // member.
  m_insideId = *fort->GetStackId();
  const CKelUnit* leader = stack->FindLeader(GetObjectMap());
  const char* own = leader ? leader->GetName() : "";
  const CKelmoraID* leaderType = GetUnitTypeId(stack->GetLeaderId(), GetObjectMap());
  // The proposed string is a temporary that lives until the end of this statement, so
  // SetLeaderName must be done with the pointer by then.
  SetLeaderName(proposeName && leaderType ? ProposeEditorLeaderName(*leaderType, own).c_str() : own);
  // A capital's stack gets the no-action group, in line with CanTakeLastUnit, which answers false
  // there.
  if (m_capital)
    m_stackGroup = std::make_unique<CDDStackNoActionGroup>(m_insideId, GetObjectMap(), this, m_stackRect, 2,
                                                           GetHost(), this);
  else
    m_stackGroup =
        std::make_unique<CDDStackGroup>(m_insideId, GetObjectMap(), this, m_stackRect, 2, GetHost(), this);
  AddDropSource(m_stackGroup.get());
  AddDropTarget(m_stackGroup.get());
  if (m_emptySlot)
  {
    RemoveDropSource(m_emptySlot.get());
    RemoveDropTarget(m_emptySlot.get());
    // The unique_ptr gives the slot up here, so GetEmptySlot returns null at once while
    // DeleteLater takes care of the object.
    DeleteLater(m_emptySlot.release());
  }
  m_stackItems = std::make_unique<CDDFStackInventoryDisplay>(this, ReinfList(GetDialog(), "MLBOX_STACK_ITEM"),
                                                             &m_insideId, GetObjectMap(), GetHost());
  AddDropSource(m_stackItems.get());
  AddDropTarget(m_stackItems.get());
  if (m_noInventory)
  {
    // Unregistered before the reset, which destroys it on the spot.
    RemoveDropTarget(m_noInventory.get());
    m_noInventory.reset();
  }
  if (CInterface* button = GetDialog()->FindControl("BTN_STACK_INV"))
    button->SetState(IS_NORMAL);
}

// Switches the stack's place to the empty slot. A stack on show must be taken down by RetireStack
// first, as ResetStack does; this method does not touch the stack group.
void CReinforcementInterf::BuildEmptySlot()
{
  m_insideId = CKelmoraID::Invalid();
  m_emptySlot = std::make_unique<CDDEmptyGroup>(GetObjectMap(), this, m_stackRect, GetHost(), this);
  m_noInventory = std::make_unique<CDDNoInventoryDisplay>(this, ReinfList(GetDialog(), "MLBOX_STACK_ITEM"));
  AddDropSource(m_emptySlot.get());
  AddDropTarget(m_emptySlot.get());
  AddDropTarget(m_noInventory.get());
  // Empties the list box that the stack's item display used, so no old rows remain.
  if (CListBoxInterf* list = ReinfList(GetDialog(), "MLBOX_STACK_ITEM"))
  {
    list->SetItemCount(0);
    list->Invalidate();
  }
  if (CInterface* button = GetDialog()->FindControl("BTN_STACK_INV"))
    button->SetState(IS_DISABLED);
}

// Does nothing without a stack on show, so the destructor can call it in either state. The group
// goes to DeleteLater, while the item display is destroyed at once.
void CReinforcementInterf::RetireStack()
{
  if (m_stackGroup)
  {
    RemoveDropSource(m_stackGroup.get());
    RemoveDropTarget(m_stackGroup.get());
    DeleteLater(m_stackGroup.release());
  }
  if (m_stackItems)
  {
    RemoveDropSource(m_stackItems.get());
    RemoveDropTarget(m_stackItems.get());
    m_stackItems.reset();
  }
}

// Creates a stack inside the fortification with this unit type, then reads the fortification again
// to confirm that it now holds a valid stack. The position, rectangle and value are not used, as
// the slot has only one place. False leaves the empty slot on show.
bool CReinforcementInterf::EnrollUnit(const CKelmoraID& unitType, int32_t, const RECT&, int32_t)
{
  if (!ApplyCreateStackInside(unitType, m_fortificationId, EditorCreationTurn(GetObjectMap()), GetObjectMap(),
                              1))
    return false;
  const CFortification* fort = FindFortification();
  if (fort == nullptr || fort->GetStackId() == nullptr || !fort->GetStackId()->IsValid())
    return false;
  ShowStack(true);
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->RedrawInterface(this);
  return true;
}

// Changes only what the dialog shows and leaves the scenario's objects alone. The old group must
// be retired before the empty slot is built in the same rectangle.
bool CReinforcementInterf::ResetStack(int32_t, int32_t)
{
  SetLeaderName("");
  RetireStack();
  BuildEmptySlot();
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->RedrawInterface(this);
  return true;
}

bool CReinforcementInterf::CanTakeLastUnit()
{
  return !m_capital;
}

// Mode 1 asks for leaders, and other modes get the soldiers without a race filter.
void CReinforcementInterf::ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode)
{
  if (mode != 1)
  {
    list = ListEnrollTypes(EnrollKind::Soldiers);
    return;
  }
  // A capital's dialog answers for the leaders of its owner's race.
  if (auto* capital = dynamic_cast<IResetStackExt*>(m_task->GetOwnerDialog()))
  {
    capital->ListEnrollUnits(list, mode);
    return;
  }
  const CFortification* fort = FindFortification();
  const CKelmoraID* ownerId = fort ? fort->GetOwnerId() : nullptr;
  const CKelPlayer* owner = ownerId ? FindObjectAs<CKelPlayer>(GetObjectMap(), ownerId) : nullptr;
  // Stays null when there is no fortification, owner or player, and is passed to the race test
  // like that.
  const CKelmoraID* raceId = owner ? owner->GetRaceId() : nullptr;
  list = ListEnrollTypes(EnrollKind::Leaders,
                         [raceId](const CKelmoraID& type) { return IsOfRace(type, raceId); });
}

// Refills both item lists on activation and deactivation alike, so they follow items moved
// meanwhile. The stack's list does not exist while the empty slot is shown.
void CReinforcementInterf::OnActivate(bool active, bool byApplication)
{
  CScenDragDropInterf::OnActivate(active, byApplication);
  if (m_stackItems)
    m_stackItems->Refill(nullptr);
  if (m_garrisonItems)
    m_garrisonItems->Refill(nullptr);
}

// Writes the leader's name only if it was changed. An empty edit box keeps the old name, and
// without a stack or leader the text is ignored.
void CReinforcementInterf::OnOk()
{
  const CKelStack* stack = m_stackGroup ? FindObjectAs<CKelStack>(GetObjectMap(), &m_insideId) : nullptr;
  const CKelUnit* leader = stack ? stack->FindLeader(GetObjectMap()) : nullptr;
  const auto* edit = dynamic_cast<CEditBoxInterf*>(GetDialog()->FindControl("EDIT_LEADER_NAME"));
  const std::string typed = edit && edit->GetText() ? edit->GetText() : "";
  if (leader && !typed.empty() && typed != (leader->GetName() ? leader->GetName() : ""))
  {
    // If the change is refused, the dialog stays open with the typed text.
    if (!ApplyChangeUnitName(*stack->GetLeaderId(), typed.c_str(), GetObjectMap(), 1))
      return;
    m_task->GetOwnerDialog()->SetModified();
  }
  // Ends the task last, after the owner dialog has been told of the change.
  m_task->EndTask();
}

// Without a stack inside there are no items to arrange, so it only beeps. A capital does not bind
// this method, as its button was deleted.
void CReinforcementInterf::OnStackInventory()
{
  if (!m_stackGroup)
  {
    MessageBeep(0xFFFFFFFF);
    return;
  }
  GetTaskManager()->SetTask(new CTaskReinfStackInventory(this));
}

void CReinforcementInterf::OnReinfInventory()
{
  GetTaskManager()->SetTask(new CTaskReinfInventory(this));
}
}
