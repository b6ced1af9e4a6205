/*
 * Lets the player drag items out of a folded inventory and drop items or merchant offers into it.
 * A press noted on the mouse button becomes a drag when the list reports its line. A drop is
 * sorted by the extension its source answers: moves are requested through the game phase, applied
 * to the local map and followed by a refill, while a purchase waits for the player's answer.
 * Between question and answer the offer, site and item type are held in members.
 */
#include "Popups/DragDrop/Inventories/CDDFoldedInvDisplay.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Extensions/IKelGlobalItemExt.h"
#include "Popups/DragDrop/Extensions/IKelItemEqpExt.h"
#include "Popups/DragDrop/Frames/DropState.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"
#include "Server/Rules/PlayerMeans.h"
#include "Sound/KelSound.h"
#include "Sound/SoundEffect.h"

namespace
{
constexpr std::int32_t kFoldedInvDisplayYesNo = 1;

IItem* FoldedInvDisplayItemType(const CKelmoraID* typeId)
{
  return typeId ? FindItemType(*typeId) : nullptr;
}
}

CDDFoldedInvDisplay::CDDFoldedInvDisplay(CKelDragDropInterf* screen, CListBoxInterf* listBox,
                                         const CKelmoraID* ownerId, IKelmoraObjectMap* map)
    : CDDFoldedInv(screen, listBox, ownerId, map), m_screen(screen)
{
}

CDDFoldedInvDisplay::~CDDFoldedInvDisplay() = default;

// Without an owner or a phase the list counts as unlocked.
bool CDDFoldedInvDisplay::IsLocked() const
{
  const CKelmoraID* owner = CDDFoldedInv::GetOwnerId();
  CPhase* phase = m_screen ? m_screen->GetPhase() : nullptr;
  return owner && phase && phase->IsObjectBusy(*owner);
}

IKelDropSourceExt* CDDFoldedInvDisplay::GetExtension(std::int32_t type)
{
  // The slot identity is not answered, so a list that receives this source goes through
  // DropFromList and not DropFromSlot.
  return IsDropExtension<IKelItemExt>(type) ? static_cast<IKelItemExt*>(this) : nullptr;
}

void CDDFoldedInvDisplay::SetSelectedLine(int line)
{
  const int last = GetLineCount() - 1;
  // The line is kept within the list: with 4 lines, 9 becomes 3 and -1 becomes 0. An empty list
  // gives 0 and leaves the list box alone.
  m_selectedLine = line > last ? last : line;
  if (m_selectedLine < 0)
    m_selectedLine = 0;
  if (GetListBox() && GetLineCount() > 0)
    GetListBox()->SetSelectedIndex(m_selectedLine);
}

void CDDFoldedInvDisplay::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // A press on a busy owner's list is never noted, and OnListSelect needs a noted press to start a
  // drag.
  if (!IsLocked())
    m_press.Toggle(message, point);
}

bool CDDFoldedInvDisplay::OnListSelect(int line, bool, POINT*)
{
  if (!m_press.TakeOn(GetListBox(), line, GetLineCount()))
    return true;
  // Remembered before the drag, so that OnDragCancelled can select the same line again after its
  // refill.
  m_selectedLine = line;
  if (DragLine(line))
    GetDropManager()->RedrawSource(this);
  return true;
}

void CDDFoldedInvDisplay::EndDrag(std::int32_t)
{
  // Must come before the cancel: the flag tells a finished drag from an abandoned one.
  MarkTaken();
  GetDropManager()->CancelDrag();
}

void CDDFoldedInvDisplay::OnDragCancelled()
{
  // Counting again from the container comes first, so the selection is clamped to the current
  // number of lines. The base class then resets the flag, rebuilds the pictures and redraws the
  // source.
  Refill(nullptr);
  SetSelectedLine(m_selectedLine);
  CDDFoldedInv::OnDragCancelled();
}

