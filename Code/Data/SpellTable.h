/*
 * Declares the loader that reads the spell file into a table owned by the caller.
 */
#pragma once

#include "Base/OwnerPtr.h"

class CGlobalData;
class IDBenvironment;
class TGlobalTable;

// The strategic spells of "GSpells.dbf".
OwnerPtr<TGlobalTable> LoadSpells(const char* folder, IDBenvironment* environment,
                                  const CGlobalData& registry);
