/*
 * Keeps the relations between pairs of races and saves or loads them with the scenario. Every
 * query and change first finds the entry of the pair, in either order of the races, and then works
 * on bit fields of its single relation word. Changes never create an entry, so a pair has to come
 * from AddPair or from reading before it can be set. The free functions find the diplomacy of a
 * scenario and sort a relation value into war, neutral or peace by the loaded thresholds.
 */
#include "Scenario/Players/CKelDiplomacy.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamLists.h"
#include "Scenario/Storage/StreamRecord.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

namespace
{
// The layout of the relation word. With an alliance, current relation 60 and previous relation 50
// it is 1 + (60 << 1) + (50 << 8) = 12921.
constexpr int kAllianceBit = 1;
constexpr int kCurrentShift = 1;
constexpr int kPreviousShift = 8;
constexpr int kFieldMask = 0x7F;

// Shifts the field down and masks off its neighbours: 12921 >> 1 is 6460, and its low seven bits
// are 60. A missing entry reads as 0, the same as a stored 0; HasPair tells them apart.
int FieldOf(const CKelDiplomacy::Entry* entry, int shift)
{
  return entry != nullptr ? (entry->relation >> shift) & kFieldMask : 0;
}

bool StreamEntry(IKelmoraStream* stream, CKelDiplomacy::Entry* entry)
{
  if (!stream->EnterRecord())
  {
    return false;
  }
  const bool streamed = stream->StreamByte("RACE_1", &entry->firstRace) &&
                        stream->StreamByte("RACE_2", &entry->secondRace) &&
                        stream->StreamInt("RELATION", &entry->relation);
  // The record is left even when a field failed, so that every successful EnterRecord has its
  // LeaveRecord.
  const bool left = stream->LeaveRecord();
  return streamed && left;
}

// The class of a relation value against the game's thresholds; false without
// loaded game data.
template <class Test> bool ClassifyRelation(int value, Test test)
{
  // Missing data makes all three classes false, so "not war" does not imply neutral or peace.
  const CGlobalVariables* variables = LoadedTable(&CGlobalData::GetGlobalVariables);
  return variables != nullptr && test(value, variables->GetDiplomacyWar(), variables->GetDiplomacyNeutral());
}
}

CKelDiplomacy::CKelDiplomacy(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid())
{
  m_entries.reserve(1);
}

CKelDiplomacy::~CKelDiplomacy() = default;

bool CKelDiplomacy::Accept(CScenarioVisitor* visitor, int mode)
{
  return visitor != nullptr && visitor->VisitDiplomacy(mode, this);
}

const CKelDiplomacy::Entry* CKelDiplomacy::FindEntry(const LRaceCategory& a, const LRaceCategory& b) const
{
  // Both orders are compared because an entry keeps its races in the order in which they were
  // added or read.
  for (const Entry& entry : m_entries)
  {
    if ((entry.firstRace == a.GetId() && entry.secondRace == b.GetId()) ||
        (entry.firstRace == b.GetId() && entry.secondRace == a.GetId()))
    {
      return &entry;
    }
  }
  return nullptr;
}

CKelDiplomacy::Entry* CKelDiplomacy::FindEntry(const LRaceCategory& a, const LRaceCategory& b)
{
  // The cast is sound because this overload runs on a non-const object; it keeps the search in one
  // place.
  return const_cast<Entry*>(static_cast<const CKelDiplomacy*>(this)->FindEntry(a, b));
}

int CKelDiplomacy::GetCurrentRelation(const LRaceCategory& a, const LRaceCategory& b) const
{
  return FieldOf(FindEntry(a, b), kCurrentShift);
}

int CKelDiplomacy::GetPreviousRelation(const LRaceCategory& a, const LRaceCategory& b) const
{
  return FieldOf(FindEntry(a, b), kPreviousShift);
}

bool CKelDiplomacy::IsAlliance(const LRaceCategory& a, const LRaceCategory& b) const
{
  const Entry* entry = FindEntry(a, b);
  return entry != nullptr && (entry->relation & kAllianceBit) != 0;
}