bool CDDFoldedInvDisplay::CanDrop(IKelDropSource* source, const POINT&)
{
  if (IsLocked())
    return false;
  if (IKelGlobalItemExt* offer = QueryDropExtension<IKelGlobalItemExt>(source))
  {
    CPhase* phase = m_screen ? m_screen->GetPhase() : nullptr;
    const CKelmoraID* playerId = phase ? phase->GetPlayerId() : nullptr;
    const CKelPlayer* player = playerId ? FindPlayer(GetObjectMap(), *playerId) : nullptr;
    IItem* type = FoldedInvDisplayItemType(offer->GetItemTypeId());
    if (player == nullptr || type == nullptr || type->GetValue() == nullptr)
      return false;
    // Gold equal to the price is enough: 250 gold buys an item priced 250, 249 does not.
    return player->GetBank().Get(0) >= type->GetValue()->Get(0);
  }
  if (IKelItemExt* item = QueryDropExtension<IKelItemExt>(source))
  {
    const bool mine = CKelmoraID::Equal(item->GetItem(), GetDraggedId());
    // The one refusal here is for this list's own dragged item offered by a source that names
    // another owner. An item coming back to its own list passes, as does a different item.
    return !(mine && !CKelmoraID::Equal(item->GetOwnerId(), CDDFoldedInv::GetOwnerId()));
  }
  return false;
}

IKelDropSource* CDDFoldedInvDisplay::Drop(IKelDropSource* source, const POINT&)
{
  IKelDropSource* dragged = GetDropManager()->GetDragSource();
  // Dropping the list on itself only ends the drag. The source is asked for again afterwards
  // because the cancel may have changed it.
  if (source == this)
  {
    GetDropManager()->CancelDrag();
    return GetDropManager()->GetDragSource();
  }
  if (IKelGlobalItemExt* offer = QueryDropExtension<IKelGlobalItemExt>(source))
  {
    AskPurchase(offer);
    return dragged;
  }
  // The slot has to be asked for before the plain item: a slot extension is an item extension too,
  // and only this path takes the item off the leader.
  if (IKelItemEqpExt* slot = QueryDropExtension<IKelItemEqpExt>(source))
    return DropFromSlot(slot);
  if (IKelItemExt* item = QueryDropExtension<IKelItemExt>(source))
    return DropFromList(item);
  return dragged;
}

void CDDFoldedInvDisplay::AskPurchase(IKelGlobalItemExt* offer)
{
  IItem* type = FoldedInvDisplayItemType(offer->GetItemTypeId());
  if (type == nullptr || offer->GetOwnerId() == nullptr)
    return;
  // The ids are copied because the answer comes after this call has returned. The offer itself is
  // only pointed to, so it has to live until then.
  m_buyItemType = *offer->GetItemTypeId();
  m_buySite = *offer->GetOwnerId();
  m_offer = offer;
  ky_string text(InterfText(CKelmoraID("X005TA0102")));
  ReplacePlaceholder(text, "%NAME%", type->GetName());
  ReplacePlaceholderInt(text, "%GOLD%", type->GetValue() ? type->GetValue()->Get(0) : 0);
  GetDropManager()->AskQuestion(
      text.c_str(), kFoldedInvDisplayYesNo,
      new CKelMsgBoxButtonHandlerTempl<CDDFoldedInvDisplay>(this, &CDDFoldedInvDisplay::AnswerPurchase));
}

