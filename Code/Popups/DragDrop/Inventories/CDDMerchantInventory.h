#pragma once

#include "Base/CCurrency.h"
#include "Popups/DragDrop/Inventories/CKelDropInventory.h"

#include <vector>

class CKelSiteMerchant;

// A merchant's goods, one line per item type, with the pieces in stock and
// the price of each line. The stock is the site's at the last fill; a drag
// reserves one piece of its line until the drag ends.
class CDDMerchantInventory : public CKelDropInventory
{
public:
  struct SStock
  {
    CCurrency value;
    int count = 0;
  };

  CDDMerchantInventory(IKelDropManager* manager, CListBoxInterf* listBox, const CKelmoraID* siteId,
                       IKelmoraObjectMap* map);

  void FillLines() override;
  ITransImage* MakeLinePicture(const CKelmoraID& id) override;
  // An item type's page with its price.
  int GetPageMode() const override;
  std::vector<CKelmoraID> GetContainerIds() override;
  // The line and its stock go.
  void RemoveThing(const CKelmoraID& id) override;

  // The pieces of the line in stock, 0 outside the lines.
  int GetStockCount(int line) const;
  const std::vector<SStock>& GetStock() const { return m_stock; }
  const CKelSiteMerchant* FindMerchant() const;

protected:
  // One piece of the line more or less; nothing outside the lines.
  void ChangeStock(int line, int change);

private:
  std::vector<SStock> m_stock;
};
