/*
 * Loads the map pictures and sounds of stacks by leader type and derives image names from them.
 * The constructor passes each row to ReadEntry and then requires a row for every unit type that
 * can lead. The picture getters take a stored name apart and rebuild it with the wanted variant,
 * whereas boats and race stacks are named from fixed parts. The acknowledgement and idle sounds
 * involve a random draw, so repeated calls for one leader can differ.
 */
#include "ImgLib/Tables/StackImg.h"

#include "Base/Database/CDBTable.h"
#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "ImgLib/Tables/IdTableCheck.h"
#include "ImgLib/Tables/TableFields.h"

#include <algorithm>

namespace
{
constexpr const char* kStackImgTable = "istack.dbf";
// Indexes of the name parts (ImageNames): prefixes A, G; category UN; the
// race letters U, H, D, E, N.
constexpr int kAnimated = 0;
constexpr int kStill = 1;
constexpr int kUnitCategory = 14;
constexpr int kBoatNumber = 999;
constexpr int kRaceStackNumber = 888;

// Gives an index into the race letters in the order U, H, D, E, N, so a human race gives 1 for H.
// No race and a race outside the four both give 4.
int RaceLetter(const LRaceCategory* race)
{
  if (race == nullptr)
    return 4;
  if (*race == LRaceCategory::L_UNDEAD)
    return 0;
  if (*race == LRaceCategory::L_HUMAN)
    return 1;
  if (*race == LRaceCategory::L_DWARF)
    return 2;
  if (*race == LRaceCategory::L_HERETIC)
    return 3;
  return 4;
}

// Keeps the prefix, category, race and number of the stored name and replaces only the variant, so
// one table row serves all facings.
const char* WithVariant(CImgID& out, const CImgID& stored, int variant)
{
  const char* name = stored.c_str();
  return BuildImageName(out, GetImageNamePrefix(name), GetImageNameCategory(name), GetImageNameRace(name),
                        GetImageNameNumber(name), variant)
      .c_str();
}

bool HalfOfTheTime()
{
  return RandomCrt(2) != 0;
}

// The const_cast is there because the dynamic_cast targets a non-const unit. A record that is no
// IUsUnit turns into null, which is passed on to CastToStackLeader.
bool CanLead(const IKelObject* record)
{
  return CastToStackLeader(dynamic_cast<IUsUnit*>(const_cast<IKelObject*>(record))) != nullptr;
}
}

StackImg::StackImg(const char* folder, IDBenvironment* environment)
{
  const CGlobalData* global = CGlobalData::Get();
  m_entries.reserve(203);
  CDBTable rows = OpenDbTable(environment, folder, kStackImgTable, "");
  while (!rows.Eof())
  {
    ReadEntry(rows);
    rows.Next();
  }
  // Only types that CanLead accepts need a row. A row for another unit type is still accepted,
  // since ReadEntry asks only whether the type exists.
  const CKelmoraID* missing = FirstUnlisted(
      global != nullptr ? global->GetUnitTypes() : nullptr,
      [&](const CKelmoraID& id) { return m_entries.count(id) != 0; }, &CanLead);
  if (missing != nullptr)
  {
    ThrowDbFormatted("StackImg: Leader '%s' not listed", IdText(*missing).c_str());
  }
}

void StackImg::ReadEntry(CDBTable& rows)
{
  const CGlobalData* global = CGlobalData::Get();
  CKelmoraID id;
  ReadIdField(id, rows, "UNIT_ID");
  // Both pointers are tested before Find, so missing global data shows up as an unknown leader
  // instead of a null dereference.
  if (global == nullptr || global->GetUnitTypes() == nullptr || global->GetUnitTypes()->Find(id) == nullptr)
  {
    ThrowDbFormatted("StackImg: Unknown leader '%s'. Table '%s'", IdText(id).c_str(), kStackImgTable);
  }
  SEntry entry;
  ReadMapImageName(entry.stopped, rows, "STOPPED");
  ReadIntField(entry.speed, rows, "SPEED");
  ReadMapImageName(entry.moving, rows, "MOVING");
  ReadSoundName(entry.ackNo, rows, "ACKNO_SND");
  ReadSoundName(entry.ackMove, rows, "ACKMOV_SND");
  ReadSoundName(entry.move, rows, "MOVE_SND");
  ReadSoundName(entry.idle, rows, "IDLE_SND");
  ReadSoundName(entry.killed, rows, "KILLED_SND");
  // Tested after the whole row is read, so a bad picture or sound name in a repeated row is
  // reported before the repetition.
  if (!m_entries.emplace(id, entry).second)
  {
    ThrowDbFormatted("StackImg: Duplicate leader '%s'. Table '%s'", IdText(id).c_str(), kStackImgTable);
  }
}

