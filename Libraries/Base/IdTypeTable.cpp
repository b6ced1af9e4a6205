/*
 * Translates between type numbers and two-letter codes in both directions. Instance builds one
 * shared table from kCodes; Add enters each row in the maps and, where it fits, in the direct
 * arrays that CodeOf and NumberOf try first.
 */
#include "Base/IdTypeTable.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
// The codes by number.
constexpr std::array<const char*, 55> kCodes = {
    "TA", "BB", "RR", "LO", "SS", "UU", "UM", "AA", "TG", "MG", "IG", "CC", "CW", "CO",
    "PN", "OB", "SC", "MP", "MB", "IF", "MI", "ET", "CT", "FO", "PT", "PL", "KS", "FG",
    "PB", "RL", "RO", "KT", "KC", "UT", "UN", "MT", "MM", "IT", "IM", "BT", "BG", "SL",
    "SI", "RT", "RU", "TT", "TO", "RS", "RD", "CS", "CR", "DP", "ST", "HI", "HT"};

IdTypeTable BuildTable()
{
  // Rows are added in code order, but each keeps its position in kCodes as its number: "AA" goes
  // in first with number 7.
  std::array<int, kCodes.size()> order;
  for (size_t i = 0; i < order.size(); ++i)
  {
    order[i] = static_cast<int>(i);
  }
  std::sort(order.begin(), order.end(), [](int a, int b) { return std::strcmp(kCodes[a], kCodes[b]) < 0; });
  IdTypeTable table;
  for (int number : order)
  {
    table.Add(number, kCodes[number]);
  }
  return table;
}
}

const IdTypeTable& IdTypeTable::Instance()
{
  static const IdTypeTable table = BuildTable();
  return table;
}

bool IdTypeTable::Add(int number, const char* code)
{
  if (!code || std::strlen(code) != 2 || m_byNumber.count(number) || m_byCode.count(std::string_view(code)))
  {
    return false;
  }
  // List elements do not move when more are added, so the maps and arrays can hold pointers to
  // them.
  Row& row = m_rows.emplace_back();
  row.number = number;
  std::memcpy(row.code, code, 3);
  m_byNumber.emplace(number, &row);
  m_byCode.emplace(code, &row);
  if (number >= 0 && number < kDirectNumbers)
  {
    m_numbers[number] = &row;
  }
  const int pair = LetterPair(code);
  // Other numbers are left out, as -1 marks a free place and the array holds 16 bits; NumberOf
  // finds them through the map.
  if (pair >= 0 && number >= 0 && number <= INT16_MAX)
  {
    m_letterPairs[pair] = static_cast<int16_t>(number);
  }
  return true;
}

int IdTypeTable::LetterPair(std::string_view code)
{
  if (code.size() != 2 || code[0] < 'A' || code[0] > 'Z' || code[1] < 'A' || code[1] > 'Z')
  {
    return -1;
  }
  // "BB" gives 1 * 26 + 1 = 27; the range is 0..675.
  return (code[0] - 'A') * 26 + (code[1] - 'A');
}

const char* IdTypeTable::CodeOf(int number) const
{
  // Add enters every number of this range in the array, so a null there is final and the map need
  // not be asked.
  if (number >= 0 && number < kDirectNumbers)
  {
    return m_numbers[number] ? m_numbers[number]->code : nullptr;
  }
  auto it = m_byNumber.find(number);
  return it == m_byNumber.end() ? nullptr : it->second->code;
}

int IdTypeTable::NumberOf(std::string_view code) const
{
  const int pair = LetterPair(code);
  if (pair >= 0 && m_letterPairs[pair] != -1)
  {
    return m_letterPairs[pair];
  }
  auto it = m_byCode.find(code);
  return it == m_byCode.end() ? -1 : it->second->number;
}
