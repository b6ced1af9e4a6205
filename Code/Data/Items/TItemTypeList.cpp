/*
 * Loads the item types and gives each row the concrete class its category calls for. The
 * constructor passes the rows to MakeItem, which searches kClasses and calls the matching factory,
 * and m_items keeps the results. Link is a second pass that has to wait until the tables the items
 * refer to are loaded.
 */
#include "Data/Items/TItemTypeList.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Items/CItemArmor.h"
#include "Data/Items/CItemBanner.h"
#include "Data/Items/CItemJewelry.h"
#include "Data/Items/CItemPotionBoostPerm.h"
#include "Data/Items/CItemPotionBoostTemp.h"
#include "Data/Items/CItemPotionHeal.h"
#include "Data/Items/CItemPotionRevive.h"
#include "Data/Items/CItemScroll.h"
#include "Data/Items/CItemValuable.h"
#include "Data/Items/CItemWand.h"
#include "Data/Items/CItemWeapon.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/RecordTableLoader.h"

namespace
{
// A constructor has no address, so this wrapper gives every item class one function signature to
// store in kClasses.
template <class Item> IItem* Make(CDBTable& row, const CGlobalData& registry)
{
  return new Item(row, registry);
}

struct ItemClass
{
  // Held by address, which is fixed before the constant itself is initialised; the value is read
  // only when a row is compared.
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
  // Needs the lookup tables, so the enumeration step must have run before.
  ReadEnumField(category, row, "ITEM_CAT", registry.GetItemCategories());
  for (const ItemClass& itemClass : kClasses)
  {
    if (category == *itemClass.category)
    {
      return itemClass.make(row, registry);
    }
  }
  // Reached when no entry of kClasses matches, so a new category needs an entry there. The throw
  // never returns, hence no return value.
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
  // The cast holds because every record in m_items was made by MakeItem.
  return static_cast<IItem*>(m_items.FindObject(id));
}

void TItemTypeList::Link(const CGlobalData& registry) const
{
  for (const TGlobalTable::Entry& entry : m_items)
  {
    // An item that throws ends the pass, leaving the later ones unchecked.
    static_cast<IItem*>(entry.second)->Link(registry);
  }
}
