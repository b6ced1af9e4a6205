/*
 * Works out the most entries a list box can be given and tells whether its rows or its buttons
 * make them all reachable. Most turns a written kind into a count, reading game data tables
 * through Table, which keeps each loaded one in m_tables for later counts. Rows turns the list's
 * height into a number of rows, and Fault weighs the two numbers against each other. Rows and
 * Fault are static and need no tables.
 */
#include "Content/Check/ListReach.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

namespace
{
// At most five digits are accepted, so the value fits an int when atoi converts it: 99999 is a
// number, while 100000 is taken for a table name.
bool IsNumber(const std::string& text)
{
  return !text.empty() && text.size() < 6 &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool IsSet(const std::string& value)
{
  // A field of nothing but spaces counts as unset, just like an empty one.
  return value.find_first_not_of(' ') != std::string::npos;
}

const char* const kSoldierFields[] = {"SOLDIER_1", "SOLDIER_2", "SOLDIER_3", "SOLDIER_4", "SOLDIER_5"};
const char* const kLeaderFields[] = {"LEADER_1", "LEADER_2", "LEADER_3", "LEADER_4", "NOBLE"};
}

const ContentTable* ListReach::Table(const std::string& name, std::string& error)
{
  auto found = m_tables.find(name);
  if (found != m_tables.end())
    return &found->second;
  ContentTable table;
  if (!table.Load(m_globals + "/" + name + ".dbf", error))
    return nullptr;
  // A std::map does not move its elements when others are added, so the returned pointer stays
  // valid for the life of this object. A table that fails to load is not stored and is tried again
  // at the next call.
  return &m_tables.emplace(name, std::move(table)).first->second;
}

bool ListReach::RaceMost(const char* const* fields, std::size_t count, int& most, std::string& error)
{
  const ContentTable* races = Table("Grace", error);
  if (races == nullptr)
    return false;
  most = 0;
  // The fields are counted within one row and the largest count is kept: rows with 3, 5 and 4
  // fields set give 5.
  for (std::size_t row = 0; row < races->GetRowCount(); ++row)
    most = std::max(most, static_cast<int>(std::count_if(fields, fields + count,
                                                         [&](const char* field)
                                                         { return IsSet(races->Get(row, field)); })));
  return true;
}

bool ListReach::Most(const std::string& kind, int& most, std::string& error)
{
  if (IsNumber(kind))
  {
    most = std::atoi(kind.c_str());
    return true;
  }
  if (kind == "any")
  {
    most = kAny;
    return true;
  }
  if (kind == "race.soldiers")
    return RaceMost(kSoldierFields, std::size(kSoldierFields), most, error);
  if (kind == "race.leaders")
    return RaceMost(kLeaderFields, std::size(kLeaderFields), most, error);
  // "GSpells/LEVEL" splits into the table GSpells and the field LEVEL. Without a mark the whole
  // text is the table's name.
  const std::size_t mark = kind.find_first_of("?/");
  const std::string name = kind.substr(0, mark);
  // The dot test catches a misspelt "race." kind before it is looked for as a table file; a mark
  // with no field after it is refused too.
  if (name.empty() || name.find('.') != std::string::npos ||
      (mark != std::string::npos && mark + 1 >= kind.size()))
  {
    error = "'" + kind + "' is no count of entries";
    return false;
  }
  const ContentTable* table = Table(name, error);
  if (table == nullptr)
    return false;
  const std::string field = mark == std::string::npos ? std::string() : kind.substr(mark + 1);
  std::map<std::string, int> groups;
  most = 0;
  for (std::size_t row = 0; row < table->GetRowCount(); ++row)
  {
    // For '/', the running size of each value's group is compared as it grows: the values 1, 2, 1,
    // 1 give sizes 1, 1, 2, 3, so most ends at 3.
    if (field.empty())
      ++most;
    else if (kind[mark] == '?')
      most += IsSet(table->Get(row, field)) ? 1 : 0;
    else
      most = std::max(most, ++groups[table->Get(row, field)]);
  }
  return true;
}

int ListReach::Rows(const SScriptList& list, int textRowHeight)
{
  const int height = list.itemHeight > 0 ? list.itemHeight : textRowHeight;
  // The division drops a row that is only partly visible: a height of 100 with rows of 18 gives 5.
  // Without a usable row height the result is 0 rows.
  return height > 0 ? (list.rect.bottom - list.rect.top) / height : 0;
}

std::string ListReach::Fault(const SScriptList& list, int rows, int most)
{
  const std::string where = list.dialog + " " + list.name + ": ";
  // This comes before the count, so a wrong button name is reported even when all entries fit.
  if (!list.unfound.empty())
    return where + "the scroll button " + list.unfound.front() + " is no button written above the list";
  // kAny is -1 and would pass as fewer than any number of rows, so it is ruled out before the
  // comparison. One button alone is not enough, as both directions are needed.
  if ((most != kAny && most <= rows) || (!list.previous.empty() && !list.next.empty()))
    return std::string();
  const std::string entries = most == kAny ? std::string("any number of") : "up to " + std::to_string(most);
  return where + "shows " + std::to_string(rows) + " rows of " + entries +
         " entries but has no previous and next buttons to scroll them";
}
