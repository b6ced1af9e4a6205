#pragma once

#include "Content/Check/DialogContent.h"
#include "Content/Tables/ContentTable.h"

#include <cstddef>
#include <map>
#include <string>

// Whether every entry of a list box can be reached: the most entries the
// programs put into it, as the game data tables bound them, against the rows
// it shows. A list whose entries can outnumber its rows needs its previous
// and next buttons, which also give it the Up and Down keys. The most
// entries of a list are written as one of:
//   <number>          a fixed count (the players of a game);
//   any               no bound the tables know (saved games, chat lines,
//                     the items a stack carries);
//   race.soldiers     the longest hire list of a race: its soldiers;
//   race.leaders      the longest leader list: a race's leaders and noble;
//   <Table>           every row of a game data table (GSpells);
//   <Table>?<FIELD>   the rows whose field is set (GItem?SPELL_ID);
//   <Table>/<FIELD>   the most rows that share one value of the field
//                     (GSpells/LEVEL: the spells of one level).
class ListReach
{
public:
  static constexpr int kAny = -1;

  // The tables are read from the game data folder when a count needs them.
  explicit ListReach(std::string globals) : m_globals(std::move(globals)) {}

  // The most entries of the kind, kAny when unbounded; false with a reason
  // when the kind is not one of the above or its table cannot be read.
  bool Most(const std::string& kind, int& most, std::string& error);
  // The rows the list shows: its height over its item height, or for a text
  // list over the row height of its font.
  static int Rows(const SScriptList& list, int textRowHeight);
  // What keeps an entry of the list out of reach, empty when nothing does:
  // more entries than rows without both scroll buttons, or a button name
  // that names no button above the list.
  static std::string Fault(const SScriptList& list, int rows, int most);

private:
  const ContentTable* Table(const std::string& name, std::string& error);
  bool RaceMost(const char* const* fields, std::size_t count, int& most, std::string& error);

  std::string m_globals;
  std::map<std::string, ContentTable> m_tables;
};
