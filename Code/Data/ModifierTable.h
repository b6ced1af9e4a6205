#pragma once

#include "Base/OwnerPtr.h"

class CGlobalData;
class CKelmoraID;
class IDBenvironment;
class TGlobalTable;
class TUnitModifier;

// The unit-modifier types of "GModif.dbf", each with its lines of "GModifL.dbf".
OwnerPtr<TGlobalTable> LoadModifiers(const char* folder, IDBenvironment* environment,
                                     const CGlobalData& registry);
// The link step of the modifier table: modifier types refer to nothing that
// needs a check.
void LinkModifiers(const TGlobalTable& modifiers, const CGlobalData& registry);
// The modifier type with that id in the registry, or null.
const TUnitModifier* FindModifier(const CGlobalData& registry, const CKelmoraID& id);
