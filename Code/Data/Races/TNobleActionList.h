#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Data/Races/TNobleAction.h"

#include <cstddef>

class CGlobalData;
class IDBenvironment;

// The noble actions of "GAction.dbf" in the order of the rows, at most one
// per category.
class TNobleActionList
{
public:
  // Reads the table; throws KyDbException for a bad row or a repeated
  // category.
  TNobleActionList(const char* folder, IDBenvironment* environment, const CGlobalData& registry);

  // The action of that category; null for an unbound category or one without
  // a row.
  TNobleAction* Find(const LNobleActionCat& category) const;

  using const_iterator = ky_vector<SmartPtr<TNobleAction>>::const_iterator;
  std::size_t Size() const { return m_actions.size(); }
  const_iterator begin() const { return m_actions.begin(); }
  const_iterator end() const { return m_actions.end(); }

private:
  ky_vector<SmartPtr<TNobleAction>> m_actions;
};
