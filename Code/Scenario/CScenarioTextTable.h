#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/easy_string.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CKelStreamEnvDB;
class CScenarioText;
class IKelmoraStream;

// The multilingual texts of a scenario in the database: one row of
// "TScen.dbf" per text (ID_OBJECT the owner, ID_STRING the name it is filed
// under, ENGLISH, GERMAN, FRENCH); their number is the scenario's counter of
// type "TEXT". Reading loads them all on creation; writing keeps them until
// Store.
class CScenarioTextTable
{
public:
  explicit CScenarioTextTable(CKelStreamEnvDB* env);

  // Writing files the text under (owner, field), refusing one already filed;
  // reading sets the text's three strings from the row of (owner, field).
  bool StreamText(IKelmoraStream* stream, const CKelmoraID& owner, const char* field, CScenarioText* text);

  // Writing: the counter and one row per text, in the order filed.
  bool Store();

  bool IsUsable() const { return m_usable; }

private:
  struct Row
  {
    CKelmoraID owner;
    std::string field;
    easy_string english;
    easy_string german;
    easy_string french;
  };
  using Key = std::pair<uint32_t, std::string>;

  bool Load();
  bool StreamRow(IKelmoraStream* stream, Row* row);

  CKelStreamEnvDB* m_env;
  std::vector<Row> m_rows;
  std::map<Key, std::size_t> m_index;
  bool m_usable = false;
};
