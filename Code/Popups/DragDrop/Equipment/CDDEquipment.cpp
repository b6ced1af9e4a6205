/*
 * Carries out drops on a leader's equipment slot. Drop sends a Marked item through CheckEquip,
 * which shows a text or lets it pass, then hands a source slot to SwapWith and a list to
 * TakeFromList. Both copy the ids they need, tell the phase if there is one, and then change the
 * object map by unequipping, exchanging and equipping.
 */
#include "Popups/DragDrop/Equipment/CDDEquipment.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Items/IItem.h"
#include "Data/Items/ItemCasts.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/UnitCasts.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelSymbols.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Visitors/Items/CVisitorEquipItem.h"
#include "Scenario/Visitors/Items/CVisitorExchangeItem.h"
#include "Scenario/Visitors/Items/CVisitorUnEquipItem.h"

namespace
{

// The leader's refusal of an equipment item, or null when it may wear it.
const char* EquipmentRefusal(const LItemCategory& category, IUsStackLeader* leader, const CKelUnit* unit)
{
  // A null leader counts as lacking each ability, so a banner without a leader gives X005TA0603
  // and not the text of the last check.
  auto lacks = [leader](const LLeaderAbility& ability)
  { return !leader || !leader->HasLeaderAbility(&ability); };
  if ((category == LItemCategory::L_ARMOR || category == LItemCategory::L_WEAPON) &&
      lacks(LLeaderAbility::L_WEAPON_ARMOR_USE))
    return "X005TA0601";
  if (category == LItemCategory::L_JEWEL && lacks(LLeaderAbility::L_JEWELRY_USE))
    return "X005TA0602";
  if (category == LItemCategory::L_BANNER && lacks(LLeaderAbility::L_BANNER_USE))
    return "X005TA0603";
  // Asked last, so a dead leader who also lacks the ability gets the text about the ability.
  if (unit == nullptr || !unit->IsAlive())
    return "X005TA0651";
  return nullptr;
}

// Where an item that is never worn goes instead, or null for one that is.
const char* NeverWornReason(const LItemCategory& category)
{
  if (category == LItemCategory::L_SCROLL)
    return "X005TA0793";
  if (category == LItemCategory::L_WAND)
    return "X005TA0794";
  for (const LItemCategory* potion : {&LItemCategory::L_POTION_BOOST, &LItemCategory::L_POTION_HEAL,
                                      &LItemCategory::L_POTION_REVIVE, &LItemCategory::L_POTION_PERMANENT})
    if (category == *potion)
      return "X005TA0792";
  return nullptr;
}
}

void CDDEquipment::OnDropRefused(IKelDropSource* source, const POINT&)
{
  IKelItemExt* from = QueryDropExtension<IKelItemExt>(source);
  const IItem* type = from != nullptr && from->GetItem() != nullptr
                          ? FindItemTypeOf(*from->GetItem(), GetObjectMap())
                          : nullptr;
  // A missing item, type or category leaves the reason null, and so does an item that can be worn:
  // the drop is then refused without a message.
  const char* reason =
      type != nullptr && type->GetCategory() != nullptr ? NeverWornReason(*type->GetCategory()) : nullptr;
  if (reason != nullptr)
    GetDropManager()->ShowMessage(InterfText(CKelmoraID(reason)));
}

CDDEquipment::CDDEquipment(CKelDragDropInterf* screen, const CKelmoraID& stackId, const RECT& rect,
                           IKelmoraObjectMap* map, std::uint8_t slot)
    : CDDEquip(screen, &stackId, rect, map, slot), m_screen(screen)
{
  SmartPtr<KelSymbols> symbols = KelSymbols::Get();
  if (symbols)
    SetEmptyPicture(symbols->GetImageByName(slot == 0 ? "HAND0001" : "HAND0002").Release());
  // The slot starts with what the stack wears in this place; with no such stack or item it shows
  // the empty picture.
  const CKelStack* stack = FindObjectAs<CKelStack>(map, &stackId);
  if (const CKelmoraID* item = stack ? stack->GetEquippedItem(slot) : nullptr)
  {
    const CKelmoraID held = *item;
    SetItem(&held);
  }
}

ITransImage* CDDEquipment::MakePicture(const CKelmoraID& itemId)
{
  return MakeItemIcon(itemId, GetObjectMap());
}

// Both cursors come from the item's picture; the refusing one is made
// with them.
void CDDEquipment::MakeAcceptCursor(const CKelmoraID& itemId)
{
  SetDragPictures(MakePicture(itemId), MakePicture(itemId));
}

void CDDEquipment::MakeRefuseCursor(const CKelmoraID&) {}

void CDDEquipment::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // A busy owner blocks both mouse buttons, the encyclopedia included. Without a phase or an owner
  // this test is skipped.
  CPhase* phase = m_screen ? m_screen->GetPhase() : nullptr;
  if (phase && GetOwnerId() && phase->IsObjectBusy(*GetOwnerId()))
    return;
  if (message == WM_LBUTTONDOWN)
    CDDEquip::OnMouseButton(message, point);
  else if (message == WM_RBUTTONDOWN && GetItem() != nullptr && m_screen != nullptr)
    m_screen->ShowEncyclopedia(*GetItem(), 0);
}

