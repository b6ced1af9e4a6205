/*
 * Shows a merchant's stock and handles trade both ways, items dragged out to be bought and items
 * dropped in to be sold. Taking a line lowers its stock by one at once. EndDrag marks the drag as
 * taken, after which ConfirmPurchase settles it or CancelPurchase puts the piece back; a drag
 * cancelled without the mark puts it back by itself. A sale is asked first: Drop stores the item
 * and its owner, and AnswerSale sends them on a yes and clears them.
 */
#include "Popups/DragDrop/Inventories/CDDMerchantInvDisplay.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/Items/IItem.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Extensions/IKelItemEqpExt.h"
#include "Popups/DragDrop/Frames/DropState.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Popups/Sites/Rules/MerchantPrices.h"
#include "Server/Rules/Selling.h"

namespace
{
constexpr std::int32_t kMerchantInvYesNo = 1;
}

CDDMerchantInvDisplay::CDDMerchantInvDisplay(IKelDropManager* manager, CKelDragDropInterf* screen,
                                             CListBoxInterf* listBox, const CKelmoraID* siteId,
                                             IKelmoraObjectMap* map)
    : CDDMerchantInventory(manager, listBox, siteId, map), m_screen(screen)
{
  RefillAll();
}

// Null without a screen or a phase, and CanDrop then refuses.
const CKelmoraID* CDDMerchantInvDisplay::PlayerId() const
{
  CPhase* phase = m_screen ? m_screen->GetPhase() : nullptr;
  return phase ? phase->GetPlayerId() : nullptr;
}

IKelDropSourceExt* CDDMerchantInvDisplay::GetExtension(std::int32_t type)
{
  return IsDropExtension<IKelGlobalItemExt>(type) ? static_cast<IKelGlobalItemExt*>(this) : nullptr;
}

bool CDDMerchantInvDisplay::OnListSelect(int line, bool, POINT*)
{
  if (TakeDragLine(line) == nullptr)
    return true;
  // Both are set before the drag starts, since OnDragCancelled reads them to decide whether and
  // where to put the piece back.
  m_taken = false;
  m_dragLine = line;
  // A stock of 3 counts as 2 during the drag; the matching +1 brings it back to 3.
  ChangeStock(line, -1);
  StartLineDrag();
  return true;
}

void CDDMerchantInvDisplay::EndDrag(std::int32_t)
{
  // Only the mark is set: the dragged id and line stay for ConfirmPurchase or CancelPurchase.
  m_taken = true;
}

void CDDMerchantInvDisplay::OnDragCancelled()
{
  // With the mark set the stock is left alone: CancelPurchase returns the piece itself, and after
  // a purchase it must not come back. The mark is used up here.
  if (m_taken)
    m_taken = false;
  else
    ChangeStock(m_dragLine, 1);
  m_dragLine = -1;
  SetDraggedId(nullptr);
  CKelDropInventory::OnDragCancelled();
}

void CDDMerchantInvDisplay::ConfirmPurchase()
{
  const CKelmoraID* dragged = GetDraggedId();
  // The piece was taken off when the drag began, so buying the last one leaves 0 and the line
  // goes, while 3 in stock leave 2 and the line stays. This is read before CancelDrag, as
  // OnDragCancelled resets the line to -1.
  if (dragged && GetStockCount(m_dragLine) <= 0)
  {
    const CKelmoraID gone = *dragged;
    RemoveThing(gone);
  }
  GetDropManager()->CancelDrag();
  SetLineCount(GetLineCount());
  SetDraggedId(nullptr);
}

void CDDMerchantInvDisplay::CancelPurchase()
{
  // Must run while m_dragLine still names the line, so before OnDragCancelled.
  ChangeStock(m_dragLine, 1);
}

bool CDDMerchantInvDisplay::CanDrop(IKelDropSource* source, const POINT&)
{
  // The merchant's own goods answer only to IKelGlobalItemExt, so they find no IKelItemExt here
  // and are refused.
  IKelItemExt* item = QueryDropExtension<IKelItemExt>(source);
  const CKelmoraID* site = GetOwnerId();
  const CKelmoraID* player = PlayerId();
  return item && item->GetItem() && site && player &&
         CheckItemSellable(GetObjectMap(), *player, *item->GetItem(), *site);
}

int CDDMerchantInvDisplay::ShownSellPrice(IKelDropSource* source, const CKelmoraID& item) const
{
  const IItem* type = FindItemTypeOf(item, GetObjectMap());
  if (type == nullptr)
    return 0;
  // A source with the equipment extension is priced as worn, others by the global sell ratio. The
  // result only fills the question: the sale itself is sent without a price.
  if (QueryDropExtension<IKelItemEqpExt>(source))
    return WornSellPrice(*type);
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  return variables ? CarriedSellPrice(*type, variables->GetSellRatio()) : 0;
}

IKelDropSource* CDDMerchantInvDisplay::Drop(IKelDropSource* source, const POINT&)
{
  IKelDropSource* dragged = GetDropManager()->GetDragSource();
  IKelItemExt* item = QueryDropExtension<IKelItemExt>(source);
  if (dragged == nullptr || item == nullptr || item->GetItem() == nullptr || item->GetOwnerId() == nullptr)
    return dragged;
  // Copied into members because the answer arrives in a later call, when the source and its ids
  // may be gone.
  m_saleItem = *item->GetItem();
  m_saleOwner = *item->GetOwnerId();
  const IItem* type = FindItemTypeOf(m_saleItem, GetObjectMap());
  if (type == nullptr)
    return dragged;
  ky_string text(InterfText(CKelmoraID("X005TA0103")));
  ReplacePlaceholder(text, "%NAME%", type->GetName());
  ReplacePlaceholderInt(text, "%GOLD%", ShownSellPrice(source, m_saleItem));
  GetDropManager()->AskQuestion(
      text.c_str(), kMerchantInvYesNo,
      new CKelMsgBoxButtonHandlerTempl<CDDMerchantInvDisplay>(this, &CDDMerchantInvDisplay::AnswerSale));
  // A worn item goes back into its slot while the question is open.
  if (QueryDropExtension<IKelItemEqpExt>(source))
    GetDropManager()->CancelDrag();
  // Read again instead of returning dragged, as the drag may just have been cancelled.
  return GetDropManager()->GetDragSource();
}

void CDDMerchantInvDisplay::AnswerSale(CKelmoraMsgBox*, bool yes)
{
  CPhaseGame* phase = m_screen ? m_screen->GetPhaseGame() : nullptr;
  const CKelmoraID* site = GetOwnerId();
  if (yes && phase && site)
    phase->SiteSellItem(*site, m_saleOwner, m_saleItem);
  // Cleared after either answer, so the ids of one question do not linger into the next.
  m_saleItem = CKelmoraID();
  m_saleOwner = CKelmoraID();
}
