/*
 * Loads the noble actions row by row into a list of smart pointers and finds them by category.
 * Both the loader and the public Find go through FindAction, so a repeated category is judged by
 * the same rule as a lookup.
 */
#include "Data/Races/TNobleActionList.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

namespace
{
using ActionList = ky_vector<SmartPtr<TNobleAction>>;

TNobleAction* FindAction(const ActionList& actions, const LNobleActionCat& category)
{
  // An unbound category is turned away before its identifier is compared with any action.
  if (!category.IsBound())
  {
    return nullptr;
  }
  for (const SmartPtr<TNobleAction>& action : actions)
  {
    if (action->GetCategory().GetId() == category.GetId())
    {
      return action.Get();
    }
  }
  return nullptr;
}

void ReadActionRow(CDBTable& row, ActionList& list, const CGlobalData& registry)
{
  // The smart pointer holds the action from the start, so it is released if the duplicate check
  // throws.
  SmartPtr<TNobleAction> action(new TNobleAction(row, registry));
  if (FindAction(list, action->GetCategory()) != nullptr)
  {
    ThrowDbDuplicateNumber(row, action->GetCategory().GetId());
  }
  list.push_back(action);
}
}

TNobleActionList::TNobleActionList(const char* folder, IDBenvironment* environment,
                                   const CGlobalData& registry)
{
  CDBTable rows = OpenDbTable(environment, folder, "GAction.dbf", "");
  ForEachRow(rows, ReadActionRow, m_actions, registry);
}

TNobleAction* TNobleActionList::Find(const LNobleActionCat& category) const
{
  return FindAction(m_actions, category);
}
