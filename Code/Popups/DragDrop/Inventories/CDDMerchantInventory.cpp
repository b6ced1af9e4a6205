/*
 * Keeps a merchant's goods as two parallel lists: the type ids in the base class and a value and
 * count per line in m_stock, where one index means the same line in both. FillLines takes the ids
 * from the site's stock and looks each one up again for its figures; ChangeStock then adjusts only
 * these copies. The site is read and not written here, so a changed count lasts until the next
 * fill.
 */
#include "Popups/DragDrop/Inventories/CDDMerchantInventory.h"

#include "Data/Items/IItem.h"
#include "Popups/DragDrop/Inventories/ItemTypes.h"
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelSiteMerchant.h"

CDDMerchantInventory::CDDMerchantInventory(IKelDropManager* manager, CListBoxInterf* listBox,
                                           const CKelmoraID* siteId, IKelmoraObjectMap* map)
    : CKelDropInventory(manager, listBox, siteId, map)
{
}

const CKelSiteMerchant* CDDMerchantInventory::FindMerchant() const
{
  const CKelmoraID* site = GetOwnerId();
  return site ? FindObjectAs<CKelSiteMerchant>(GetObjectMap(), site) : nullptr;
}

std::vector<CKelmoraID> CDDMerchantInventory::GetContainerIds()
{
  std::vector<CKelmoraID> ids;
  if (const CKelSiteMerchant* merchant = FindMerchant())
    for (const CKelSiteMerchant::StockEntry& entry : merchant->GetStock())
      ids.push_back(entry.item);
  return ids;
}

// Every entry of the site is listed, with its value and count.
void CDDMerchantInventory::FillLines()
{
  m_stock.clear();
  // The base call renews the ids through GetContainerIds and Accepts, so it must come before the
  // loop over GetIds.
  CKelDropInventory::FillLines();
  const CKelSiteMerchant* merchant = FindMerchant();
  for (const CKelmoraID& typeId : GetIds())
  {
    SStock stock;
    const IItem* type = FindItemType(typeId);
    if (type && type->GetValue())
      stock.value = *type->GetValue();
    // Without a merchant the iterator is merely default-made; the next line tests the merchant
    // first and so never compares it.
    const auto entry = merchant ? merchant->FindItem(typeId) : CKelSiteMerchant::const_iterator();
    stock.count = merchant && entry != merchant->End() ? entry->count : 0;
    m_stock.push_back(stock);
  }
}

int CDDMerchantInventory::GetPageMode() const
{
  return EncFlags::kItemPrice;
}

ITransImage* CDDMerchantInventory::MakeLinePicture(const CKelmoraID& id)
{
  return MakeItemTypeIcon(id);
}

int CDDMerchantInventory::GetStockCount(int line) const
{
  return line >= 0 && line < static_cast<int>(m_stock.size()) ? m_stock[static_cast<std::size_t>(line)].count
                                                              : 0;
}

void CDDMerchantInventory::ChangeStock(int line, int change)
{
  if (line >= 0 && line < static_cast<int>(m_stock.size()))
    m_stock[static_cast<std::size_t>(line)].count += change;
}

void CDDMerchantInventory::RemoveThing(const CKelmoraID& id)
{
  const int line = LineOf(id);
  if (line < 0)
    return;
  // The stock entry goes before the base call, as id may refer to an element of the very list that
  // call erases from.
  if (line < static_cast<int>(m_stock.size()))
    m_stock.erase(m_stock.begin() + line);
  CKelDropInventory::RemoveThing(id);
}
