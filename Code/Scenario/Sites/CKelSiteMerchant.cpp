/*
 * Manages a merchant's stock, the item categories it buys and its mission flag. Stock entries pair
 * an item with a count from 1 to the maximum, and the editing methods keep that range by erasing
 * an entry at zero and capping additions. AddItem checks the item type and its category, then
 * leaves the counting to AddItemCount. Streaming turns the category set into a fixed row of flags
 * and back, then handles the stock in its own table and last the mission flag.
 */
#include "Scenario/Sites/CKelSiteMerchant.h"

#include "Data/Items/IItem.h"
#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// A bought-category flag of the merchant's record and the item categories
// it stands for.
struct BuyFlag
{
  const char* column;
  std::initializer_list<const LItemCategory*> categories;
};

// One column may stand for several categories, as BUY_POTION does for four. StreamBuyFlags walks
// the rows in this order, both to stream the columns and to rebuild the set.
const BuyFlag kBuyFlags[] = {
    {"BUY_ARMOR", {&LItemCategory::L_ARMOR}},
    {"BUY_JEWEL", {&LItemCategory::L_JEWEL}},
    {"BUY_WEAPON", {&LItemCategory::L_WEAPON}},
    {"BUY_BANNER", {&LItemCategory::L_BANNER}},
    {"BUY_POTION",
     {&LItemCategory::L_POTION_BOOST, &LItemCategory::L_POTION_HEAL, &LItemCategory::L_POTION_REVIVE,
      &LItemCategory::L_POTION_PERMANENT}},
    {"BUY_SCROLL", {&LItemCategory::L_SCROLL}},
    {"BUY_WAND", {&LItemCategory::L_WAND}},
    {"BUY_VALUE", {&LItemCategory::L_VALUABLE}},
};

const IItem* FindItemType(const CKelmoraID& id)
{
  const TItemTypeList* items = LoadedTable(&CGlobalData::GetItemTypes);
  // Null means either that the item table is not loaded or that it has no such item; callers treat
  // both alike.
  return items != nullptr ? items->Find(id) : nullptr;
}

bool IsSet(const LItemCategory& category)
{
  // A negative identifier marks an unset category, which must not get into m_buys.
  return category.GetId() >= 0;
}
}

CKelSiteMerchant::CKelSiteMerchant(const CKelmoraID* id) : CKelSite(id) {}

CKelSiteMerchant::~CKelSiteMerchant() = default;

bool CKelSiteMerchant::Setup(const IKelmoraObjectMap* map, const char* isoImage, const char* intfImage,
                             const MapPosition& position)
{
  m_mission = false;
  return CKelSite::Setup(map, isoImage, intfImage, position);
}

CKelSiteMerchant::Stock::iterator CKelSiteMerchant::FindEntry(const CKelmoraID& item)
{
  return std::find_if(m_stock.begin(), m_stock.end(),
                      [&](const StockEntry& entry) { return entry.item == item; });
}

CKelSiteMerchant::const_iterator CKelSiteMerchant::FindItem(const CKelmoraID& item) const
{
  return std::find_if(m_stock.begin(), m_stock.end(),
                      [&](const StockEntry& entry) { return entry.item == item; });
}

bool CKelSiteMerchant::TakeItem(CScenarioVisitor* /*visitor*/, const CKelmoraID& item)
{
  const auto entry = FindEntry(item);
  if (entry == m_stock.end())
  {
    return false;
  }
  // The entry goes as soon as its last item is taken: a count of 2 becomes 1 and stays, a count of
  // 1 becomes 0 and is erased. Erasing invalidates iterators to this entry and those after it.
  if (--entry->count <= 0)
  {
    m_stock.erase(entry);
  }
  return true;
}

bool CKelSiteMerchant::RemoveItem(CScenarioVisitor* visitor, const CKelmoraID& item)
{
  return TakeItem(visitor, item);
}

bool CKelSiteMerchant::AddItem(CScenarioVisitor* visitor, const CKelmoraID& item)
{
  const IItem* type = FindItemType(item);
  // These checks belong to AddItem alone. A direct call of AddItemCount stocks an item whatever
  // its type or category.
  if (type == nullptr || type->GetCategory() == nullptr || !BuysCategory(*type->GetCategory()))
  {
    return false;
  }
  return AddItemCount(visitor, item, 1);
}

