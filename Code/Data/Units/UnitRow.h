#pragma once

class CDBTable;
class CGlobalData;
class UnitSideTables;

// What the parts of a unit type read while it is built: the current row of
// "GUnits.dbf", the registry so far and the side tables.
struct UnitRow
{
  CDBTable& table;
  const CGlobalData& registry;
  const UnitSideTables& sides;
};

// The unit table's file name, as its messages name it.
constexpr const char* kUnitTableFile = "GUnits.dbf";
