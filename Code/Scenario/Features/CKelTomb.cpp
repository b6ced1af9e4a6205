/*
 * Records the losses on one cell as a growing list of entries, each with optional players, a name
 * and a turn. Setup places the tomb and adds the first loss, and AddEntry appends later ones.
 * Stream saves or loads the tomb in two steps: its own record, which carries the number of
 * entries, then that many records from the entry table. The presence of the position is what marks
 * a tomb as set up.
 */
#include "Scenario/Features/CKelTomb.h"

#include "Scenario/CScenarioText.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamOwnId.h"
#include "Scenario/Storage/StreamRecord.h"

namespace
{
// A missing player is accepted here; that at least one of the two is given is tested separately by
// CanAddEntry.
bool IsAbsentOrPlayer(const CKelmoraID* id)
{
  return id == nullptr || id->GetType() == CKelPlayer::kIdType;
}

// Each entry owns its copies, so the caller's identifiers need not outlive the call; null stays
// null and means that no such player is known.
OwnerPtr<CKelmoraID> CopyOf(const CKelmoraID* id)
{
  return OwnerPtr<CKelmoraID>(id != nullptr ? new CKelmoraID(*id) : nullptr);
}
}

CKelTomb::CKelTomb(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid()) {}

CKelTomb::~CKelTomb() = default;

const MapSize* CKelTomb::GetSize() const
{
  static const MapSize footprint{1, 1};
  return &footprint;
}

bool CKelTomb::CanAddEntry(const CKelmoraID* stackOwner, const CKelmoraID* killer)
{
  return (stackOwner != nullptr || killer != nullptr) && IsAbsentOrPlayer(stackOwner) &&
         IsAbsentOrPlayer(killer);
}

bool CKelTomb::AddEntry(const CKelmoraID* stackOwner, const CKelmoraID* killer, const char* name,
                        const CTurnNumber& turn)
{
  if (!CanAddEntry(stackOwner, killer))
  {
    return false;
  }
  Entry entry;
  entry.stackOwner = CopyOf(stackOwner);
  entry.killer = CopyOf(killer);
  entry.stackName.Reset(new CScenarioText(m_id));
  // The one name given fills all three texts of the entry.
  entry.stackName->SetAll(name, name, name);
  entry.turn = turn;
  m_entries.push_back(std::move(entry));
  return true;
}

bool CKelTomb::Setup(const MapPosition& position, const CKelmoraID* stackOwner, const CKelmoraID* killer,
                     const char* name, const CTurnNumber& turn)
{
  if (IsSetUp())
  {
    return false;
  }
  m_position.Reset(new MapPosition(position));
  return AddEntry(stackOwner, killer, name, turn);
}

bool CKelTomb::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError() || IsSetUp() != env->IsWriting())
  {
    return false;
  }
  if (env->IsReading())
  {
    m_position.Reset(new MapPosition{0, 0});
    m_entries.clear();
  }
  // When writing, this is the number of entries to store. When reading, it starts at 0 because the
  // entries were just cleared, and QTY_EP replaces it: a stored 3 makes StreamEntries append three
  // entries.
  int count = static_cast<int>(m_entries.size());
  // The entries have their own table, streamed once the tomb's record is left.
  return StreamRecord(env, kStreamName, nullptr,
                      [&](IKelmoraStream* stream) { return StreamFields(stream, &count); }) &&
         StreamEntries(env, count);
}

bool CKelTomb::StreamFields(IKelmoraStream* stream, int* count)
{
  if (!StreamOwnId(stream, "TOMB_ID", m_id) || !StreamPosition(stream, "POS_X", "POS_Y", m_position.Get()) ||
      !stream->StreamInt("QTY_EP", count))
  {
    return false;
  }
  // Zero is allowed. A negative count would make the entry loop run no times and pass for an empty
  // tomb, so it is refused with an error.
  if (*count < 0)
  {
    RecordStreamError(stream, "Invalid count '%d', field 'QTY_EP'", *count);
    return false;
  }
  return true;
}

bool CKelTomb::StreamEntries(IKelmoraStreamEnv* env, int count)
{
  CStreamKey key;
  key.AddId("TOMB_ID", &m_id);
  CScenarioStreamHolder holder(env, kEntryStreamName, &key);
  if (holder.Failed())
  {
    return false;
  }
  for (int i = 0; i < count; ++i)
  {
    // Reading appends one blank entry per pass, so index i is the entry just made; writing finds
    // it already there. The name object is created first because the text is streamed into it.
    if (env->IsReading())
    {
      m_entries.emplace_back();
      m_entries.back().stackName.Reset(new CScenarioText(m_id));
    }
    Entry& entry = m_entries[static_cast<std::size_t>(i)];
    if (!holder->EnterRecord())
    {
      return false;
    }
    const bool streamed = StreamEntry(holder.Get(), &entry);
    // LeaveRecord is called before the result is looked at, so an entered record is left even when
    // its entry failed. Swapping the two tests would skip that.
    if (!holder->LeaveRecord() || !streamed)
    {
      return false;
    }
  }
  return true;
}

bool CKelTomb::StreamEntry(IKelmoraStream* stream, Entry* entry)
{
  return StreamOptionalOwnedId(stream, "STACK_OWNR", &entry->stackOwner) &&
         StreamOptionalOwnedId(stream, "KILLER", &entry->killer) &&
         StreamTurn(stream, "TURN", &entry->turn) && stream->StreamText("STACK_NAME", entry->stackName.Get());
}
