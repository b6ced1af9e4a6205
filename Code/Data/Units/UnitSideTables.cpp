/*
 * Loads three side tables into maps from unit id to a list, so that the parts of a unit type can
 * fetch their lists by id while they are built. The constructor reads all rows up front, against
 * the registry's category tables, and throws when a unit repeats a value. The look-ups afterwards
 * only read the maps and hand out copies, empty for a unit without rows.
 */
#include "Data/Units/UnitSideTables.h"

#include "Base/Database/CDBTable.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

#include <algorithm>

namespace
{
// The unit's list as the unit types keep it, holding just its elements.
template <class L>
ky_vector<L> Lookup(const std::map<CKelmoraID, std::vector<L>>& lists, const CKelmoraID& unit)
{
  ky_vector<L> list;
  // Uses find because operator[] would add an entry for an unknown unit and cannot be called on a
  // const map.
  const auto it = lists.find(unit);
  if (it == lists.end())
    return list;
  list.reserve(it->second.size());
  for (const L& item : it->second)
    list.push_back(item);
  return list;
}

[[noreturn]] void ThrowDuplicate(const char* format, const CKelmoraID& unit, CDBTable& table)
{
  ThrowDbFormatted(format, IdString(unit).c_str(), DbTableName(table));
}

// Reads a side table of {UNIT_ID, value of a category} rows into a list per
// unit; a value repeated for a unit throws the duplicate text.
template <class L>
void ReadUnitLists(CDBTable& table, std::map<CKelmoraID, std::vector<L>>& lists, const char* field,
                   const CEnumConstantTable<L>* values, const char* duplicateFormat)
{
  auto readRow = [&](CDBTable& row, std::map<CKelmoraID, std::vector<L>>& out, int)
  {
    CKelmoraID unit;
    L value;
    ReadIdField(unit, row, "UNIT_ID");
    ReadEnumField(value, row, field, values);
    // The first row of a unit creates its empty list here.
    std::vector<L>& list = out[unit];
    // Compares within one unit only, so two units may share a value. The list keeps the order of
    // the rows.
    if (std::find(list.begin(), list.end(), value) != list.end())
    {
      ThrowDuplicate(duplicateFormat, unit, row);
    }
    list.push_back(value);
  };
  // ForEachRow hands its last argument on to the callback; readRow has no use for one, so 0 fills
  // its unnamed int.
  ForEachRow(table, readRow, lists, 0);
}
}

UnitSideTables::UnitSideTables(const char* folder, IDBenvironment* environment, const CGlobalData& registry)
{
  CDBTable immunities = OpenDbTable(environment, folder, "GImmu.dbf", "");
  ForEachRow(
      immunities,
      [](CDBTable& table, std::map<CKelmoraID, std::vector<UnitImmunity>>& lists, const CGlobalData& data)
      {
        CKelmoraID unit;
        LAttackSource source;
        LImmuneCat category;
        ReadIdField(unit, table, "UNIT_ID");
        ReadEnumField(source, table, "IMMUNITY", data.GetAttackSources());
        ReadEnumField(category, table, "IMMUNECAT", data.GetImmuneCategories());
        std::vector<UnitImmunity>& list = lists[unit];
        // Finds the first entry whose source id is not below the new one; inserting there keeps
        // the list sorted. With ids 1 and 4 stored, 3 goes before 4 and 5 goes to the end.
        auto at =
            std::find_if(list.begin(), list.end(),
                         [&](const UnitImmunity& entry) { return entry.first.GetId() >= source.GetId(); });
        // In a sorted list a repeat can only stand at this place, and end must be ruled out before
        // the entry is read. The category is not compared, so the same source with another
        // category is a duplicate too.
        if (at != list.end() && at->first == source)
        {
          ThrowDuplicate("DB: Duplicate immunity for unit '%s'. Table '%s'", unit, table);
        }
        list.insert(at, UnitImmunity(source, category));
      },
      m_immunities, registry);

  CDBTable moves = OpenDbTable(environment, folder, "GMAbi.dbf", "");
  ReadUnitLists(moves, m_moveAbilities, "M_ABILITY", registry.GetGroundCategories(),
                "DB: Duplicate movement for unit '%s'. Table '%s'");

  CDBTable abilities = OpenDbTable(environment, folder, "GLAbi.dbf", "");
  ReadUnitLists(abilities, m_leaderAbilities, "L_ABILITY", registry.GetLeaderAbilities(),
                "DB: Duplicate ability for leader '%s'. Table '%s'");
}

UnitImmunities UnitSideTables::Immunities(const CKelmoraID& unit) const
{
  return Lookup(m_immunities, unit);
}

UnitMoveAbilities UnitSideTables::MoveAbilities(const CKelmoraID& unit) const
{
  return Lookup(m_moveAbilities, unit);
}

UnitLeaderAbilities UnitSideTables::LeaderAbilities(const CKelmoraID& unit) const
{
  return Lookup(m_leaderAbilities, unit);
}
