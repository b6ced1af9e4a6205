/*
 * Sets a ruin's cash and item prize while keeping the ruin, the item list and the object map in
 * step. The check visits test the ruin, the cash, the item type and the old prize; the other
 * visits gather the two lists for Change. Change then keeps a prize of the same type, or removes
 * the old item and, if a type was given, makes a new one.
 */
#include "Terramaker/Visitors/Ruins/CVisitorChangeRuinPrize.h"

#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"
#include "Scenario/Visitors/VisitorLookups.h"

#include <memory>

namespace terramaker
{
CVisitorChangeRuinPrize::CVisitorChangeRuinPrize(const CKelmoraID& ruinId, const CCurrency& cash,
                                                 const CKelmoraID* itemTypeId, IKelmoraObjectMap* objectMap)
    : CEditorVisitor(objectMap, 2), m_ruinId(ruinId), m_cash(cash)
{
  // Without a type m_type stays empty, which means the ruin is to hold no item.
  if (itemTypeId != nullptr)
  {
    m_type = *itemTypeId;
  }
}

CKelRuin* CVisitorChangeRuinPrize::Ruin() const
{
  return FindObjectAs<CKelRuin>(GetObjectMap(), &m_ruinId);
}

const CKelmoraID* CVisitorChangeRuinPrize::PrizeItem() const
{
  const CKelRuin* ruin = Ruin();
  const CKelmoraID* item = ruin != nullptr ? ruin->GetItemId() : nullptr;
  // An id that leads to no item counts as no prize, so Change does not try to remove it.
  return item != nullptr && FindObjectAs<CKelItem>(GetObjectMap(), item) != nullptr ? item : nullptr;
}

bool CVisitorChangeRuinPrize::KeepsPrize() const
{
  const CKelmoraID* prize = PrizeItem();
  const CKelItem* item = prize != nullptr ? FindObjectAs<CKelItem>(GetObjectMap(), prize) : nullptr;
  return m_type && item != nullptr && item->GetItemType() != nullptr && *item->GetItemType() == *m_type;
}

bool CVisitorChangeRuinPrize::VisitRuinList(int mode, CKelRuinList* ruins)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_ruins, ruins);
  }
  const CKelRuin* ruin = Ruin();
  const TItemTypeList* types = LoadedTable(&CGlobalData::GetItemTypes);
  return ruin != nullptr && ruin->IsSetUp() && ruins->Find(m_ruinId) != ruins->End() && m_cash.IsValid() &&
         (!m_type || (types != nullptr && types->Find(*m_type) != nullptr));
}

bool CVisitorChangeRuinPrize::VisitItemList(int mode, CKelItemList* items)
{
  if (!IsCheck(mode))
  {
    return Gather(mode, &m_items, items);
  }
  const CKelmoraID* prize = PrizeItem();
  // A prize must be in the list because Change may have to remove it there. A free id is needed
  // only when a new item will be made, not when the item is cleared or kept.
  return (prize == nullptr || items->Find(*prize) != items->End()) &&
         (!m_type || KeepsPrize() || IsFreeId(GetObjectMap(), items->MakeNewId()));
}

bool CVisitorChangeRuinPrize::Change()
{
  IKelmoraObjectMap* map = GetObjectMap();
  CKelRuin* ruin = Ruin();
  if (ruin == nullptr)
  {
    return false;
  }
  if (KeepsPrize())
  {
    // The id is copied because PrizeItem returns the ruin's own pointer, and SetReward is about to
    // set that reward anew.
    const CKelmoraID kept = *PrizeItem();
    return ruin->SetReward(m_cash, &kept);
  }
  if (const CKelmoraID* old = PrizeItem())
  {
    const CKelmoraID gone = *old;
    // The ruin lets go of the item first, then the list, and the object is erased last, so neither
    // is left naming an erased item.
    if (!ruin->SetReward(m_cash, nullptr) || !m_items->Remove(nullptr, gone) || !map->EraseObject(gone))
    {
      return false;
    }
  }
  if (!m_type)
  {
    // This also covers a ruin that had no prize, where the block above did not run and the cash is
    // still unset.
    return ruin->SetReward(m_cash, nullptr);
  }
  const CKelmoraID itemId = m_items->MakeNewId();
  auto item = std::make_unique<CKelItem>(&itemId);
  // The order matters: the item gets its type while still owned here, passes to the object map,
  // and only then do the list and the ruin name its id. A failed step stops the ones after it.
  return item->SetType(map, *m_type) && InsertNewObject(map, std::move(item)) != nullptr &&
         m_items->Add(map, nullptr, itemId) && ruin->SetReward(m_cash, &itemId);
}

bool ApplyChangeRuinPrize(const CKelmoraID& ruinId, const CCurrency& cash, const CKelmoraID* itemTypeId,
                          IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeRuinPrize visitor(ruinId, cash, itemTypeId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