bool CDDEquipment::CheckEquip(IKelDropSource* source)
{
  IKelItemExt* from = QueryDropExtension<IKelItemExt>(source);
  if (from == nullptr)
    return true;
  const CKelmoraID* itemId = from->GetItem();
  // An id that names no item in the map fails without a message.
  if (itemId == nullptr || FindObjectAs<CKelItem>(GetObjectMap(), itemId) == nullptr)
    return false;
  IItem* type = FindItemTypeOf(*itemId, GetObjectMap());
  const LItemCategory* category = type ? type->GetCategory() : nullptr;
  const char* refusal = nullptr;
  // Only equipment is tested against the leader's abilities. A valuable gets a text of its own
  // below, and anything else is turned down silently.
  if (type && category && CastToEquipmentItem(type))
  {
    const CKelStack* stack = FindStack(GetOwnerId());
    CKelUnit* leader = stack ? stack->FindLeader(GetObjectMap()) : nullptr;
    refusal =
        EquipmentRefusal(*category, leader ? CastToStackLeader(leader->GetUnitType()) : nullptr, leader);
    if (refusal == nullptr)
      return true;
  }
  else if (category && *category == LItemCategory::L_VALUABLE)
    refusal = "X005TA0608";
  if (refusal)
    GetDropManager()->ShowMessage(InterfText(CKelmoraID(refusal)));
  return false;
}

IKelDropSource* CDDEquipment::Drop(IKelDropSource* source, const POINT& point)
{
  IKelDropSource* dragged = GetDropManager()->GetDragSource();
  // Taken has already passed the stack's own rules and skips CheckEquip. Refused is not stopped at
  // this point, so CanDrop has to be asked before Drop.
  if (GetDropState(source, point) == DropState::Marked && !CheckEquip(source))
    return dragged;
  // The slot query comes first, because a slot answers the plain item query too and would
  // otherwise be handled as a list.
  if (IKelItemEqpExt* slot = QueryDropExtension<IKelItemEqpExt>(source))
  {
    // Equal ids mean the item came back to the slot it was taken from, so the drag is cancelled
    // and the map stays as it is.
    if (CKelmoraID::Equal(slot->GetItem(), GetItem()))
    {
      GetDropManager()->CancelDrag();
      return GetDropManager()->GetDragSource();
    }
    SwapWith(slot);
  }
  else if (IKelItemExt* item = QueryDropExtension<IKelItemExt>(source))
    TakeFromList(item);
  return dragged;
}

void CDDEquipment::SwapWith(IKelItemEqpExt* from)
{
  if (from->GetItem() == nullptr || from->GetOwnerId() == nullptr || GetOwnerId() == nullptr)
    return;
  // Everything is copied by value before the first change, because the steps below alter the
  // stacks and slots these pointers come from.
  const CKelmoraID given = *from->GetItem();
  const CKelmoraID fromOwner = *from->GetOwnerId();
  const CKelmoraID toOwner = *GetOwnerId();
  const int fromSlot = from->GetSlotNumber();
  const int toSlot = GetSlotNumber();
  const bool hadItem = GetItem() != nullptr;
  const CKelmoraID held = hadItem ? *GetItem() : CKelmoraID();
  IKelmoraObjectMap* map = GetObjectMap();
  // The phase is told before the map changes here, and it gets the number of the target slot, not
  // of the source slot.
  if (CPhaseGame* phase = m_screen ? m_screen->GetPhaseGame() : nullptr)
    phase->StackEquipItem(fromOwner, toOwner, given, toSlot, true);
  // Each item leaves its slot before it changes stacks, and each slot is free before it is filled.
  // Say stack 1 gives a sword for the armour held here by stack 2: the sword is unequipped and
  // moved to 2, the armour is unequipped, moved to 1 and equipped in fromSlot, and last the sword
  // is equipped in toSlot.
  ApplyUnEquipItem(fromOwner, fromSlot, map, 1);
  // Between two slots of one stack the items change places without changing owner, so both
  // exchanges are skipped.
  if (fromOwner != toOwner)
    ApplyExchangeItem(fromOwner, toOwner, given, map, 1);
  if (hadItem)
  {
    // This frees toSlot for the equip at the end; the held item then fills fromSlot, which was
    // emptied above.
    ApplyUnEquipItem(toOwner, toSlot, map, 1);
    if (fromOwner != toOwner)
      ApplyExchangeItem(toOwner, fromOwner, held, map, 1);
    ApplyEquipItem(fromOwner, held, fromSlot, map, 1);
  }
  ApplyEquipItem(toOwner, given, toSlot, map, 1);
  SetItem(&given);
  // If this slot was empty, the source slot ends up empty as well.
  from->SetItem(hadItem ? &held : nullptr);
}

void CDDEquipment::TakeFromList(IKelItemExt* from)
{
  // A missing item or owner ends the drop before the slot or the map is touched.
  if (from->GetItem() == nullptr || from->GetOwnerId() == nullptr || GetOwnerId() == nullptr)
    return;
  const CKelmoraID item = *from->GetItem();
  const CKelmoraID fromOwner = *from->GetOwnerId();
  const CKelmoraID toOwner = *GetOwnerId();
  IKelmoraObjectMap* map = GetObjectMap();
  SetItem(&item);
  if (CPhaseGame* phase = m_screen ? m_screen->GetPhaseGame() : nullptr)
    phase->StackEquipItem(fromOwner, toOwner, item, GetSlotNumber(), true);
  // SetItem has already put the new item in this slot, so the stack is asked what it still wears
  // here.
  const CKelStack* stack = FindStack(&toOwner);
  // The item worn before is unequipped but not handed to fromOwner, unlike in a swap.
  if (stack && stack->GetEquippedItem(GetSlotNumber()))
    ApplyUnEquipItem(toOwner, GetSlotNumber(), map, 1);
  // An item from the stack's own list has the right owner already and is just equipped.
  if (fromOwner != toOwner)
    ApplyExchangeItem(fromOwner, toOwner, item, map, 1);
  // The equip comes last, when the item belongs to toOwner and the place has been cleared.
  ApplyEquipItem(toOwner, item, GetSlotNumber(), map, 1);
}
