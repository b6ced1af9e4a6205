/*
 * Runs the popup of one fortification, with the stack it names through GetStackId on the left and
 * its garrison on the right. The left side is either m_left or the pair m_empty and m_noItems, and
 * ShowLeftStack and ShowEmptyLeft switch between the two. The constructor reads the layout, adds
 * the dismiss, heal and revive tools and fills both sides. Later OnObjectChanged refreshes
 * whatever a change touches, and OnCommandStart empties the left side when its stack is erased.
 * Map objects are looked up by id each time, not kept as pointers.
 */
#include "Popups/Stacks/CCityStackInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Client/Commands/CCmdEraseObjMsg.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Actions/CDismissUnit.h"
#include "Popups/DragDrop/Actions/CHealUnit.h"
#include "Popups/DragDrop/Actions/CReviveUnit.h"
#include "Popups/DragDrop/Inventories/CDDFortInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/CDDNoInventoryDisplay.h"
#include "Popups/DragDrop/Inventories/CDDStackInventoryDisplay.h"
#include "Popups/DragDrop/Units/CDDEmptyGroup.h"
#include "Popups/DragDrop/Units/CDDReinfGroup.h"
#include "Popups/DragDrop/Units/CDDStackGroup.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Stacks/Hire/CChangeLeaderNameInterf.h"
#include "Popups/Stacks/LeaderIcons.h"
#include "Popups/Stacks/StackSide.h"
#include "Popups/Stacks/StackTexts.h"
#include "Popups/Tasks/CTaskOpenInterfParam.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelInventory.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/Hiring.h"
#include "Server/Rules/UnitLookups.h"

#include <string>

namespace
{
constexpr const char* kCityStackDialog = "DLG_CITY_STACK";
constexpr int kCityStackLeftKind = 2;
constexpr int kCityStackGarrisonKind = 1;
// The garrison places of a fortification that is not a village.
constexpr int kCityStackCapitalRoom = 6;
// The mode for which ListEnrollUnits lists leaders; any other value lists units.
constexpr int kCityStackLeaders = 1;

}

CCityStackInterf::CCityStackInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& fortificationId)
    : CKelDragDropInterf(kCityStackDialog, openingTask, phase), m_phase(phase), m_task(openingTask),
      m_fortificationId(fortificationId)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CLOSE", kCityStackDialog, NewCloseHandler(), kEscapeKey);
  SetEscapeCloses(true);
  DropLayoutControl("LBOX_ITEM_ICON");
  PlayScreenSound("OPENBOOK");
  // These rectangles are taken before either side is shown, because ShowLeftStack, ShowEmptyLeft
  // and ShowGarrison place their groups by them.
  m_armour = TakeLayoutRect("IMG_LARMOR");
  m_weapon = TakeLayoutRect("IMG_LWEAPON");
  m_leftFirst = TakeLayoutRect("IMG_LSLOT1");
  m_rightFirst = TakeLayoutRect("IMG_RSLOT1");
  m_dismiss = std::make_unique<CDismissUnit>(this, FindControlAs<CToggleButton>(dialog, "TOG_DISMISS"));
  m_revive = std::make_unique<CReviveUnit>(this, FindControlAs<CToggleButton>(dialog, "TOG_REVIVE"), phase);
  m_heal = std::make_unique<CHealUnit>(this, FindControlAs<CToggleButton>(dialog, "TOG_HEAL"), phase);
  // Only plain pointers are handed over here; the unique_ptr members still own the tools, which is
  // why the destructor has to remove them.
  AddDropSource(m_dismiss.get());
  AddDropSource(m_heal.get());
  AddDropSource(m_revive.get());
  if (auto* icons = FindControlAs<CListBoxInterf>(dialog, "MLBOX_ITEM_ICON"))
    icons->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CCityStackInterf>(this, &CCityStackInterf::DrawAbilityIcon));
  for (const char* name :
       {"TXT_GOLD", "TXT_LEFT_NAME", "TXT_LEADER_EQUIP", "TXT_LSTACK_STATS", "TXT_RSTACK_STATS"})
    SetControlText(dialog, name, "", NewEraser());
  SetControlEraser(dialog, "IMG_MANA_GOLD", NewEraser());
  // The left side starts in one of its two states, so that later switches always have something to
  // replace.
  const CFortification* fortification = FindObjectAs<CFortification>(Map(), &m_fortificationId);
  if (fortification && fortification->GetStackId())
    ShowLeftStack();
  else
    ShowEmptyLeft();
  ShowGarrison();
  DropLayoutControl("TOG_ENROLL");
}

