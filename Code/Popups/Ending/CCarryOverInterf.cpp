/*
 * Turns a drag-and-drop choice into the leader and item ids the end-of-game phase takes to the
 * next scenario. The constructor looks up the map and player through the phase and registers the
 * lists and slots with the base class, by raw pointer, as both sources and targets, so a thing can
 * be dragged into a slot and back out. OnClose reads the item slots into m_carried and asks a
 * question; OnAnswer then reads the leader slot and passes both on. The destructor withdraws the
 * elements again.
 */
#include "Popups/Ending/CCarryOverInterf.h"

#include "App/Phases/CPhaseEndGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/DragDrop/Equipment/CDDCarryOverItem.h"
#include "Popups/DragDrop/Equipment/CDDCarryOverLeader.h"
#include "Popups/DragDrop/Inventories/CKelDropItemList.h"
#include "Popups/DragDrop/Inventories/CKelDropLeaderList.h"
#include "Popups/Screens/PopupControls.h"

namespace
{
constexpr const char* kCarryOverDialog = "DLG_CARRY_ITEM_LEADER";
constexpr std::int32_t kCarryOverYesNo = 1;
constexpr const char* kCarryOverItemSlots[CCarryOverInterf::kItemSlots] = {
    "IMG_ITEM_KEEP_1", "IMG_ITEM_KEEP_2", "IMG_ITEM_KEEP_3"};

CListBoxInterf* CarryOverList(CDialogInterf* dialog, const char* name)
{
  return FindControlAs<CListBoxInterf>(dialog, name);
}
}

CCarryOverInterf::CCarryOverInterf(ITask* openingTask, CPhaseEndGame* phase)
    : CKelDragDropInterf(kCarryOverDialog, openingTask, phase), m_phase(phase)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CLOSE", kCarryOverDialog,
             new CButtonIntHandlerTempl<CCarryOverInterf>(this, &CCarryOverInterf::OnClose), kEnterKey);
  PlayScreenSound("OPENBOOK");
  // Without a phase the screen is still built, with a null map and a default player id; OnAnswer
  // then does nothing.
  IKelmoraObjectMap* map = phase != nullptr ? phase->GetObjectMap() : nullptr;
  const CKelmoraID* playerId = phase != nullptr ? phase->GetPlayerId() : nullptr;
  const CKelmoraID player = playerId != nullptr ? *playerId : CKelmoraID();
  m_leaders = std::make_unique<CKelDropLeaderList>(this, CarryOverList(dialog, "LBOX_LEADER"), map, player);
  m_items = std::make_unique<CKelDropItemList>(this, CarryOverList(dialog, "LBOX_ITEMS"), map, player);
  for (IKelDropSource* source :
       {static_cast<IKelDropSource*>(m_leaders.get()), static_cast<IKelDropSource*>(m_items.get())})
    AddDropSource(source);
  AddDropTarget(m_leaders.get());
  AddDropTarget(m_items.get());
  for (int index = 0; index < kItemSlots; ++index)
  {
    auto& slot = m_itemSlots.at(static_cast<std::size_t>(index));
    // Slots are numbered from 1 while the array starts at 0, so IMG_ITEM_KEEP_1 at index 0 gets
    // number 1 and the last slot gets 3.
    slot = std::make_unique<CDDCarryOverItem>(this, TakeLayoutRect(kCarryOverItemSlots[index]), map,
                                              static_cast<std::uint8_t>(index + 1));
    AddDropSource(slot.get());
    AddDropTarget(slot.get());
  }
  // The text box has to be fetched before the leader slot is made, because the slot receives it as
  // an argument.
  CTextBoxInterf* info = SetControlText(dialog, "TXT_LEADER_INFO", "", NewEraser());
  m_leaderSlot = std::make_unique<CDDCarryOverLeader>(this, TakeLayoutRect("IMG_LEADER_KEEP"), map, 1, info);
  AddDropSource(m_leaderSlot.get());
  AddDropTarget(m_leaderSlot.get());
  SetControlText(dialog, "TXT_TITLE", InterfText(CKelmoraID("X005TA0292")), NewEraser());
  SetControlText(dialog, "TXT_SELECTED_LEADER", InterfText(CKelmoraID("X005TA0293")), NewEraser());
  SetControlText(dialog, "TXT_SELECTED_ITEMS", InterfText(CKelmoraID("X005TA0294")), NewEraser());
}

CCarryOverInterf::~CCarryOverInterf()
{
  PlayScreenSound("CLOSBOOK");
  // The base class was given raw pointers and is destroyed after this class's members, so the
  // elements must be withdrawn here, before they go.
  RemoveDropElement(m_leaderSlot);
  for (auto& slot : m_itemSlots)
    RemoveDropElement(slot);
  RemoveDropElement(m_items);
  RemoveDropElement(m_leaders);
}

// Esc confirms like the button, once no drag runs.
int CCarryOverInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // While a drag is running, Esc goes to the base class instead of raising the question.
  if (key == kEscapeKey && GetDragSource() == nullptr)
  {
    OnClose();
    return 1;
  }
  return CKelDragDropInterf::OnKey(key, keyData);
}

std::string CCarryOverInterf::ConfirmText(bool leader, int items)
{
  // With a leader, 3 items pick X005TA0295, 2 pick X005TA0297, and 0 or 1 pick X005TA0298. Without
  // one, 3 pick X005TA0296 and fewer pick X005TA0299.
  const char* id = leader ? (items >= kItemSlots ? "X005TA0295"
                             : items == 2        ? "X005TA0297"
                                                 : "X005TA0298")
                          : (items >= kItemSlots ? "X005TA0296" : "X005TA0299");
  ky_string text(InterfText(CKelmoraID(id)));
  ReplacePlaceholderInt(text, "%NUMBER%", items);
  return text.c_str();
}

void CCarryOverInterf::OnClose()
{
  // The player may have answered no and changed the slots since, so the set is refilled from
  // nothing; empty slots add no id.
  m_carried.Clear();
  for (const auto& slot : m_itemSlots)
    if (const CKelmoraID* item = slot ? slot->GetItem() : nullptr)
      m_carried.Insert(*item);
  const bool leader = m_leaderSlot && m_leaderSlot->GetUnitId() != nullptr;
  AskQuestion(ConfirmText(leader, static_cast<int>(m_carried.Size())).c_str(), kCarryOverYesNo,
              new CKelMsgBoxButtonHandlerTempl<CCarryOverInterf>(this, &CCarryOverInterf::OnAnswer));
}

// The phase replaces the screens here; they go on the delete-later list.
void CCarryOverInterf::OnAnswer(CKelmoraMsgBox*, bool yes)
{
  if (!yes || m_phase == nullptr)
    return;
  const CKelmoraID* kept = m_leaderSlot ? m_leaderSlot->GetUnitId() : nullptr;
  // The id is copied to a local so that the pointer given to the phase does not point into the
  // slot while the screens are being replaced. A null pointer stands for no leader.
  const CKelmoraID leader = kept != nullptr ? *kept : CKelmoraID();
  m_phase->GoToNextScenario(kept != nullptr ? &leader : nullptr, m_carried);
}
