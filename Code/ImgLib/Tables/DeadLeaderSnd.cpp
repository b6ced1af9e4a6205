/*
 * Keeps a set of four sound names per table row and picks one by the race of the owner. The
 * getters share one search over the rows. Two of them vary the name at random and so return a new
 * string, while the other two return text held by the record, valid as long as this object lives.
 */
#include "ImgLib/Tables/DeadLeaderSnd.h"

#include "Base/Database/CDBTable.h"
#include "Base/Random.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Tables/TableFields.h"

namespace
{
constexpr const char* kTableName = "irace.dbf";

bool HalfOfTheTime()
{
  return RandomCrt(2) == 1;
}
}

DeadLeaderSnd::DeadLeaderSnd(const char* folder, IDBenvironment* environment)
{
  CDBTable rows = OpenDbTable(environment, folder, kTableName, "");
  while (!rows.Eof())
  {
    SRecord record;
    ReadIntField(record.race, rows, "RACE");
    ReadPlainName(record.ack, rows, "DEADLDRACK", kTableName);
    ReadPlainName(record.move, rows, "DEADLDRMOV", kTableName);
    ReadPlainName(record.idle, rows, "DEADLDRIDL", kTableName);
    ReadPlainName(record.attack, rows, "DEADLDRATT", kTableName);
    m_records.push_back(record);
    rows.Next();
  }
}

const DeadLeaderSnd::SRecord* DeadLeaderSnd::Find(const LRaceCategory& race) const
{
  // Repeated races are not refused on loading; the earliest row wins because the scan stops there.
  for (const SRecord& record : m_records)
  {
    if (record.race == race.GetId())
    {
      return &record;
    }
  }
  return nullptr;
}

std::string DeadLeaderSnd::GetAckSound(const LRaceCategory& race) const
{
  const SRecord* record = Find(race);
  std::string name = record != nullptr ? record->ack.c_str() : "";
  // The draw comes before the test for an empty name, so a random number is used up on each call,
  // even for a race without a record.
  if (HalfOfTheTime() && !name.empty())
  {
    name += "2";
  }
  return name;
}

const char* DeadLeaderSnd::GetMoveSound(const LRaceCategory& race) const
{
  const SRecord* record = Find(race);
  return record != nullptr ? record->move.c_str() : "";
}

std::string DeadLeaderSnd::GetIdleSound(const LRaceCategory& race) const
{
  const SRecord* record = Find(race);
  std::string name = record != nullptr ? record->idle.c_str() : "";
  if (HalfOfTheTime() && !name.empty())
  {
    // Replaces where the acknowledgement appends: "ABC1" becomes "ABC2" here but "ABC12" there.
    // The test for an empty name is needed because back() requires at least one character.
    name.back() = '2';
  }
  return name;
}

const char* DeadLeaderSnd::GetAttackSound(const LRaceCategory& race) const
{
  const SRecord* record = Find(race);
  return record != nullptr ? record->attack.c_str() : "";
}
