/*
 * Loads the tables that give units and lords their pictures and checks the unit list against the
 * game's own units. The game units are read first, then their names are filled in through the text
 * ids found there. The check goes through the list row by row, remembering the faces and figures
 * already taken, and at last looks for units without a row. It stops at the first problem and
 * describes it in the error text. Readers append to the caller's list, so a failed read can leave
 * earlier rows in it.
 */
#include "Content/Art/UnitArtList.h"

#include "Content/Art/FaceLooks.h"
#include "Content/Art/FaceMarks.h"
#include "Content/Art/UnitFaceRules.h"
#include "Content/Tables/CsvColumns.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace
{
// Callers take the columns by the position of their name in the request, so the indexes used after
// a call must follow the order of that list.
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

// A record too short for the column reads as empty text instead of failing.
std::string Field(const CsvRecord& record, size_t column)
{
  return column < record.fields.size() ? record.fields[column] : std::string();
}

// The first rank of a leader's line (the leader himself for other units).
std::string LineOf(const std::map<std::string, const SGameUnit*>& byId, const SGameUnit& unit)
{
  // The walk goes back through the previous ranks and stops at one that is unknown or no hero. The
  // step limit ends it even if the ranks point at each other in a circle.
  const SGameUnit* rank = &unit;
  for (size_t step = 0; rank->hero && !rank->previous.empty() && step < byId.size(); ++step)
  {
    const auto found = byId.find(rank->previous);
    if (found == byId.end() || !found->second->hero)
    {
      break;
    }
    rank = found->second;
  }
  return rank->unitId;
}

// A row's mark of fit and its face: its own (UnitFaceRules.h), and no two
// units show the same person, the ranks of one leader's line told apart by
// their marks; a mirror, a tint, a recolour, props or the race's backdrop
// make no new face.
bool CheckFaceOfRow(const SUnitArt& row, const SGameUnit& unit,
                    const std::map<std::string, const SGameUnit*>& byId,
                    std::map<std::string, std::string>& faceOwners, std::string& error)
{
  const std::string where = "line " + std::to_string(row.line) + ": ";
  if (row.fits == "no")
  {
    error = where + "the pictures of unit " + row.unitId + " are marked as not fitting it";
    return false;
  }
  if (row.fits != "yes")
  {
    error = where + "unit " + row.unitId + ": FITS is \"yes\" or \"no\", not \"" + row.fits + "\"";
    return false;
  }
  EFaceMark mark = EFaceMark::kNone;
  if (!ParseFaceMark(row.mark, mark))
  {
    error = where + "unit " + row.unitId +
            ": MARK is empty, \"circlet\", \"crest\", \"crown\" or \"gilded\", not \"" + row.mark + "\"";
    return false;
  }
  if (!CheckUnitFace(row, unit, error))
  {
    return false;
  }
  // Turned, tinted, recoloured or given props, a portrait still shows its
  // person: only another head makes another face.
  SFaceLook look;
  ParseFaceLook(row.look, look);
  // The key holds just what makes a new face: portrait, head, rider and mark. The same portrait
  // with mark "crest" and with no mark are two faces, while two rows that differ only in tint
  // clash.
  const std::string face = row.portrait + (look.head.empty() ? "" : " with the head of " + look.head) +
                           (look.rider.empty() ? "" : " ridden by " + look.rider) +
                           (row.mark.empty() ? "" : " marked " + row.mark);
  // An existing entry is not replaced, so on a clash the owner is the unit of the earlier row.
  const auto [owner, added] = faceOwners.emplace(face, row.unitId);
  if (!added)
  {
    error = where + "units " + owner->second + " and " + row.unitId + " share the face " + face;
    // The owner's row has already passed the lookup by id, so it is sure to be found. The
    // comparison only selects the hint; the clash is an error either way.
    if (LineOf(byId, *byId.at(owner->second)) == LineOf(byId, unit))
    {
      error += " (a rank of a leader's line shows a picture of its own, or its rank in MARK)";
    }
    else
    {
      error += " (turned, tinted, recoloured or given props, a portrait still shows one person: a face "
               "of its own is another portrait, another head on it by LOOK's head= or a rider by rider=)";
    }
    return false;
  }
  return true;
}

// A row's battle figure: the imported figure as its recolour draws it.
std::string BattleFigureOf(const SUnitArt& row)
{
  // An empty recolour and "none" are the same figure and must give the same key.
  const bool plain = row.recolour.empty() || row.recolour == "none";
  return row.sprite + (plain ? "" : " recoloured " + row.recolour);
}

// No two units of one race that can meet in one battle show the same battle
// figure. A side holds one stack leader at most (its leader, noble, summon or
// illusion) and a scenario gives each race to one lord at most, so only two
// stack leaders of a race never meet; every soldier and guardian meets every
// other unit of its race.
bool CheckBattleFigureOfRow(
    const SUnitArt& row, const SGameUnit& unit,
    std::map<std::pair<std::string, std::string>, std::vector<const SGameUnit*>>& owners, std::string& error)
{
  auto& shown = owners[std::make_pair(unit.raceId, BattleFigureOf(row))];
  for (const SGameUnit* other : shown)
  {
    // One soldier or guardian in the pair is enough for a clash; two stack leaders may share. Each
    // new unit is compared with all earlier ones under the key, not just the last.
    if (!unit.leader || !other->leader)
    {
      error = "line " + std::to_string(row.line) + ": units " + other->unitId + " and " + unit.unitId +
              " of one race can meet in one battle and share the battle figure " + BattleFigureOf(row);
      return false;
    }
  }
  shown.push_back(&unit);
  return true;
}

bool IsNameText(const std::string& text)
{
  // The casts are needed because the character tests are undefined for negative values. Empty text
  // passes, so callers check the length too.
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
  if (!ReadRecords(
          path, records, c,
          {"UNIT_ID", "FACE", "FIGURE", "SPRITE", "PORTRAIT", "RECOLOUR", "FITS", "MARK", "LOOK", "SEX"},
          error))
  {
    return false;
  }
  for (size_t i = 1; i < records.size(); ++i)
  {
    const CsvRecord& r = records[i];
    // The values follow the member order of the row type, where the line number stands between
    // RECOLOUR and FITS.
    rows.push_back({Field(r, c[0]), Field(r, c[1]), Field(r, c[2]), Field(r, c[3]), Field(r, c[4]),
                    Field(r, c[5]), r.line, Field(r, c[6]), Field(r, c[7]), Field(r, c[8]), Field(r, c[9])});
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
  // LOOK is optional: what is drawn on the portrait (FaceLooks.h).
  const auto look = std::find(records[0].fields.begin(), records[0].fields.end(), "LOOK");
  // Record 0 is the header, in which the optional column was looked up. The iterator points into
  // it, so the records must not change during this loop.
  for (size_t i = 1; i < records.size(); ++i)
  {
    const std::string face = Field(records[i], c[0]);
    if (face.size() != 8 || face[5] != 'L' || !IsNameText(face))
    {
      error = path + ":" + std::to_string(records[i].line) + ": \"" + face +
              "\" is no large face name (8 of A-Z and 0-9, \"L\" sixth)";
      return false;
    }
    // Without a LOOK column each lord gets an empty look; otherwise the distance from the header's
    // start is the column number.
    rows.push_back({face, Field(records[i], c[1]), Field(records[i], c[2]),
                    look == records[0].fields.end() ? std::string()
                                                    : Field(records[i], look - records[0].fields.begin())});
  }
  return true;
}

bool ReadGameUnits(const std::string& path, std::vector<SGameUnit>& units, std::string& error)
{
  std::vector<CsvRecord> records;
  std::vector<size_t> c;
  if (!ReadRecords(path, records, c,
                   {"UNIT_ID", "UNIT_CAT", "RACE_ID", "SIZE_SMALL", "PREV_ID", "SEX_M", "NAME_TXT"}, error))
  {
    return false;
  }
  for (size_t i = 1; i < records.size(); ++i)
  {
    // Text that is no number gives category 0, which leads no stack.
    const int category = std::atoi(Field(records[i], c[1]).c_str());
    // Leaders, nobles, summons, illusions and neutral leaders lead stacks.
    const bool leader = category >= 2 && category <= 6;
    // The two "F" tests treat other text differently: SIZE_SMALL sets its flag only on an exact
    // "F", while SEX_M sets its flag on anything else, even an empty field.
    units.push_back({Field(records[i], c[0]),
                     Field(records[i], c[2]),
                     leader,
                     Field(records[i], c[3]) == "F",
                     category == 3,
                     Field(records[i], c[4]),
                     Field(records[i], c[5]) != "F",
                     Field(records[i], c[6]),
                     {}});
  }
  return true;
}

bool ReadUnitNames(const std::string& path, std::vector<SGameUnit>& units, std::string& error)
{
  std::vector<CsvRecord> records;
  std::vector<size_t> c;
  if (!ReadRecords(path, records, c, {"TXT_ID", "ENGLISH", "FRENCH", "GERMAN"}, error))
  {
    return false;
  }
  // Texts are gathered first because several units may use the same one. If an id occurs twice the
  // later row counts.
  std::map<std::string, std::vector<std::string>> texts;
  for (size_t i = 1; i < records.size(); ++i)
  {
    texts[Field(records[i], c[0])] = {Field(records[i], c[1]), Field(records[i], c[2]),
                                      Field(records[i], c[3])};
  }
  for (SGameUnit& unit : units)
  {
    // A unit whose text id is not found keeps the names it had, and this is no error.
    const auto found = texts.find(unit.nameText);
    if (found != texts.end())
    {
      unit.names = found->second;
    }
  }
  return true;
}

char RaceLetterOf(const std::string& raceId)
{
  static const std::map<std::string, char> kLetters = {
      {"G000RR0001", 'H'}, {"G000RR0002", 'D'}, {"G000RR0003", 'E'}, {"G000RR0004", 'U'}};
  // Any race outside the four, an empty id included, counts as 'N'.
  const auto found = kLetters.find(raceId);
  return found == kLetters.end() ? 'N' : found->second;
}

bool CheckUnitArtList(const std::vector<SUnitArt>& rows, const std::vector<SGameUnit>& units,
                      std::string& error)
{
  // The maps hold pointers into the caller's unit list, which must stay unchanged while the check
  // runs.
  std::map<std::string, const SGameUnit*> byId;
  for (const SGameUnit& unit : units)
  {
    byId[unit.unitId] = &unit;
  }
  std::set<std::string> seen;
  std::set<std::string> faces;
  std::set<std::string> figures;
  std::map<std::string, std::string> faceOwners;
  std::map<std::pair<std::string, std::string>, std::vector<const SGameUnit*>> figureOwners;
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
    // The name enters the set only after its form has passed, as the tests stop at the first
    // failure. A malformed name and a repeated one give the same message.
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
    if (!CheckFaceOfRow(row, unit, byId, faceOwners, error) ||
        !CheckBattleFigureOfRow(row, unit, figureOwners, error))
    {
      return false;
    }
    // Only stack leaders appear on the map, so for other units a map figure is an error and the
    // rest of the loop is skipped.
    if (!unit.leader)
    {
      if (!row.figure.empty())
      {
        error = where + "unit " + row.unitId + " leads no stack and needs no map figure";
        return false;
      }
      continue;
    }
    // A leader of race "G000RR0002" needs "GUND" and three digits, such as "GUND012". The length
    // is tested first, which makes reading characters 4 to 6 valid.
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
  // The rows were checked against the units above; this is the other direction. With the test for
  // double rows it ensures one row for each unit id.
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
  // "ABCDEL01" becomes "ABCDES01"; a name of five characters or fewer comes back unchanged.
  if (small.size() > 5)
  {
    small[5] = 'S';
  }
  return small;
}