void CDDFoldedInvDisplay::AnswerPurchase(CKelmoraMsgBox*, bool yes)
{
  CPhaseGame* phase = m_screen ? m_screen->GetPhaseGame() : nullptr;
  const CKelmoraID* owner = CDDFoldedInv::GetOwnerId();
  // A purchase the phase turns down is handled like a "no": the offer is told of the cancellation
  // and the drag ends.
  if (yes && phase && owner && phase->SiteBuyItem(m_buySite, *owner, m_buyItemType, -1))
  {
    m_selectedLine = GetCounter() ? GetCounter()->LineOfType(m_buyItemType) : 0;
    if (m_offer)
      m_offer->ConfirmPurchase();
    if (SmartPtr<KelSound> sound = KelSound::Get())
      sound->PlaySound(SoundEffect::kBuyItem, nullptr);
  }
  else
  {
    if (m_offer)
      m_offer->CancelPurchase();
    GetDropManager()->CancelDrag();
  }
  // Cleared after either answer, so that a later question cannot meet an old offer.
  m_offer = nullptr;
  m_buySite = CKelmoraID();
  m_buyItemType = CKelmoraID();
}

IKelDropSource* CDDFoldedInvDisplay::DropFromSlot(IKelItemEqpExt* slot)
{
  IKelDropSource* dragged = GetDropManager()->GetDragSource();
  const CKelmoraID* owner = CDDFoldedInv::GetOwnerId();
  CPhaseGame* phase = m_screen ? m_screen->GetPhaseGame() : nullptr;
  if (slot->GetItem() == nullptr || slot->GetOwnerId() == nullptr || owner == nullptr)
    return dragged;
  // Copies are taken because the steps below change the stack and empty the slot, and the ids are
  // still needed after that.
  const CKelmoraID item = *slot->GetItem();
  const CKelmoraID from = *slot->GetOwnerId();
  const bool same = from == *owner;
  if (phase)
  {
    // Within one stack the item only leaves its slot; for another owner it is moved between the
    // two inventories.
    if (same)
      phase->StackEquipItem(from, from, item, slot->GetSlotNumber(), false);
    else
      phase->StackExchangeItem(from, *owner, item);
  }
  // The local copy takes the item off before moving it, so the leader does not go on wearing what
  // the stack has given away. An owner that is not a stack skips this step.
  if (const CKelStack* stack = FindObjectAs<CKelStack>(GetObjectMap(), &from))
    for (int place = 0; place < CKelStack::kSlotCount; ++place)
      if (CKelmoraID::Equal(stack->GetEquippedItem(place), &item))
        ApplyUnEquipItem(from, place, GetObjectMap(), 1);
  if (!same)
    ApplyExchangeItem(from, *owner, item, GetObjectMap(), 1);
  slot->SetItem(nullptr);
  RefillSelecting(GetCounter() ? GetCounter()->LineOfItem(item) : 0);
  return dragged;
}

IKelDropSource* CDDFoldedInvDisplay::DropFromList(IKelItemExt* item)
{
  IKelDropSource* dragged = GetDropManager()->GetDragSource();
  const CKelmoraID* owner = CDDFoldedInv::GetOwnerId();
  if (item->GetItem() == nullptr || item->GetOwnerId() == nullptr || owner == nullptr)
    return dragged;
  // The item being dragged is this list's own, so nothing is requested or moved; the drag is
  // cancelled only if the owners also match.
  if (CKelmoraID::Equal(item->GetItem(), GetDraggedId()))
  {
    if (*item->GetOwnerId() == *owner)
      GetDropManager()->CancelDrag();
    return GetDropManager()->GetDragSource();
  }
  // Copied before the exchange, which changes the inventories these ids were read from.
  const CKelmoraID itemId = *item->GetItem();
  const CKelmoraID from = *item->GetOwnerId();
  if (CPhaseGame* phase = m_screen ? m_screen->GetPhaseGame() : nullptr)
    phase->StackExchangeItem(from, *owner, itemId);
  ApplyExchangeItem(from, *owner, itemId, GetObjectMap(), 1);
  RefillSelecting(GetCounter() ? GetCounter()->LineOfItem(itemId) : 0);
  return dragged;
}

void CDDFoldedInvDisplay::RefillSelecting(int line)
{
  // The refill comes first, because the selection is clamped to the new line count. It also clears
  // the dragged id.
  Refill(nullptr);
  SetSelectedLine(line);
}
