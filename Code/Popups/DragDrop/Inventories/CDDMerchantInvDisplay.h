#pragma once

#include "Popups/DragDrop/Extensions/IKelGlobalItemExt.h"
#include "Popups/DragDrop/Inventories/CDDMerchantInventory.h"

class CKelDragDropInterf;
class CKelmoraMsgBox;
class IKelItemExt;

// The merchant's goods on the merchant screen: an item type is bought by
// dragging it onto the stack's inventory (one piece of its line is
// reserved while the drag and the question last), and an item of the
// player's is sold by dropping it here, after a question with the price.
class CDDMerchantInvDisplay : public CDDMerchantInventory, public IKelGlobalItemExt
{
public:
  // The screen gives the player and sends the sale; without one nothing is
  // sold.
  CDDMerchantInvDisplay(IKelDropManager* manager, CKelDragDropInterf* screen, CListBoxInterf* listBox,
                        const CKelmoraID* siteId, IKelmoraObjectMap* map);

  bool OnListSelect(int line, bool select, POINT* point) override;
  void EndDrag(std::int32_t value) override;
  void OnDragCancelled() override;
  IKelDropSourceExt* GetExtension(std::int32_t type) override;
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;

  // IKelGlobalItemExt
  const CKelmoraID* GetItemTypeId() override { return GetDraggedId(); }
  const CKelmoraID* GetOwnerId() override { return CDDMerchantInventory::GetOwnerId(); }
  void ConfirmPurchase() override;
  void CancelPurchase() override;
  void Notify() override {}

  // The line being dragged, -1 when none.
  int GetDragLine() const { return m_dragLine; }
  // Whether a sale waits for the player's answer.
  bool HasPendingSale() const { return m_saleItem.IsValid(); }

private:
  // The price the question shows for the dragged item.
  int ShownSellPrice(IKelDropSource* source, const CKelmoraID& item) const;
  void AnswerSale(CKelmoraMsgBox* box, bool yes);
  const CKelmoraID* PlayerId() const;

  CKelDragDropInterf* m_screen;
  bool m_taken = false;
  int m_dragLine = -1;
  CKelmoraID m_saleItem;
  CKelmoraID m_saleOwner;
};
