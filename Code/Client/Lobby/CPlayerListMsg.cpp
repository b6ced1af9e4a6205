/*
 * Collects slots through AddEntry and serializes them as a counted list, with SerializeEntry
 * handling each one.
 */
#include "Client/Lobby/CPlayerListMsg.h"

#include "Client/Messages/MsgFields.h"

namespace
{
// An entry on the wire: race, name, client, free, started.
bool SerializeEntry(CKyStream& stream, CPlayerListEntry& entry)
{
  // The name precedes the client here, unlike in the struct, so the declaration order is no guide
  // to the wire.
  return SerializeFields(stream, entry.race, entry.name, entry.client, entry.free, entry.started);
}
}

const char* CPlayerListMsg::GetMsgName() const
{
  return kMsgName;
}

void CPlayerListMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeCountedList(stream, m_entries, SerializeEntry);
}

void CPlayerListMsg::AddEntry(const LRaceCategory& race, uint32_t client, const char* name, bool free,
                              bool started)
{
  CPlayerListEntry entry;
  entry.race = race.GetId();
  entry.client = client;
  entry.name = name;
  // Flags are stored as bytes holding exactly 0 or 1.
  entry.free = free ? 1 : 0;
  entry.started = started ? 1 : 0;
  m_entries.push_back(std::move(entry));
}
