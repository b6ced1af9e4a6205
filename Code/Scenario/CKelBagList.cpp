#include "Scenario/CKelBagList.h"

#include "Scenario/CFortification.h"
#include "Scenario/CFortificationList.h"
#include "Scenario/CKelBag.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioVisitor.h"
#include "Scenario/IKelmoraStreamEnv.h"
#include "Scenario/StreamCountTypes.h"
#include "Scenario/StreamErrors.h"
#include "Scenario/StreamLists.h"

#include <algorithm>
#include <vector>

namespace
{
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
  return FindObjectAs<CKelBag>(objectMap, &bag) != nullptr && m_bags.Insert(bag, true).second;
}

bool CKelBagList::Remove(const IKelmoraObjectMap* objectMap, CScenarioVisitor* /*visitor*/,
                         const CKelmoraID& bag)
{
  const auto it = m_bags.Find(bag);
  if (objectMap == nullptr || objectMap->FindObject(&bag) == nullptr || it == m_bags.end())
  {
    return false;
  }
  m_bags.Erase(it);
  return true;
}

CKelmoraID CKelBagList::MakeNewBagId() const
{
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
      if (entry.first.GetType() != CKelBag::kIdType)
      {
        return RefuseBag(env, "Invalid bag", entry.first);
      }
      ids.push_back(entry.first);
    }
  }
  else
  {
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

CKelInventory* GetInventoryOf(const CKelmoraID& owner, const IKelmoraObjectMap* objectMap)
{
  if (owner.GetType() == CKelBag::kIdType)
  {
    CKelBag* bag = FindObjectAs<CKelBag>(objectMap, &owner);
    return bag != nullptr ? bag->GetInventory() : nullptr;
  }
  if (owner.GetType() == CFortification::kIdType)
  {
    const CFortification* fortification = FindObjectAs<CFortification>(objectMap, &owner);
    return fortification != nullptr ? fortification->GetInventory() : nullptr;
  }
  return nullptr;
}

IKelScenarioObject* FindItemHolder(const IKelmoraObjectMap* objectMap, const CKelmoraID& item,
                                   CKelStack** stack, CFortification** fortification, CKelBag** bag)
{
  if (stack != nullptr)
  {
    *stack = nullptr;
  }
  if (fortification != nullptr)
  {
    *fortification = nullptr;
  }
  if (bag != nullptr)
  {
    *bag = nullptr;
  }
  if (const CFortificationList* forts = GetFortificationList(objectMap))
  {
    for (auto it = forts->Begin(); it != forts->End(); ++it)
    {
      CFortification* holder = FindObjectAs<CFortification>(objectMap, &*it);
      if (holder != nullptr && holder->GetInventory() != nullptr &&
          holder->GetInventory()->FindItem(item) >= 0)
      {
        if (fortification != nullptr)
        {
          *fortification = holder;
        }
        return holder;
      }
    }
  }
  const CKelBagList* bags = GetBagList(objectMap);
  if (bags == nullptr)
  {
    return nullptr;
  }
  for (auto it = bags->Begin(); it != bags->End(); ++it)
  {
    CKelBag* holder = FindObjectAs<CKelBag>(objectMap, &it->first);
    if (holder != nullptr && holder->GetInventory()->FindItem(item) >= 0)
    {
      if (bag != nullptr)
      {
        *bag = holder;
      }
      return holder;
    }
  }
  return nullptr;
}
