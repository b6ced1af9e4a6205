/*
 * Serializes the fields that commands share, keeps the touched objects and decides when a command
 * is finished. SetTargets must supply the queue first, or Finish has nowhere to hand the command
 * back.
 */
#include "Client/Commands/CCommandMsg.h"

#include "Client/Messages/MsgFields.h"
#include "Client/Session/CCommandQueue.h"

namespace
{
// One touched object on the wire: its identifier and the hold flag.
bool SerializeTouched(CKyStream& stream, std::pair<CKelmoraID, bool>& object)
{
  const bool id = SerializeId(stream, object.first);
  // The flag is serialized even when the identifier failed, because it stands first in the
  // expression.
  return SerializeBool(stream, object.second) && id;
}
}

CCommandMsg::CCommandMsg(const CCommandMsg& other)
    : CNetMsg(other), m_objects(other.m_objects), m_player(CopyOptionalId(other.m_player.Get())),
      m_objectMap(other.m_objectMap), m_queue(other.m_queue), m_done(other.m_done)
{
}

CCommandMsg::~CCommandMsg() = default;

void CCommandMsg::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  SerializeOptionalId(stream, m_player);
  ObjectList objects;
  GetObjects(objects);
  // Writing uses the sorted copy; reading feeds AddObject, which drops invalid identifiers and
  // keeps the first flag of duplicates.
  SerializeCounted(stream, objects, SerializeTouched,
                   [this](ObjectList&, std::pair<CKelmoraID, bool>&& object)
                   { AddObject(object.first, object.second); });
}

bool CCommandMsg::NeedsAcknowledge() const
{
  return false;
}

bool CCommandMsg::IsBlocking() const
{
  return true;
}

int CCommandMsg::GetGroupRole() const
{
  return kGroupPlain;
}

void CCommandMsg::SetTargets(IKelmoraObjectMap* objectMap, CCommandQueue* queue)
{
  m_objectMap = objectMap;
  m_queue = queue;
}

void CCommandMsg::Execute()
{
  // Without an acknowledgement the latch is set here, so one call finishes. Otherwise the first of
  // Execute and Acknowledge sets it and the second finishes.
  if (!NeedsAcknowledge())
  {
    m_done = true;
  }
  if (m_done)
  {
    Acknowledge();
    return;
  }
  m_done = true;
}

void CCommandMsg::Acknowledge()
{
  if (m_done)
  {
    Finish();
    return;
  }
  m_done = true;
}

void CCommandMsg::Finish()
{
  if (m_queue != nullptr)
  {
    m_queue->CommandDone(this);
  }
}

bool CCommandMsg::AddObject(CKelmoraID id, bool hold)
{
  return id.IsValid() && m_objects.emplace(id, hold).second;
}

bool CCommandMsg::AddObjects(const NetIdSet& ids, bool hold)
{
  for (const CKelmoraID& id : ids)
  {
    if (!id.IsValid())
    {
      return false;
    }
    // A duplicate's false result is ignored; identifiers added before an invalid one stay.
    AddObject(id, hold);
  }
  return true;
}

bool CCommandMsg::HasObject(CKelmoraID id) const
{
  return m_objects.find(id) != m_objects.end();
}

void CCommandMsg::GetObjects(ObjectList& list) const
{
  list.clear();
  for (const auto& object : m_objects)
  {
    list.push_back(object);
  }
}

void CCommandMsg::SetPlayerId(CKelmoraID id)
{
  m_player.Reset(new CKelmoraID(id));
}

bool CCommandMsg::IsAddressedTo(const CKelmoraID* player) const
{
  return m_player.Get() == nullptr || CKelmoraID::Equal(m_player.Get(), player);
}
