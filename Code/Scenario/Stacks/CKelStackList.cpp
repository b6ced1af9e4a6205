/*
 * Tracks which stacks belong to a scenario by identifier alone, apart from the stack objects. Add
 * and reading both rely on the set's insertion to notice duplicates, and visitors reach the list
 * through Accept.
 */
#include "Scenario/Stacks/CKelStackList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

CKelStackList::CKelStackList(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelStackList::~CKelStackList() = default;

bool CKelStackList::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitStackList(mode, this);
}

bool CKelStackList::Add(IKelmoraObjectMap* /*map*/, const CKelmoraID& stackId)
{
  return m_stacks.Insert(stackId).second;
}

bool CKelStackList::Remove(const IKelmoraObjectMap* map, CScenarioVisitor* /*visitor*/,
                           const CKelmoraID& stackId)
{
  // The stack must still be on the map, so it has to leave this list before its object goes.
  auto found = m_stacks.Find(stackId);
  if (map == nullptr || map->FindObject(&stackId) == nullptr || found == m_stacks.End())
  {
    return false;
  }
  m_stacks.Erase(found);
  return true;
}

CKelmoraID CKelStackList::MakeNewStackId() const
{
  // Nothing is reserved: the identifier counts as taken only once Add has listed it.
  return MakeNewListedId(m_id, CKelStack::kIdType, m_stacks);
}

bool CKelStackList::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  // The first callback empties the set, and false from the second marks a duplicate.
  return StreamUniqueIds(
      env, kStreamName, StreamCountTypes::STACKS, m_id, "STACK_ID", m_stacks, [this]() { m_stacks.Clear(); },
      [this](const CKelmoraID& id) { return m_stacks.Insert(id).second; }, "StackList", "stack");
}

CKelStackList* GetStackList(const IKelmoraObjectMap* map)
{
  return FindScenarioContainer<CKelStackList>(map, CKelmoraScenario::STACKS);
}
