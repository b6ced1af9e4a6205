/*
 * Loads the face, hit sound, battle clips and reaction frames of unit types and turns stored clip
 * names into file names. The constructor has ReadEntry check and store each row, then requires a
 * row for every known unit type. The clip getters look up the unit and let ClipFile put the side
 * letter in its place, which differs between the individual spell clip and the other two. The
 * stored names themselves are never altered.
 */
#include "ImgLib/Tables/UnitImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/IdTableCheck.h"
#include "ImgLib/Tables/TableFields.h"

#include <cctype>
#include <cstring>

namespace
{
constexpr const char* kTableName = "iunit.dbf";

// Frames keep their low 8 bits, read back signed.
int8_t ReadFrame(CDBTable& rows, const char* field)
{
  // Keeps one byte: 300 is 0x12C and gives 0x2C, which is 44, while 200 reads back as -56. Both
  // 255 and -1 give -1.
  int32_t value = 0;
  ReadIntField(value, rows, field);
  return static_cast<int8_t>(static_cast<uint8_t>(value & 0xFF));
}

char SideLetter(bool firstSide, bool twoSides)
{
  // D needs both the second side and a clip made for two sides; the other three combinations give
  // A.
  return firstSide || !twoSides ? 'A' : 'D';
}

// The name with the character `fromEnd` places before its end set to
// the side letter, then ".SMK"; names too short for that keep their letters.
std::string ClipFile(const CImgID& name, size_t fromEnd, char side)
{
  std::string file = name.c_str();
  // Place 1 is the last character: ABCDEFGH with D gives ABCDEFGD.SMK for 1 and ABCDEFDH.SMK for
  // 2. The test keeps the unsigned subtraction from wrapping on short names. Callers must pass at
  // least 1, since 0 would point past the last character.
  if (file.size() >= fromEnd)
  {
    file[file.size() - fromEnd] = side;
  }
  return file + ".SMK";
}
}

UnitImg::UnitImg(const char* folder, IDBenvironment* environment)
{
  const CGlobalData* global = CGlobalData::Get();
  const TGlobalTable* units = global != nullptr ? global->GetUnitTypes() : nullptr;
  m_entries.reserve(203);
  CDBTable rows = OpenDbTable(environment, folder, kTableName, "");
  while (!rows.Eof())
  {
    ReadEntry(rows);
    rows.Next();
  }
  // Runs after the last row, as a unit may be listed anywhere in the table. The second predicate
  // exempts no unit type.
  const CKelmoraID* missing = FirstUnlisted(
      units, [&](const CKelmoraID& id) { return m_entries.count(id) != 0; },
      [](const IKelObject*) { return true; });
  if (missing != nullptr)
  {
    ThrowDbFormatted("UnitImg: Missing unit '%s'. Table '%s'", IdText(*missing).c_str(), kTableName);
  }
}

