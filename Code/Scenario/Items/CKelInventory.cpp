/*
 * Holds an owner's item identifiers in a vector and saves or loads them under the owner's
 * identifier. Adding, removing and loading all go through the linear search in FindItem, which is
 * how each item stays unique. Destruction is handed to ApplyDestroyItem, which has to take the
 * item out of this same inventory before the loop can advance.
 */
#include "Scenario/Items/CKelInventory.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/Items/CVisitorDestroyItem.h"

#include <algorithm>

CKelInventory::CKelInventory()
{
  // Room for one item up front, so the first AddItem need not grow the vector.
  m_items.reserve(1);
}

CKelInventory::~CKelInventory() = default;

bool CKelInventory::DestroyAllItems(const CKelmoraID& owner, IKelmoraObjectMap* objectMap)
{
  // The front is taken afresh each round because the call changes the vector. With three items and
  // a refusal at the second, the first is gone and two remain.
  while (!m_items.empty())
  {
    // A copy, not a reference: the element is erased during the call, and the comparison
    // afterwards still needs its value.
    const CKelmoraID first = m_items.front();
    if (!ApplyDestroyItem(owner, first, objectMap, CScenarioVisitor::kChange))
    {
      return false;
    }
    // A destruction that reports success must have taken the item out.
    if (!m_items.empty() && m_items.front() == first)
    {
      // Without this exit, an item left at the front would be tried again without end.
      return false;
    }
  }
  return true;
}

bool CKelInventory::Check(const CKelmoraID& /*owner*/, const IKelmoraObjectMap* /*objectMap*/) const
{
  return true;
}

int CKelInventory::GetItemCount() const
{
  return static_cast<int>(m_items.size());
}

const CKelmoraID* CKelInventory::GetItemAt(int index) const
{
  return index >= 0 && index < GetItemCount() ? &m_items[static_cast<std::size_t>(index)] : nullptr;
}

int CKelInventory::FindItem(const CKelmoraID& item) const
{
  const auto it = std::find(m_items.begin(), m_items.end(), item);
  return it != m_items.end() ? static_cast<int>(it - m_items.begin()) : -1;
}

bool CKelInventory::AddItem(CScenarioVisitor* /*visitor*/, const CKelmoraID& item,
                            const IKelmoraObjectMap* objectMap)
{
  if (FindObjectAs<CKelItem>(objectMap, &item) == nullptr || FindItem(item) >= 0)
  {
    return false;
  }
  m_items.push_back(item);
  return true;
}

bool CKelInventory::CanRemoveItem(const CKelmoraID& item) const
{
  return FindItem(item) >= 0;
}

bool CKelInventory::RemoveItem(CScenarioVisitor* /*visitor*/, const CKelmoraID& item,
                               const IKelmoraObjectMap* /*objectMap*/)
{
  const int index = FindItem(item);
  if (index < 0)
  {
    return false;
  }
  // Erasing index 1 of four moves the items at 2 and 3 down to 1 and 2, so indexes and GetItemAt
  // pointers obtained earlier must not be reused.
  m_items.erase(m_items.begin() + index);
  return true;
}

bool CKelInventory::Stream(IKelmoraStreamEnv* env, const CKelmoraID& owner)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  int count = env->IsWriting() ? GetItemCount() : 0;
  if (!StreamElementCount(env, StreamCountTypes::INVENTORY_CONTENT, owner, &count))
  {
    return false;
  }
  if (env->IsWriting())
  {
    CStreamKey key;
    // Inventories share one stream name, so the key ties the records to their owner. ReadItems
    // must use the same key.
    key.AddId("INV_ID", &owner);
    return StreamIdRecords(env, kStreamName, &key, "ITEM_ID", &m_items, count);
  }
  return ReadItems(env, owner, count);
}

bool CKelInventory::ReadItems(IKelmoraStreamEnv* env, const CKelmoraID& owner, int count)
{
  char ownerText[11];
  // Tested before m_items is touched, so a refused count keeps the old items: 65535 passes, 65536
  // does not.
  if (count > kMaxItems)
  {
    RecordStreamError(env, "Inventory: Invalid count '%d'. Inventory '%s'", count, owner.ToString(ownerText));
    return false;
  }
  m_items.clear();
  // An empty inventory is complete here, without asking for item records.
  if (count == 0)
  {
    return true;
  }
  m_items.reserve(static_cast<std::size_t>(count));
  // Read into a separate vector, so that each identifier passes the duplicate test before it joins
  // m_items.
  std::vector<CKelmoraID> ids;
  CStreamKey key;
  key.AddId("INV_ID", &owner);
  if (!StreamIdRecords(env, kStreamName, &key, "ITEM_ID", &ids, count))
  {
    return false;
  }
  for (const CKelmoraID& id : ids)
  {
    // Items ahead of the duplicate stay: reading 5, 7, 5 fails with 5 and 7 held.
    if (FindItem(id) >= 0)
    {
      char itemText[11];
      RecordStreamError(env, "Inventory: Duplicate item '%s'. Inventory '%s'", id.ToString(itemText),
                        owner.ToString(ownerText));
      return false;
    }
    m_items.push_back(id);
  }
  return true;
}