// Every drop element is removed in the body, while the base class it is registered with is still
// whole. Left to the members' own destructors, the elements would die without being taken off
// first.
CCityStackInterf::~CCityStackInterf()
{
  m_abilityIcons.clear();
  PlayScreenSound("CLOSBOOK");
  m_left.reset();
  RemoveDropElement(m_empty);
  RemoveDropElement(m_noItems);
  RemoveDropElement(m_garrison);
  RemoveDropElement(m_garrisonItems);
  RemoveDropElement(m_dismiss);
  RemoveDropElement(m_heal);
  RemoveDropElement(m_revive);
}

IKelmoraObjectMap* CCityStackInterf::Map() const
{
  return m_phase ? m_phase->GetObjectMap() : nullptr;
}

// Switches the left side to the stack now in the fortification, and does nothing when there is
// none. Also called when a new stack appears there while the popup is open.
void CCityStackInterf::ShowLeftStack()
{
  const CFortification* fortification = FindObjectAs<CFortification>(Map(), &m_fortificationId);
  if (fortification == nullptr || fortification->GetStackId() == nullptr)
    return;
  m_leftStackId = *fortification->GetStackId();
  const CKelStack* stack = FindObjectAs<CKelStack>(Map(), &m_leftStackId);
  SetControlText(GetDialog(), "TXT_LEFT_NAME", StackLeaderName(stack, Map()).c_str(), NewEraser());
  SetControlText(GetDialog(), "TXT_LEADER_EQUIP", InterfText(CKelmoraID("X005TA0250")), NewEraser());
  // The empty group and the empty inventory use the same first slot and list box as the StackSide,
  // so they go before it is built.
  RemoveDropElement(m_empty);
  RemoveDropElement(m_noItems);
  // Destroys the old side before the new one is made. With the assignment alone, both would exist
  // for a moment on the same list box.
  m_left.reset();
  m_left = std::make_unique<StackSide>(
      this, m_task, m_phase, m_leftStackId,
      StackSide::Layout{m_leftFirst, kCityStackLeftKind, m_armour, m_weapon,
                        FindControlAs<CListBoxInterf>(GetDialog(), "MLBOX_LINVENTORY")});
  ShowPlayerGold("TXT_GOLD");
  ShowLeaderAbilities();
  ShowLeftStackStats();
}

// The counterpart of ShowLeftStack: drops the StackSide, puts the two empty elements in its place
// and blanks the leader's texts and icons.
void CCityStackInterf::ShowEmptyLeft()
{
  m_left.reset();
  // Forgetting the id keeps later changes to the old stack from being taken for changes to the
  // left side.
  m_leftStackId = CKelmoraID();
  ReplaceDropElement(m_empty, new CDDEmptyGroup(this, m_leftFirst, m_task, m_phase, this, m_fortificationId),
                     false);
  ReplaceDropElement(
      m_noItems,
      new CDDNoInventoryDisplay(this, FindControlAs<CListBoxInterf>(GetDialog(), "MLBOX_LINVENTORY")), false);
  // The icons and the list's item count are cleared together, as the list's rows are indexes into
  // m_abilityIcons.
  m_abilityIcons.clear();
  if (auto* icons = FindControlAs<CListBoxInterf>(GetDialog(), "MLBOX_ITEM_ICON"))
    icons->SetItemCount(0);
  SetControlText(GetDialog(), "TXT_LEFT_NAME", "", NewEraser());
  SetControlText(GetDialog(), "TXT_LEADER_EQUIP", "", NewEraser());
  SetControlText(GetDialog(), "TXT_LSTACK_STATS", InterfText(CKelmoraID("X005TA0158")), NewEraser());
  ShowPlayerGold("TXT_GOLD");
  if (auto* items = FindControlAs<CListBoxInterf>(GetDialog(), "MLBOX_RINVENTORY"))
    items->Invalidate();
}

void CCityStackInterf::ShowGarrison()
{
  ShowGarrisonStats();
  const CFortification* fortification = FindObjectAs<CFortification>(Map(), &m_fortificationId);
  const auto* village = dynamic_cast<const CKelVillage*>(fortification);
  // A village of size 3 gives 3 places. The cast yields null for any other fortification, and for
  // one that is not found, which gives 6.
  const int room = village ? village->GetVillageSize() : kCityStackCapitalRoom;
  ReplaceDropElement(m_garrison,
                     new CDDReinfGroup(m_fortificationId, Map(), this, m_rightFirst, kCityStackGarrisonKind,
                                       m_task, m_phase, this, room),
                     true);
  const int line = m_garrisonItems ? m_garrisonItems->GetSelectedLine() : 0;
  ReplaceDropElement(
      m_garrisonItems,
      new CDDFortInventoryDisplay(this, FindControlAs<CListBoxInterf>(GetDialog(), "MLBOX_RINVENTORY"),
                                  &m_fortificationId, Map()),
      true);
  m_garrisonItems->SetSelectedLine(line);
  ShowPlayerGold("TXT_GOLD");
}