bool CKelDiplomacy::SetField(const LRaceCategory& a, const LRaceCategory& b, int value, int shift)
{
  Entry* entry = FindEntry(a, b);
  // The upper limit of 100 fits the seven bits of a field, which hold up to 127, so the mask below
  // cuts nothing off an accepted value.
  if (entry == nullptr || value < 0 || value > kMaxRelation)
  {
    return false;
  }
  // Clears the field before filling it, so old bits do not mix with new ones. Setting the current
  // relation of 12921 to 20 gives 12801 | 40 = 12841; the alliance and the previous 50 stay.
  entry->relation = (entry->relation & ~(kFieldMask << shift)) | ((value & kFieldMask) << shift);
  return true;
}

bool CKelDiplomacy::SetCurrentRelation(CScenarioVisitor* /*visitor*/, const LRaceCategory& a,
                                       const LRaceCategory& b, int value)
{
  return SetField(a, b, value, kCurrentShift);
}

bool CKelDiplomacy::SetPreviousRelation(CScenarioVisitor* /*visitor*/, const LRaceCategory& a,
                                        const LRaceCategory& b, int value)
{
  return SetField(a, b, value, kPreviousShift);
}

bool CKelDiplomacy::SetAlliance(CScenarioVisitor* /*visitor*/, const LRaceCategory& a, const LRaceCategory& b,
                                bool flag)
{
  Entry* entry = FindEntry(a, b);
  if (entry == nullptr)
  {
    return false;
  }
  // Touches bit 0 alone; an alliance does not change either relation value.
  entry->relation = flag ? (entry->relation | kAllianceBit) : (entry->relation & ~kAllianceBit);
  return true;
}

bool CKelDiplomacy::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  // Old entries go before the count is read, so a failed read does not bring them back.
  if (env->IsReading())
  {
    m_entries.clear();
    m_entries.reserve(1);
  }
  int count = static_cast<int>(m_entries.size());
  // The count comes first because reading needs it to know how many records follow.
  return StreamElementCount(env, StreamCountTypes::DIPLO, m_id, &count) && StreamEntries(env, count);
}

bool CKelDiplomacy::StreamEntries(IKelmoraStreamEnv* env, int count)
{
  CScenarioStreamHolder holder(env, kStreamName, nullptr);
  if (holder.Failed())
  {
    return false;
  }
  if (env->IsWriting())
  {
    // Writing goes by the entries themselves; only reading uses the count.
    for (Entry& entry : m_entries)
    {
      if (!StreamEntry(holder.Get(), &entry))
      {
        return false;
      }
    }
    return true;
  }
  for (int i = 0; i < count; ++i)
  {
    // An entry joins the list only after its whole record was read. It is stored without the
    // checks of AddPair, and FindEntry answers with the first match.
    Entry entry;
    if (!StreamEntry(holder.Get(), &entry))
    {
      return false;
    }
    m_entries.push_back(entry);
  }
  return true;
}

CKelDiplomacy* GetDiplomacy(const IKelmoraObjectMap* map)
{
  return FindScenarioContainer<CKelDiplomacy>(map, CKelmoraScenario::DIPLO);
}

int GetRelationChange(const IKelmoraObjectMap* map, const LRaceCategory& a, const LRaceCategory& b)
{
  const CKelDiplomacy* diplomacy = GetDiplomacy(map);
  // Positive when the relation has risen: 60 now and 50 before give 10.
  return diplomacy != nullptr ? diplomacy->GetCurrentRelation(a, b) - diplomacy->GetPreviousRelation(a, b)
                              : 0;
}

bool IsRelationWar(int value)
{
  // Each threshold belongs to the class below it. If they were 30 and 70, then 30 would be war, 31
  // and 70 neutral, and 71 peace.
  return ClassifyRelation(value, [](int v, int war, int) { return v <= war; });
}

bool IsRelationNeutral(int value)
{
  return ClassifyRelation(value, [](int v, int war, int neutral) { return v > war && v <= neutral; });
}

bool IsRelationPeace(int value)
{
  return ClassifyRelation(value, [](int v, int, int neutral) { return v > neutral; });
}

bool CKelDiplomacy::AddPair(const LRaceCategory& a, const LRaceCategory& b)
{
  if (!a.IsBound() || !b.IsBound() || a == b || HasPair(a, b))
  {
    return false;
  }
  Entry entry;
  // Identifiers are stored as bytes, as in the stream record, while FindEntry compares full
  // identifiers, so a race must have an identifier in 0..255 to be found again.
  entry.firstRace = static_cast<uint8_t>(a.GetId());
  entry.secondRace = static_cast<uint8_t>(b.GetId());
  m_entries.push_back(entry);
  return true;
}