bool CKelSiteMerchant::AddItemCount(CScenarioVisitor* /*visitor*/, const CKelmoraID& item, int n)
{
  if (n < 1)
  {
    return false;
  }
  const auto entry = FindEntry(item);
  if (entry == m_stock.end())
  {
    m_stock.push_back({item, std::min(n, kMaxItemCount)});
    return true;
  }
  // Comparing n with the room left avoids an overflow in the sum. With 9990 in stock the room is
  // 9, so adding 20 gives 9999 and adding 5 gives 9995.
  entry->count = n > kMaxItemCount - entry->count ? kMaxItemCount : entry->count + n;
  return true;
}

bool CKelSiteMerchant::AddBuyCategory(CScenarioVisitor* /*visitor*/, const LItemCategory& category)
{
  return IsSet(category) && m_buys.insert(category.GetId()).second;
}

bool CKelSiteMerchant::RemoveBuyCategory(CScenarioVisitor* /*visitor*/, const LItemCategory& category)
{
  return IsSet(category) && m_buys.erase(category.GetId()) == 1;
}

void CKelSiteMerchant::SetMission(CScenarioVisitor* /*visitor*/, bool mission)
{
  m_mission = mission;
}

bool CKelSiteMerchant::BuysCategory(const LItemCategory& category) const
{
  return m_buys.count(category.GetId()) != 0;
}

bool CKelSiteMerchant::StreamKind(IKelmoraStream* stream, const CKelmoraID& siteId)
{
  return StreamBuyFlags(stream) && StreamStock(stream, siteId) && stream->StreamBool("MISSION", &m_mission);
}

bool CKelSiteMerchant::StreamBuyFlags(IKelmoraStream* stream)
{
  bool flags[std::size(kBuyFlags)] = {};
  for (std::size_t i = 0; i < std::size(kBuyFlags); ++i)
  {
    for (const LItemCategory* category : kBuyFlags[i].categories)
    {
      // A flag is set when at least one of its categories is bought, so buying only L_POTION_HEAL
      // already sets BUY_POTION.
      flags[i] = flags[i] || BuysCategory(*category);
    }
    if (!stream->StreamBool(kBuyFlags[i].column, &flags[i]))
    {
      return false;
    }
  }
  if (stream->IsReading())
  {
    // The set is replaced only after all columns were streamed, so a failing column leaves it
    // unchanged. A set flag brings in all its categories: BUY_POTION adds the four potion
    // categories, even if only one was bought when it was written.
    m_buys.clear();
    for (std::size_t i = 0; i < std::size(kBuyFlags); ++i)
    {
      for (const LItemCategory* category : kBuyFlags[i].categories)
      {
        if (flags[i] && IsSet(*category))
        {
          m_buys.insert(category->GetId());
        }
      }
    }
  }
  return true;
}

bool CKelSiteMerchant::StreamStock(IKelmoraStream* stream, const CKelmoraID& siteId)
{
  int count = 0;
  if (!StreamRecordCount(stream, "QTY_ITEM", static_cast<int>(m_stock.size()), &count))
  {
    return false;
  }
  CStreamKey key;
  key.AddId("SITE_ID", &siteId);
  IKelmoraStreamEnv* env = stream->GetEnv();
  const auto fields = [](IKelmoraStream* records, StockEntry* entry)
  { return records->StreamId("ITEM_ID", &entry->item) && records->StreamInt("ITEM_COUNT", &entry->count); };
  const auto accept = [env](StockEntry& entry)
  {
    char text[11];
    // The type must be known, but its category need not be one the merchant buys.
    if (FindItemType(entry.item) == nullptr)
    {
      RecordStreamError(env, "SiteMerchant: Error streaming item '%s'", entry.item.ToString(text));
      return false;
    }
    // A stock entry holds 1 to 9999 of its item.
    if (entry.count < 1)
    {
      RecordStreamError(env, "SiteMerchant: Invalid count '%d' of item '%s'", entry.count,
                        entry.item.ToString(text));
      return false;
    }
    // Too large a count is lowered and not refused: 12000 becomes 9999, while 0 has already failed
    // above.
    entry.count = std::min(entry.count, kMaxItemCount);
    return true;
  };
  return StreamKeyedEntries(env, kItemStreamName, key, &m_stock, count, fields, accept);
}