// Only a village gets its size and its used places; for any other fortification the text is just
// the heading.
void CCityStackInterf::ShowGarrisonStats()
{
  const CFortification* fortification = FindObjectAs<CFortification>(Map(), &m_fortificationId);
  std::string text = InterfText(CKelmoraID("X005TA0081"));
  text += "\n";
  if (const auto* village = dynamic_cast<const CKelVillage*>(fortification))
  {
    text += InterfText(CKelmoraID("X005TA0208"));
    text += " " + std::to_string(village->GetVillageSize()) + "\n";
    ky_string room(InterfText(CKelmoraID("X005TA0576")));
    // With size 3 and 2 places used, %IN% becomes 2 and %TOTAL% becomes 3. A village without a
    // group counts as 0 used.
    ReplacePlaceholderInt(room, "%IN%", village->GetGroup() ? village->GetGroup()->GetUsedPlaces(Map()) : 0);
    ReplacePlaceholderInt(room, "%TOTAL%", village->GetVillageSize());
    text += room.c_str();
  }
  SetControlText(GetDialog(), "TXT_RSTACK_STATS", text.c_str(), NewEraser());
}

// Leaves the old text as it is when the stack is missing or not yet created, so ShowEmptyLeft
// writes its own.
void CCityStackInterf::ShowLeftStackStats()
{
  const CKelStack* stack = FindObjectAs<CKelStack>(Map(), &m_leftStackId);
  if (stack == nullptr || !stack->IsCreated())
    return;
  std::string text = InterfText(CKelmoraID("X005TA0080"));
  text += "\n";
  text += MoveAndLeadershipText(*stack, Map()).c_str();
  SetControlText(GetDialog(), "TXT_LSTACK_STATS", text.c_str(), NewEraser());
}

// Refills m_abilityIcons and then sets the list's count from it, so that each row has an icon
// slot.
void CCityStackInterf::ShowLeaderAbilities()
{
  FillStackLeaderIcons(FindObjectAs<CKelStack>(Map(), &m_leftStackId), Map(), m_abilityIcons);
  if (auto* list = FindControlAs<CListBoxInterf>(GetDialog(), "MLBOX_ITEM_ICON"))
    list->SetItemCount(static_cast<int>(m_abilityIcons.size()));
}

void CCityStackInterf::DrawAbilityIcon(IDisplay* display, const RECT* rect, InterfaceState, int index, bool)
{
  if (display == nullptr || rect == nullptr)
    return;
  // Wipes the row before the index is checked, so a row without an icon does not keep an old
  // picture.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (index < 0 || index >= static_cast<int>(m_abilityIcons.size()) || !m_abilityIcons[index])
    return;
  const IDisplay::SSize* size = display->GetSize();
  // The clip is the display's own size from 0, 0, because the icon is drawn in the row's
  // coordinates, one pixel in from the corner.
  const RECT clip{0, 0, size->width, size->height};
  m_abilityIcons[static_cast<std::size_t>(index)]->Draw(display, POINT{1, 1}, &clip);
}

// Deactivation, and activation by the application, end here without reaching the base class. The
// first other activation also warns when the leader of the left stack is dead.
void CCityStackInterf::OnActivate(bool active, bool byApplication)
{
  if (!active || byApplication)
    return;
  CKelDragDropInterf::OnActivate(active, byApplication);
  if (m_activated)
    return;
  // Set before the message is shown, so that being activated again by closing it does not repeat
  // the warning.
  m_activated = true;
  const CKelStack* stack = FindObjectAs<CKelStack>(Map(), &m_leftStackId);
  if (stack && stack->IsCreated() && !stack->IsLeaderAlive(Map()))
    ShowMessage(InterfText(CKelmoraID("X005TA0211")));
}

