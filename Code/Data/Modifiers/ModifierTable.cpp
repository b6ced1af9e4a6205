// The modifier table: every unit-modifier type of "GModif.dbf".

#include "Data/Modifiers/ModifierTable.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/RecordTableLoader.h"
#include "Data/Modifiers/TUnitModifier.h"

// Each row becomes a TUnitModifier, whose constructor opens the line table itself and so needs the
// folder and environment too. The registry must already hold the modifier groups and the
// enumerations that the lines refer to.
OwnerPtr<TGlobalTable> TGlobalTable::LoadModifiers(const char* folder, IDBenvironment* environment,
                                                   const CGlobalData& registry)
{
  return LoadRecordTable(folder, environment, "GModif.dbf",
                         [&](CDBTable& row)
                         { return new TUnitModifier(row, folder, environment, registry); });
}

const TUnitModifier* FindModifier(const CGlobalData& registry, const CKelmoraID& id)
{
  return FindRecord<const TUnitModifier>(registry.GetModifiers(), id);
}