const StackImg::SEntry* StackImg::Find(const CKelmoraID& leader) const
{
  const auto found = m_entries.find(leader);
  return found != m_entries.end() ? &found->second : nullptr;
}

const char* StackImg::GetStoppedImage(CImgID& out, const CKelmoraID& leader, int variant) const
{
  const SEntry* entry = Find(leader);
  // Cleared first so that a leader without an entry yields "" and not the name the caller's object
  // held before.
  out = CImgID();
  return entry != nullptr ? WithVariant(out, entry->stopped, variant) : out.c_str();
}

const char* StackImg::GetMovingImage(CImgID& out, const CKelmoraID& leader, int variant) const
{
  const SEntry* entry = Find(leader);
  out = CImgID();
  return entry != nullptr ? WithVariant(out, entry->moving, variant) : out.c_str();
}

const char* StackImg::GetBoatImage(CImgID& out, const LRaceCategory* race, int variant)
{
  // An undead race with variant 3 is built from A, UN, U, 999 and 3.
  return BuildImageName(out, kAnimated, kUnitCategory, RaceLetter(race), kBoatNumber, variant).c_str();
}

const char* StackImg::GetRaceStackImage(CImgID& out, const LRaceCategory* race, const CKelmoraID& leader,
                                        int variant, bool animated) const
{
  // The leader matters only without a race. The animated flag is then ignored, because the stored
  // stopped picture brings its own prefix.
  if (race == nullptr)
  {
    return GetStoppedImage(out, leader, variant);
  }
  return BuildImageName(out, animated ? kAnimated : kStill, kUnitCategory, RaceLetter(race), kRaceStackNumber,
                        variant)
      .c_str();
}

std::string StackImg::GetAckNoSound(const CKelmoraID& leader) const
{
  const SEntry* entry = Find(leader);
  if (entry == nullptr)
  {
    return "";
  }
  // Copied into a string because the result can outgrow the stored name: 8 characters plus "2"
  // make 9.
  std::string name = entry->ackNo.c_str();
  if (HalfOfTheTime())
  {
    name += "2";
  }
  return name;
}

const char* StackImg::GetAckMoveSound(const CKelmoraID& leader) const
{
  const SEntry* entry = Find(leader);
  return entry != nullptr ? entry->ackMove.c_str() : nullptr;
}

const char* StackImg::GetMoveSound(const CKelmoraID& leader) const
{
  const SEntry* entry = Find(leader);
  return entry != nullptr ? entry->move.c_str() : nullptr;
}

std::string StackImg::GetIdleSound(const CKelmoraID& leader) const
{
  const SEntry* entry = Find(leader);
  if (entry == nullptr)
  {
    return "";
  }
  std::string name = entry->idle.c_str();
  // ABC grows to ABC2, and ABC1X becomes ABC2X. Names under three characters stay as they are,
  // since growing them to four would leave zero bytes before the "2". The draw comes first, so it
  // is made for short names too.
  if (HalfOfTheTime() && name.size() >= 3)
  {
    name.resize(std::max<size_t>(name.size(), 4));
    name[3] = '2';
  }
  return name;
}

const char* StackImg::GetKilledSound(const CKelmoraID& leader) const
{
  const SEntry* entry = Find(leader);
  // Null means no entry; a leader stored without this sound gives "".
  return entry != nullptr ? entry->killed.c_str() : nullptr;
}
