/*
 * Keeps the scenario's item identifiers in a set, so they stay sorted and unique, and saves or
 * loads them as a count followed by identifier records. Add requires the item object to be in the
 * object map already, whereas Stream works from the identifiers alone.
 */
#include "Scenario/Items/CKelItemList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <vector>

CKelItemList::CKelItemList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelItemList::~CKelItemList() = default;

bool CKelItemList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitItemList(mode, this);
}

bool CKelItemList::Add(const IKelmoraObjectMap* objectMap, CScenarioVisitor* /*visitor*/,
                       const CKelmoraID& item)
{
  return FindObjectAs<CKelItem>(objectMap, &item) != nullptr && m_items.insert(item).second;
}

bool CKelItemList::Remove(CScenarioVisitor* /*visitor*/, const CKelmoraID& item)
{
  // For a set, erase answers 0 or 1, so an unlisted item gives false. The object map is not
  // consulted, so the object may already be gone.
  return m_items.erase(item) != 0;
}

CKelmoraID CKelItemList::MakeNewId() const
{
  return MakeNewListedId(m_id, CKelItem::kIdType, m_items);
}

bool CKelItemList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  int count = env->IsWriting() ? GetCount() : 0;
  if (!StreamElementCount(env, StreamCountTypes::ITEMS, m_id, &count))
  {
    return false;
  }
  std::vector<CKelmoraID> ids;
  if (env->IsWriting())
  {
    // StreamIdRecords works on a vector; copying the set makes the records go out in ascending
    // order.
    ids.assign(m_items.begin(), m_items.end());
  }
  if (!StreamIdRecords(env, kStreamName, nullptr, "ITEM_ID", &ids, count))
  {
    return false;
  }
  if (env->IsWriting())
  {
    return true;
  }
  for (const CKelmoraID& id : ids)
  {
    // insert fails for an identifier from an earlier record and equally for one listed before the
    // read began.
    if (!m_items.insert(id).second)
    {
      char text[11];
      RecordStreamError(env, "ItemList: Duplicate item '%s'", id.ToString(text));
      return false;
    }
  }
  return true;
}

CKelItemList* GetItemList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelItemList>(objectMap, CKelmoraScenario::ITEMS);
}
