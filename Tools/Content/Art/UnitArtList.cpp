#include "Content/Art/UnitArtList.h"

#include "Content/Tables/CsvColumns.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace
{
bool ReadRecords(const std::string& path, std::vector<CsvRecord>& records, std::vector<size_t>& columns,
                 const std::vector<std::string>& names, std::string& error)
{
  SCsvColumns table;
  if (!ReadCsvColumns(path, names, table, error))
  {
    return false;
  }
  records = std::move(table.records);
  columns = std::move(table.columns);
  return true;
}

std::string Field(const CsvRecord& record, size_t column)
{
  return column < record.fields.size() ? record.fields[column] : std::string();
}

bool IsNameText(const std::string& text)
{
  for (char c : text)
  {
    if (!std::isupper(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(c)))
    {
      return false;
    }
  }
  return true;
}
}

bool ReadUnitArtList(const std::string& path, std::vector<SUnitArt>& rows, std::string& error)
{
  std::vector<CsvRecord> records;
  std::vector<size_t> c;
  if (!ReadRecords(path, records, c, {"UNIT_ID", "FACE", "FIGURE", "SPRITE", "PORTRAIT", "RECOLOUR"}, error))
  {
    return false;
  }
  for (size_t i = 1; i < records.size(); ++i)
  {
    const CsvRecord& r = records[i];
    rows.push_back({Field(r, c[0]), Field(r, c[1]), Field(r, c[2]), Field(r, c[3]), Field(r, c[4]),
                    Field(r, c[5]), r.line});
  }
  return true;
}

bool ReadLordArtList(const std::string& path, std::vector<SLordArt>& rows, std::string& error)
{
  std::vector<CsvRecord> records;
  std::vector<size_t> c;
  if (!ReadRecords(path, records, c, {"FACE", "PORTRAIT", "RECOLOUR"}, error))
  {
    return false;
  }
  for (size_t i = 1; i < records.size(); ++i)
  {
    const std::string face = Field(records[i], c[0]);
    if (face.size() != 8 || face[5] != 'L' || !IsNameText(face))
    {
      error = path + ":" + std::to_string(records[i].line) + ": \"" + face +
              "\" is no large face name (8 of A-Z and 0-9, \"L\" sixth)";
      return false;
    }
    rows.push_back({face, Field(records[i], c[1]), Field(records[i], c[2])});
  }
  return true;
}

bool ReadGameUnits(const std::string& path, std::vector<SGameUnit>& units, std::string& error)
{
  std::vector<CsvRecord> records;
  std::vector<size_t> c;
  if (!ReadRecords(path, records, c, {"UNIT_ID", "UNIT_CAT", "RACE_ID", "SIZE_SMALL"}, error))
  {
    return false;
  }
  for (size_t i = 1; i < records.size(); ++i)
  {
    const int category = std::atoi(Field(records[i], c[1]).c_str());
    // Leaders, nobles, summons, illusions and neutral leaders lead stacks.
    const bool leader = category >= 2 && category <= 6;
    units.push_back(
        {Field(records[i], c[0]), Field(records[i], c[2]), leader, Field(records[i], c[3]) == "F"});
  }
  return true;
}

char RaceLetterOf(const std::string& raceId)
{
  static const std::map<std::string, char> kLetters = {
      {"G000RR0001", 'H'}, {"G000RR0002", 'D'}, {"G000RR0003", 'E'}, {"G000RR0004", 'U'}};
  const auto found = kLetters.find(raceId);
  return found == kLetters.end() ? 'N' : found->second;
}

bool CheckUnitArtList(const std::vector<SUnitArt>& rows, const std::vector<SGameUnit>& units,
                      std::string& error)
{
  std::map<std::string, const SGameUnit*> byId;
  for (const SGameUnit& unit : units)
  {
    byId[unit.unitId] = &unit;
  }
  std::set<std::string> seen;
  std::set<std::string> faces;
  std::set<std::string> figures;
  for (const SUnitArt& row : rows)
  {
    const std::string where = "line " + std::to_string(row.line) + ": ";
    const auto found = byId.find(row.unitId);
    if (found == byId.end())
    {
      error = where + "unit " + row.unitId + " is not in the game data";
      return false;
    }
    if (!seen.insert(row.unitId).second)
    {
      error = where + "unit " + row.unitId + " is listed twice";
      return false;
    }
    if (row.face.size() != 8 || row.face[5] != 'L' || !IsNameText(row.face) || !faces.insert(row.face).second)
    {
      error =
          where + "face \"" + row.face + "\" is not a unique large face name (8 of A-Z and 0-9, \"L\" sixth)";
      return false;
    }
    if (row.sprite.empty())
    {
      error = where + "unit " + row.unitId + " has no figure to import";
      return false;
    }
    const SGameUnit& unit = *found->second;
    if (!unit.leader)
    {
      if (!row.figure.empty())
      {
        error = where + "unit " + row.unitId + " leads no stack and needs no map figure";
        return false;
      }
      continue;
    }
    const std::string expected = std::string("GUN") + RaceLetterOf(unit.raceId);
    if (row.figure.size() != 7 || row.figure.compare(0, 4, expected) != 0 ||
        !std::isdigit(static_cast<unsigned char>(row.figure[4])) ||
        !std::isdigit(static_cast<unsigned char>(row.figure[5])) ||
        !std::isdigit(static_cast<unsigned char>(row.figure[6])) || !figures.insert(row.figure).second)
    {
      error = where + "stack leader " + row.unitId + " needs a unique map figure " + expected +
              " followed by 3 digits, not \"" + row.figure + "\"";
      return false;
    }
  }
  for (const SGameUnit& unit : units)
  {
    if (seen.count(unit.unitId) == 0)
    {
      error = "unit " + unit.unitId + " of the game data has no pictures in the list";
      return false;
    }
  }
  return true;
}

std::string SmallFaceName(const std::string& face)
{
  std::string small = face;
  if (small.size() > 5)
  {
    small[5] = 'S';
  }
  return small;
}
