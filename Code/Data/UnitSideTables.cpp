/*
 * Reads three side tables, immunities, movement abilities and leader abilities, into maps from
 * unit identifier to list, so that a unit's values can be fetched by identifier. The registry must
 * already hold the attack sources, immunity categories, grounds and leader abilities, because the
 * rows are read against them. The constructor does all the reading and throws on a repeated value
 * for a unit; afterwards the maps are only looked up.
 */
#include "Data/UnitSideTables.h"

#include "Base/CDBTable.h"
#include "Data/CGlobalData.h"
#include "Data/DbErrors.h"
#include "Data/DbReaders.h"
#include "Data/IdString.h"

#include <algorithm>

namespace
{
template <class List> List Lookup(const std::map<CKelmoraID, List>& lists, const CKelmoraID& unit)
{
  const auto it = lists.find(unit);
  // A unit without rows gets an empty list, and the map does not grow. The answer is a copy, so
  // changing it leaves the table alone.
  return it != lists.end() ? it->second : List();
}

[[noreturn]] void ThrowDuplicate(const char* format, const CKelmoraID& unit, CDBTable& table)
{
  // The temporary IdString lives until the call ends, so its c_str() is valid while the text is
  // formatted.
  ThrowDbFormatted(format, IdString(unit).c_str(), DbTableName(table));
}

// Appends the value to the unit's list unless it is already there.
template <class List, class Value>
void AddOnce(std::map<CKelmoraID, List>& lists, const CKelmoraID& unit, const Value& value, CDBTable& table,
             const char* duplicateFormat)
{
  // The unit's first row creates its empty list here.
  List& list = lists[unit];
  if (std::find(list.begin(), list.end(), value) != list.end())
  {
    ThrowDuplicate(duplicateFormat, unit, table);
  }
  list.push_back(value);
}
}

UnitSideTables::UnitSideTables(const char* folder, IDBenvironment* environment, const CGlobalData& registry)
{
  CDBTable immunities = OpenDbTable(environment, folder, "GImmu.dbf", "");
  ForEachRow(
      immunities,
      [](CDBTable& table, std::map<CKelmoraID, UnitImmunities>& lists, const CGlobalData& data)
      {
        CKelmoraID unit;
        LAttackSource source;
        LImmuneCat category;
        ReadIdField(unit, table, "UNIT_ID");
        ReadEnumField(source, table, "IMMUNITY", data.GetAttackSources());
        ReadEnumField(category, table, "IMMUNECAT", data.GetImmuneCategories());
        UnitImmunities& list = lists[unit];
        // Keeps the list sorted by source identifier by finding the first entry not below the new
        // one. With 1 and 4 stored, 3 goes before 4, and 5 finds the end and is appended.
        auto at =
            std::find_if(list.begin(), list.end(),
                         [&](const UnitImmunity& entry) { return entry.first.GetId() >= source.GetId(); });
        // As the list is sorted, an equal source can stand only at this position. The category is
        // not compared: a second row for the same source is a duplicate even with another
        // category.
        if (at != list.end() && at->first == source)
        {
          ThrowDuplicate("DB: Duplicate immunity for unit '%s'. Table '%s'", unit, table);
        }
        list.insert(at, UnitImmunity(source, category));
      },
      m_immunities, registry);

  CDBTable moves = OpenDbTable(environment, folder, "GMAbi.dbf", "");
  ForEachRow(
      moves,
      [](CDBTable& table, std::map<CKelmoraID, UnitMoveAbilities>& lists, const CGlobalData& data)
      {
        CKelmoraID unit;
        LGroundCategory ground;
        ReadIdField(unit, table, "UNIT_ID");
        ReadEnumField(ground, table, "M_ABILITY", data.GetGroundCategories());
        // Unlike the immunities, these values stay in the order of the file's rows.
        AddOnce(lists, unit, ground, table, "DB: Duplicate movement for unit '%s'. Table '%s'");
      },
      m_moveAbilities, registry);

  CDBTable abilities = OpenDbTable(environment, folder, "GLAbi.dbf", "");
  ForEachRow(
      abilities,
      [](CDBTable& table, std::map<CKelmoraID, UnitLeaderAbilities>& lists, const CGlobalData& data)
      {
        CKelmoraID unit;
        LLeaderAbility ability;
        ReadIdField(unit, table, "UNIT_ID");
        ReadEnumField(ability, table, "L_ABILITY", data.GetLeaderAbilities());
        // The same ability may appear for several leaders; only a repeat within one leader's list
        // throws.
        AddOnce(lists, unit, ability, table, "DB: Duplicate ability for leader '%s'. Table '%s'");
      },
      m_leaderAbilities, registry);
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
