/*
 * Reads the value lines of modifiers and holds the small sign and range helpers that the modifier
 * classes share. A reader first refuses a second line of the same type, then reads the column,
 * refuses 0 and only then fills the slot. A read that throws thus leaves the slot as it was.
 */
#include "Data/Modifiers/ModifierLines.h"

#include <algorithm>

#include "Base/Database/CDBTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"

namespace
{
template <class T>
void CheckNewLine(const TModifierLine<T>& line, const LModifierElement& type, CDBTable& table)
{
  // The flag decides, not the value, and it is set only after a line has passed every check.
  if (line.seen)
  {
    ThrowDbFormatted(
        "DB: Error loading modifier. Duplicate entry for type '%d' in table '%s'. \n    Query: %s",
        type.GetId(), DbTableName(table), DbTableQuery(table));
  }
}

void CheckNotZero(int32_t value, const char* column, const LModifierElement& type, CDBTable& table)
{
  if (value == 0)
  {
    ThrowDbFormatted("DB: Error loading modifier. \nInvalid value for field '%s', modifier category '%s'. \n"
                     "    Table: '%s' \n    Query: '%s'",
                     column, type.GetText(), DbTableName(table), DbTableQuery(table));
  }
}
}

void ReadModifierPercent(TModifierLine<CPercent>& line, const LModifierElement& type, CDBTable& table)
{
  CheckNewLine(line, type, table);
  CPercent value;
  ReadPercentField(value, table, "PERCENT");
  CheckNotZero(value.Get(), "PERCENT", type, table);
  line.value = value;
  line.seen = true;
}

void ReadModifierNumber(TModifierLine<int32_t>& line, const LModifierElement& type, CDBTable& table)
{
  CheckNewLine(line, type, table);
  int32_t value = 0;
  ReadIntField(value, table, "NUMBER");
  CheckNotZero(value, "NUMBER", type, table);
  line.value = value;
  line.seen = true;
}

bool IsPositive(int32_t value)
{
  return value > 0;
}

bool IsPositive(const CPercent& value)
{
  return value.Get() > 0;
}

bool IsNegative(int32_t value)
{
  return value < 0;
}

bool IsNegative(const CPercent& value)
{
  return value.Get() < 0;
}

int32_t ClampValue(int32_t value, int32_t lowest, int32_t highest)
{
  // The lowest bound must not be above the highest, or std::clamp has undefined behaviour.
  return std::clamp(value, lowest, highest);
}

int32_t AddClamped(int32_t value, int32_t amount, int32_t lowest, int32_t highest)
{
  // 2000000000 + 2000000000 does not fit in 32 bits, so the sum is made and clamped in 64. The
  // cast back loses nothing, as both bounds are 32-bit values.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + amount, lowest, highest));
}