// A noble is enrolled at once under the soldier's own name, while any other leader first goes
// through the popup that asks for a name. Nothing is drawn here: OnObjectChanged shows the stack
// once it appears in the fortification. The result is true even when the type is no soldier and
// nothing happens.
bool CCityStackInterf::EnrollUnit(const CKelmoraID& unitType, int32_t, const RECT&, int32_t)
{
  IUsUnit* type = FindGameUnitType(unitType);
  const IUsSoldier* soldier = CastToSoldier(type);
  if (soldier == nullptr || m_phase == nullptr)
    return true;
  if (CastToNoble(type))
    m_phase->StackEnrollLeader(unitType, m_fortificationId, soldier->GetName());
  else if (CTaskManager* tasks = GetTaskManager())
    tasks->SetTask(
        new CTaskOpenInterfParam<CChangeLeaderNameInterf>(tasks, m_phase, unitType, m_fortificationId));
  return true;
}

bool CCityStackInterf::ResetStack(int32_t, int32_t)
{
  ShowEmptyLeft();
  Invalidate();
  return true;
}

// Adds to the list and keeps what is already in it. Without a player the list is left untouched.
void CCityStackInterf::ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode)
{
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  if (playerId == nullptr)
    return;
  std::vector<CKelmoraID> found;
  if (mode == kCityStackLeaders)
    GetHireableLeaders(Map(), *playerId, &found);
  else
    GetHireableUnits(Map(), *playerId, m_fortificationId, &found);
  list.insert(list.end(), found.begin(), found.end());
}

void CCityStackInterf::OnCommandStart(CCommandMsg* command)
{
  CKelDragDropInterf::OnCommandStart(command);
  // The cast gives null for every other command, so only an erase goes further, and only while a
  // left stack is known.
  const auto* erase = dynamic_cast<const CCmdEraseObjMsg*>(command);
  if (erase == nullptr || !m_leftStackId.IsValid())
    return;
  for (const CKelmoraID& id : erase->GetErasedIds())
    if (id == m_leftStackId)
    {
      // ShowEmptyLeft resets m_leftStackId, the very id the loop compares with, so the loop has to
      // end right after it.
      ShowEmptyLeft();
      Invalidate();
      return;
    }
}

// Sorts the change by the type of its id, refreshes just the parts that show the object, and sets
// handled. An object that is not shown here leaves handled false and causes no redraw.
void CCityStackInterf::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  bool handled = false;
  if (id->GetType() == CKelStack::kIdType)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(Map(), id);
    if (m_left && *id == m_leftStackId)
    {
      // The left stack itself changed: the side is kept, and its group, abilities, stats and items
      // are refreshed in place.
      m_left->GetGroup()->Clear();
      ShowLeaderAbilities();
      ShowLeftStackStats();
      m_left->RefillItems();
      handled = true;
    }
    else if (stack && stack->IsCreated() && CKelmoraID::Equal(stack->GetInsideId(), &m_fortificationId))
    {
      // A created stack inside this fortification that is not on the left yet, for example one
      // just enrolled, takes over the left side.
      ShowLeftStack();
      handled = true;
    }
  }
  else if (*id == m_fortificationId)
  {
    if (m_garrison)
      m_garrison->Clear();
    if (m_garrisonItems)
      m_garrisonItems->Refill(nullptr);
    ShowGarrisonStats();
    handled = true;
  }
  else if (id->GetType() == CKelItem::kIdType)
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(Map(), &m_leftStackId);
    const CFortification* fortification = FindObjectAs<CFortification>(Map(), &m_fortificationId);
    // The two inventories are tested one after the other, not as alternatives, and each display is
    // refilled only when its own inventory holds the item. An item in neither changes nothing.
    if (m_left && stack && stack->GetInventory() && stack->GetInventory()->FindItem(*id) >= 0)
    {
      m_left->RefillItems();
      handled = true;
    }
    if (m_garrisonItems && fortification && fortification->GetInventory() &&
        fortification->GetInventory()->FindItem(*id) >= 0)
    {
      m_garrisonItems->Refill(nullptr);
      handled = true;
    }
  }
  else if (id->GetType() == CKelPlayer::kIdType)
  {
    ShowPlayerGold("TXT_GOLD");
    handled = true;
  }
  // While the popup is inactive the contents are still refreshed above, but the selection and the
  // redraw are left out.
  if (!handled || !IsActive())
    return;
  // Comes after the refills, so that the selection is applied to the new contents.
  if (m_left)
    m_left->KeepSelection();
  // Sets the line to its own value, which applies the selection again to the refilled list.
  if (m_garrisonItems)
    m_garrisonItems->SetSelectedLine(m_garrisonItems->GetSelectedLine());
  Invalidate();
}
