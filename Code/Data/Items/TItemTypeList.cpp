#include "Data/TItemTypeList.h"

#include "Base/CDBTable.h"
#include "Data/CGlobalData.h"
#include "Data/CItemArmor.h"
#include "Data/CItemBanner.h"
#include "Data/CItemJewelry.h"
#include "Data/CItemPotionBoostPerm.h"
#include "Data/CItemPotionBoostTemp.h"
#include "Data/CItemPotionHeal.h"
#include "Data/CItemPotionRevive.h"
#include "Data/CItemScroll.h"
#include "Data/CItemValuable.h"
#include "Data/CItemWand.h"
#include "Data/CItemWeapon.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/Enumerations.h"
#include "Data/IdString.h"
#include "Data/RecordTableLoader.h"

namespace
{
template <class Item> IItem* Make(CDBTable& row, const CGlobalData& registry)
{
  return new Item(row, registry);
}

struct ItemClass
{
  const LItemCategory* category;
  IItem* (*make)(CDBTable&, const CGlobalData&);
};

// The category selects the class, tested in this order.
const ItemClass kClasses[] = {
    {&LItemCategory::L_ARMOR, Make<CItemArmor>},
    {&LItemCategory::L_JEWEL, Make<CItemJewelry>},
    {&LItemCategory::L_WEAPON, Make<CItemWeapon>},
    {&LItemCategory::L_BANNER, Make<CItemBanner>},
    {&LItemCategory::L_POTION_BOOST, Make<CItemPotionBoostTemp>},
    {&LItemCategory::L_POTION_HEAL, Make<CItemPotionHeal>},
    {&LItemCategory::L_POTION_REVIVE, Make<CItemPotionRevive>},
    {&LItemCategory::L_POTION_PERMANENT, Make<CItemPotionBoostPerm>},
    {&LItemCategory::L_SCROLL, Make<CItemScroll>},
    {&LItemCategory::L_WAND, Make<CItemWand>},
    {&LItemCategory::L_VALUABLE, Make<CItemValuable>},
};

IItem* MakeItem(CDBTable& row, const CGlobalData& registry)
{
  LItemCategory category;
  ReadEnumField(category, row, "ITEM_CAT", registry.GetItemCategories());
  for (const ItemClass& itemClass : kClasses)
  {
    if (category == *itemClass.category)
    {
      return itemClass.make(row, registry);
    }
  }
  ThrowDbFormatted("ItemList: Unknown item category '%s'. Table '%s'", category.GetText(), DbTableName(row));
}
}

TItemTypeList::TItemTypeList(const char* folder, IDBenvironment* environment, const CGlobalData& registry)
{
  CDBTable rows = OpenDbTable(environment, folder, "GItem.dbf", "");
  AddRecordRows(
      m_items, rows, [&](CDBTable& row) { return MakeItem(row, registry); },
      [](CDBTable& row, const IKelObject& item)
      {
        ThrowDbFormatted("ItemList: Duplicate item '%s'. Table '%s'", IdString(*item.GetId()).c_str(),
                         DbTableName(row));
      });
}

TItemTypeList::~TItemTypeList() = default;

IItem* TItemTypeList::Find(const CKelmoraID& id) const
{
  return static_cast<IItem*>(m_items.FindObject(id));
}

void TItemTypeList::Link(const CGlobalData& registry) const
{
  for (const TGlobalTable::Entry& entry : m_items)
  {
    static_cast<IItem*>(entry.second)->Link(registry);
  }
}
