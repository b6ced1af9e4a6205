#pragma once

#include "Popups/DragDrop/Extensions/DropExtensionType.h"

#include "Base/CKelmoraID.h"

// An item type being bought from a merchant.
class IKelGlobalItemExt : public IKelDropSourceExt
{
public:
  static constexpr DropExtensionType kType = DropExtensionType::GlobalItem;
  virtual const CKelmoraID* GetItemTypeId() = 0;
  // The merchant.
  virtual const CKelmoraID* GetOwnerId() = 0;
  // The buy request has left.
  virtual void ConfirmPurchase() = 0;
  // The buyer declined.
  virtual void CancelPurchase() = 0;
  virtual void Notify() = 0;
};
