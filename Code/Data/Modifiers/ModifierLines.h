#pragma once

#include <cstdint>

#include "Base/Containers/SmartPtr.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Modifiers/CPercent.h"

class CDBTable;
class LModifierElement;

// One value line of a modifier type: whether the line was read and its value
// (0 while absent).
template <class T> struct TModifierLine
{
  bool seen = false;
  T value{};
};

// Read the PERCENT or NUMBER column of a value line into its slot: a second
// line of the same type and a value of 0 stop the load.
void ReadModifierPercent(TModifierLine<CPercent>& line, const LModifierElement& type, CDBTable& table);
void ReadModifierNumber(TModifierLine<int32_t>& line, const LModifierElement& type, CDBTable& table);

// Reads the enumeration value of a list line (immunity, movement or leader
// ability); a later line of the same kind replaces it.
template <class L>
void ReadModifierChoice(SmartPtr<L>& out, CDBTable& table, const char* field,
                        const CEnumConstantTable<L>* categories)
{
  L value;
  ReadEnumField(value, table, field, categories);
  out.Reset(new L(value));
}

// Signs of the values of a modifier: positive counts for a bonus, negative for
// a penalty.
bool IsPositive(int32_t value);
bool IsPositive(const CPercent& value);
bool IsNegative(int32_t value);
bool IsNegative(const CPercent& value);

// The result of a modified value kept within its bounds.
int32_t ClampValue(int32_t value, int32_t lowest, int32_t highest);
// A value raised or lowered by a modifier's amount and kept within its
// bounds; the sum is taken wide, so no amount from a table overflows it.
int32_t AddClamped(int32_t value, int32_t amount, int32_t lowest, int32_t highest);