void UnitImg::ReadEntry(CDBTable& rows)
{
  const CGlobalData* global = CGlobalData::Get();
  CKelmoraID id;
  ReadIdField(id, rows, "UNIT_ID");
  const std::string idText = IdText(id);
  if (global == nullptr || global->GetUnitTypes() == nullptr || global->GetUnitTypes()->Find(id) == nullptr)
  {
    ThrowDbFormatted("UnitImg: Invalid unit '%s'. Table '%s'", idText.c_str(), kTableName);
  }
  SEntry entry;
  ReadPlainName(entry.face, rows, "FACE", kTableName);
  // ReadPlainName has already cut the text to 8 characters, so this refuses shorter names only; a
  // longer text passes as its first 8.
  if (std::strlen(entry.face.c_str()) != 8)
  {
    ThrowDbFormatted("UnitImg: Invalid face '%s'. Unit '%s'. Table '%s'", entry.face.c_str(), idText.c_str(),
                     kTableName);
  }
  ReadPlainName(entry.hit, rows, "HIT", kTableName);
  // An empty name is a valid way to say that the unit has no hit sound, so it skips the length
  // test.
  if (entry.hit.c_str()[0] != 0 && std::strlen(entry.hit.c_str()) != 8)
  {
    ThrowDbFormatted("UnitImg: Invalid hit sound '%s'. Unit '%s'. Table '%s'", entry.hit.c_str(),
                     idText.c_str(), kTableName);
  }
  ReadPlainName(entry.unitClip, rows, "UNITMOVE", kTableName);
  entry.unitFrame = ReadFrame(rows, "UNITFRAME");
  ReadPlainName(entry.spellClip, rows, "SPELL", kTableName);
  entry.spellFrame = ReadFrame(rows, "SPELLFRAME");
  ReadBoolField(entry.spellTwoSides, rows, "SPELLDIR");
  ReadPlainName(entry.indivClip, rows, "INDIVSPELL", kTableName);
  const std::string indiv = entry.indivClip.c_str();
  // The empty test must come first, because back() on an empty string is undefined. The cast keeps
  // isdigit within its allowed range for characters above 127. GetIndivClipName relies on this
  // final digit when it places the side letter before it.
  if (indiv.empty() || std::isdigit(static_cast<unsigned char>(indiv.back())) == 0)
  {
    ThrowDbFormatted("UnitImg: Invalid indiv spell '%s'. Unit '%s'. Table '%s'", entry.indivClip.c_str(),
                     idText.c_str(), kTableName);
  }
  entry.indivFrame = ReadFrame(rows, "INDIVFRAME");
  ReadBoolField(entry.indivTwoSides, rows, "INDIVDIR");
  // The first row of a unit stays in the map when a second one is refused.
  if (!m_entries.emplace(id, entry).second)
  {
    ThrowDbFormatted("UnitImg: Duplicate unit '%s'. Table '%s'", idText.c_str(), kTableName);
  }
}

const UnitImg::SEntry* UnitImg::Find(const CKelmoraID& unit) const
{
  const auto found = m_entries.find(unit);
  return found != m_entries.end() ? &found->second : nullptr;
}

const char* UnitImg::GetFaceName(const CKelmoraID& unit) const
{
  const SEntry* entry = Find(unit);
  return entry != nullptr ? entry->face.c_str() : "";
}

const char* UnitImg::GetBaseName(const CKelmoraID& unit, bool move, bool hit) const
{
  const SEntry* entry = Find(unit);
  if (entry == nullptr)
  {
    return "";
  }
  // The hit flag wins over the move flag, so with both set the hit sound is returned.
  return hit ? entry->hit.c_str() : move ? entry->unitClip.c_str() : entry->spellClip.c_str();
}

void UnitImg::GetUnitClipName(const CKelmoraID& unit, bool firstSide, std::string& out) const
{
  if (const SEntry* entry = Find(unit))
  {
    // The unit clip has no flag for one side, so the second side gets D without asking SideLetter.
    out = ClipFile(entry->unitClip, 1, firstSide ? 'A' : 'D');
  }
}

void UnitImg::GetSpellClipName(const CKelmoraID& unit, bool firstSide, std::string& out) const
{
  if (const SEntry* entry = Find(unit))
  {
    out = ClipFile(entry->spellClip, 1, SideLetter(firstSide, entry->spellTwoSides));
  }
}

void UnitImg::GetIndivClipName(const CKelmoraID& unit, bool firstSide, std::string& out) const
{
  if (const SEntry* entry = Find(unit))
  {
    // Place 2 spares the count digit: ABCDEFG3 for the second side of a two-sided clip becomes
    // ABCDEFD3.SMK. A name that is only a digit keeps it and gets no side letter.
    out = ClipFile(entry->indivClip, 2, SideLetter(firstSide, entry->indivTwoSides));
  }
}

const char* UnitImg::GetIndivSpellName(const CKelmoraID& unit) const
{
  const SEntry* entry = Find(unit);
  return entry != nullptr ? entry->indivClip.c_str() : "";
}

int UnitImg::GetUnitFrame(const CKelmoraID& unit) const
{
  const SEntry* entry = Find(unit);
  // The signed byte widens to int with its sign, so a stored negative frame stays negative.
  return entry != nullptr ? entry->unitFrame : -1;
}

int UnitImg::GetSpellFrame(const CKelmoraID& unit) const
{
  const SEntry* entry = Find(unit);
  return entry != nullptr ? entry->spellFrame : -1;
}
