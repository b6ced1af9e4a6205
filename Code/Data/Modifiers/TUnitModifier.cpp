/*
 * Builds a modifier type from one table row and serves copies of its modifier. The constructor
 * reads the id and group, opens the lines that belong to the id and lets the group choose the
 * class of the prototype. Questions about whether the modifier fits a unit go to that prototype,
 * while CreateModifier clones it.
 */
#include "Data/Modifiers/TUnitModifier.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Modifiers/CUmAttack.h"
#include "Data/Modifiers/CUmStack.h"
#include "Data/Modifiers/CUmUnit.h"

struct TUnitModifier::Record
{
  CKelmoraID id;
  LModifGroup group;
  OwnerPtr<CUmModifier> prototype;
};

namespace
{
const char kLineTable[] = "GModifL.dbf";

// The new modifier reads all its lines in its constructor, so a bad line throws here and no
// prototype is made.
CUmModifier* MakePrototype(const CKelmoraID& id, const LModifGroup& group, CDBTable& lines,
                           const CGlobalData& registry)
{
  if (group == LModifGroup::L_ATTACK)
  {
    return new CUmAttack(id, lines, registry);
  }
  if (group == LModifGroup::L_UNIT)
  {
    return new CUmUnit(id, lines, registry);
  }
  if (group == LModifGroup::L_STACK)
  {
    return new CUmStack(id, lines, registry);
  }
  // Reached for a group that has no modifier class; the throw ends the function in place of a
  // return.
  ThrowDbMissing(DbTableName(lines), IdString(id).c_str());
}
}

TUnitModifier::TUnitModifier(CDBTable& row, const char* folder, IDBenvironment* environment,
                             const CGlobalData& registry)
    : m_record(new Record)
{
  Record& r = *m_record;
  // The order matters: the id goes into the query for the lines, and the group must be known
  // before MakePrototype runs.
  ReadIdField(r.id, row, "MODIF_ID");
  ReadEnumField(r.group, row, "SOURCE", registry.GetModifierGroups());
  char query[512];
  BuildFieldQuery(query, "BELONGS_TO", IdString(r.id).c_str(), false);
  CDBTable lines = OpenDbTable(environment, folder, kLineTable, query);
  r.prototype.Reset(MakePrototype(r.id, r.group, lines, registry));
}

// Defined here, where Record is complete, because the header only declares it and the owning
// pointer has to delete it.
TUnitModifier::~TUnitModifier() = default;

const CKelmoraID* TUnitModifier::GetId() const
{
  return &m_record->id;
}

bool TUnitModifier::CanApplyToUnit(IUsUnit* unit) const
{
  return m_record->prototype->CanApplyToUnit(unit);
}

bool TUnitModifier::CanApplyToCategory(const LUnitCategory* category) const
{
  return m_record->prototype->CanApplyToCategory(category);
}

bool TUnitModifier::AddsNothingTo(IUsUnit* unit) const
{
  return m_record->prototype->AddsNothingTo(unit);
}

CUmModifier* TUnitModifier::CreateModifier() const
{
  // A modifier holds one pair of neighbours and can stand in only one chain at a time, so each use
  // needs its own copy.
  return m_record->prototype->Clone();
}

const LModifGroup& TUnitModifier::GetGroup() const
{
  return m_record->group;
}
