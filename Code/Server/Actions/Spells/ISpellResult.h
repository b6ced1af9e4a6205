#pragma once

#include "Server/Rules/ChangedIds.h"

// What a strategic spell does to the map, one class per spell category: the
// cast rule applies it, collects what it changed, announces the cast and
// then lets it finish.
class ISpellResult
{
public:
  virtual ~ISpellResult() = default;
  // Changes the map and its objects.
  virtual bool Apply() = 0;
  // The follow-up once the cast has been announced.
  virtual bool Finish() = 0;
  // Adds the identifiers it changed to the set.
  virtual void GetChangedObjects(ChangedIds* ids) const = 0;
};
