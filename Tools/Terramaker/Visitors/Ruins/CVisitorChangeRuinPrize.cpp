#include "Terramaker/Visitors/Ruins/CVisitorChangeRuinPrize.h"

#include "Data/Items/TItemTypeList.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Visitors/ScenarioVisitorDispatch.h"

namespace terramaker
{
CVisitorChangeRuinPrize::CVisitorChangeRuinPrize(const CKelmoraID& ruinId, const CCurrency& cash,
                                                 const CKelmoraID* itemTypeId, IKelmoraObjectMap* objectMap)
    : CRuinEditVisitor(ruinId, true, objectMap), m_cash(cash)
{
  if (itemTypeId != nullptr)
  {
    m_item = *itemTypeId;
  }
}

bool CVisitorChangeRuinPrize::CheckRuin(const CKelRuin& /*ruin*/) const
{
  const TItemTypeList* items = LoadedTable(&CGlobalData::GetItemTypes);
  return m_cash.IsValid() && (!m_item || (items != nullptr && items->Find(*m_item) != nullptr));
}

bool CVisitorChangeRuinPrize::ChangeRuin(CKelRuin& ruin)
{
  return ruin.SetReward(m_cash, m_item ? &*m_item : nullptr);
}

bool ApplyChangeRuinPrize(const CKelmoraID& ruinId, const CCurrency& cash, const CKelmoraID* itemTypeId,
                          IKelmoraObjectMap* objectMap, int mode)
{
  CVisitorChangeRuinPrize visitor(ruinId, cash, itemTypeId, objectMap);
  return ApplyScenarioVisitor(&visitor, objectMap, mode);
}
}
