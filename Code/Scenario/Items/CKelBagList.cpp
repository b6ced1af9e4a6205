/*
 * Keeps the set of bag identifiers of a scenario, saves and loads it, and finds inventories and
 * item holders among stacks, fortifications and bags. The list stores identifiers only; the bag
 * objects are looked up in the object map, which Add consults before listing one. GetInventoryOf
 * goes from a known owner to its inventory, while FindItemHolder goes the other way and searches
 * the three lists for the owner of an item.
 */
#include "Scenario/Items/CKelBagList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <algorithm>
#include <vector>

namespace
{
// Returns false so that Stream can record the error and fail in a single return statement.
bool RefuseBag(IKelmoraStreamEnv* env, const char* reason, const CKelmoraID& id)
{
  char text[11];
  RecordStreamError(env, "BagList: %s '%s'", reason, id.ToString(text));
  return false;
}
}

CKelBagList::CKelBagList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelBagList::~CKelBagList() = default;

bool CKelBagList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitBagList(mode, this);
}

bool CKelBagList::Add(const IKelmoraObjectMap* objectMap, CScenarioVisitor* /*visitor*/,
                      const CKelmoraID& bag)
{
  // The map test runs first, so an identifier without a bag object is not inserted; the second
  // part of Insert's result is false for one already listed.
  return FindObjectAs<CKelBag>(objectMap, &bag) != nullptr && m_bags.Insert(bag, true).second;
}

bool CKelBagList::Remove(const IKelmoraObjectMap* objectMap, CScenarioVisitor* /*visitor*/,
                         const CKelmoraID& bag)
{
  const auto it = m_bags.Find(bag);
  // The object must still be in the map, so a bag has to be taken off this list before its object
  // is removed.
  if (objectMap == nullptr || objectMap->FindObject(&bag) == nullptr || it == m_bags.end())
  {
    return false;
  }
  m_bags.Erase(it);
  return true;
}

CKelmoraID CKelBagList::MakeNewBagId() const
{
  // The table iterates over pairs, so the keys are copied out to give MakeNewListedId plain
  // identifiers.
  std::vector<CKelmoraID> ids;
  for (const auto& entry : m_bags)
  {
    ids.push_back(entry.first);
  }
  return MakeNewListedId(m_id, CKelBag::kIdType, ids);
}

bool CKelBagList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  std::vector<CKelmoraID> ids;
  if (env->IsWriting())
  {
    for (const auto& entry : m_bags)
    {
      // Types are checked while collecting, so a wrong identifier stops the write before the count
      // or a record goes out.
      if (entry.first.GetType() != CKelBag::kIdType)
      {
        return RefuseBag(env, "Invalid bag", entry.first);
      }
      ids.push_back(entry.first);
    }
  }
  else
  {
    // Cleared before reading, so the duplicate test below sees only identifiers from this read. A
    // failure after this point does not bring the old list back.
    m_bags.Clear();
  }
  int count = static_cast<int>(ids.size());
  if (!StreamElementCount(env, StreamCountTypes::BAGS, m_id, &count) ||
      !StreamIdRecords(env, kStreamName, nullptr, "BAG_ID", &ids, count))
  {
    return false;
  }
  if (env->IsWriting())
  {
    return true;
  }
  for (const CKelmoraID& id : ids)
  {
    // Identifiers ahead of a refused one stay listed: if the third of five is bad, two remain.
    if (id.GetType() != CKelBag::kIdType)
    {
      return RefuseBag(env, "Invalid bag", id);
    }
    if (!m_bags.Insert(id, true).second)
    {
      return RefuseBag(env, "Duplicate bag", id);
    }
  }
  return true;
}

CKelBagList* GetBagList(const IKelmoraObjectMap* objectMap)
{
  return FindScenarioContainer<CKelBagList>(objectMap, CKelmoraScenario::BAGS);
}

namespace
{
template <class T> void ClearOutput(T** out)
{
  if (out != nullptr)
  {
    *out = nullptr;
  }
}

// The first holder of the item among the identifiers of a list, in the
// list's order; it is also set into *out.
template <class Holder, class Ids, class IdOf>
Holder* FindHolderIn(const IKelmoraObjectMap* objectMap, const Ids* ids, IdOf idOf, const CKelmoraID& item,
                     Holder** out)
{
  // A missing list counts as holding nothing, so FindItemHolder goes on to the next kind of
  // holder.
  if (ids == nullptr)
  {
    return nullptr;
  }
  for (auto it = ids->Begin(); it != ids->End(); ++it)
  {
    // idOf returns a reference because its address is taken here. A listed identifier with no
    // matching object is passed over.
    Holder* holder = FindObjectAs<Holder>(objectMap, &idOf(*it));
    const CKelInventory* inventory = holder != nullptr ? holder->GetInventory() : nullptr;
    // FindItem answers an index, so 0 is a hit and only a negative value means absent.
    if (inventory != nullptr && inventory->FindItem(item) >= 0)
    {
      if (out != nullptr)
      {
        *out = holder;
      }
      return holder;
    }
  }
  return nullptr;
}

// Stack and fortification lists iterate over the identifiers themselves, the bag list over pairs.
// This is the do-nothing counterpart of the lambda used for bags.
const CKelmoraID& SameId(const CKelmoraID& id)
{
  return id;
}
}

CKelInventory* GetInventoryOf(const CKelmoraID& owner, const IKelmoraObjectMap* objectMap)
{
  // The identifier's type picks the class to look up, so no list is searched. An identifier of a
  // handled type whose object is not found also gives null.
  switch (owner.GetType())
  {
  case CKelStack::kIdType:
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(objectMap, &owner);
    return stack != nullptr ? stack->GetInventory() : nullptr;
  }
  case CFortification::kIdType:
  {
    const CFortification* fortification = FindObjectAs<CFortification>(objectMap, &owner);
    return fortification != nullptr ? fortification->GetInventory() : nullptr;
  }
  case CKelBag::kIdType:
  {
    CKelBag* bag = FindObjectAs<CKelBag>(objectMap, &owner);
    return bag != nullptr ? bag->GetInventory() : nullptr;
  }
  default:
    return nullptr;
  }
}

IKelScenarioObject* FindItemHolder(const IKelmoraObjectMap* objectMap, const CKelmoraID& item,
                                   CKelStack** stack, CFortification** fortification, CKelBag** bag)
{
  // Cleared up front, because an early hit returns before the later searches could touch their
  // outputs.
  ClearOutput(stack);
  ClearOutput(fortification);
  ClearOutput(bag);
  // The order decides between several holders: an item found in both a stack and a bag is reported
  // for the stack.
  if (CKelStack* holder = FindHolderIn(objectMap, GetStackList(objectMap), SameId, item, stack))
  {
    return holder;
  }
  if (CFortification* holder =
          FindHolderIn(objectMap, GetFortificationList(objectMap), SameId, item, fortification))
  {
    return holder;
  }
  return FindHolderIn(
      objectMap, GetBagList(objectMap), [](const auto& entry) -> const CKelmoraID& { return entry.first; },
      item, bag);
}
