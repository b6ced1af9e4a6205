#include "Terramaker/Visitors/Ruins/CVisitorChangeRuinPrize.h"

#include "Data/CGlobalData.h"
#include "Data/LoadedTables.h"
#include "Data/TItemTypeList.h"
#include "Scenario/CKelRuin.h"
#include "Scenario/ScenarioVisitorDispatch.h"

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
