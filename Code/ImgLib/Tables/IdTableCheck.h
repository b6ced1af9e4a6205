#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Loading/TGlobalTable.h"

#include <string>

class IKelObject;

// What the tables keyed by game records share: an identifier's text for the
// messages, and the completeness check over a game data table.

std::string IdText(const CKelmoraID& id);

// The first record of the table, in identifier order, that needs an entry
// (needs(record)) and that listed(id) says has none; null when all have one
// or there is no table.
template <class Listed, class Needs>
const CKelmoraID* FirstUnlisted(const TGlobalTable* table, Listed&& listed, Needs&& needs)
{
  if (table == nullptr)
  {
    return nullptr;
  }
  for (const TGlobalTable::Entry& entry : *table)
  {
    if (needs(entry.second) && !listed(entry.first))
    {
      return &entry.first;
    }
  }
  return nullptr;
}
