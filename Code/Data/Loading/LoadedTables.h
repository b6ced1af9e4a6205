#pragma once

#include "Data/Loading/CGlobalData.h"

#include <cstdint>

// A table of the loaded game data, through one of the registry's getters
// (`LoadedTable(&CGlobalData::GetRaceCategories)`); null when no game data
// is loaded.
template <class Table> const Table* LoadedTable(const Table* (CGlobalData::*getter)() const)
{
  const CGlobalData* data = CGlobalData::Get();
  return data != nullptr ? (data->*getter)() : nullptr;
}

// The named constant of a loaded lookup table with this identifier; the empty
// constant when the identifier is unknown or no game data is loaded.
template <class Constant, class Table>
Constant FindLoadedConstant(const Table* (CGlobalData::*getter)() const, int32_t id)
{
  const Table* table = LoadedTable(getter);
  return table != nullptr ? table->FindById(id) : Constant();
}
