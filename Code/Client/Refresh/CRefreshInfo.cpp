/*
 * Carries a set of scenario objects from one holder to another as one message. The sender fills
 * the map through AddObject, Serialize streams it through an environment that remembers the object
 * in progress, and the receiver takes objects out with TakeObject. Without a map the queries
 * answer with an invalid identifier, an empty list or null.
 */
#include "Client/Refresh/CRefreshInfo.h"

#include "Base/Streams/CKyStream.h"
#include "Network2/NetMsgFields.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"

namespace
{
// The network form that also knows which object is being read, so that an
// object cut short can be taken out again.
class CRefreshStreamEnv : public CKelStreamEnvNet
{
public:
  using CKelStreamEnvNet::CKelStreamEnvNet;

  bool BeginObject(const CKelmoraID* id) override
  {
    // Kept until EndObject, so after a failed read it names the object that was cut short.
    m_open = id != nullptr ? *id : CKelmoraID();
    return CKelStreamEnvNet::BeginObject(id);
  }
  bool EndObject(const CKelmoraID* id) override
  {
    // Cleared so that a failure between two objects does not name the one already finished.
    m_open = CKelmoraID();
    return CKelStreamEnvNet::EndObject(id);
  }
  // The object begun and not ended; invalid when none.
  CKelmoraID GetOpenObject() const noexcept { return m_open; }

private:
  CKelmoraID m_open;
};
}

CRefreshInfo::CRefreshInfo() = default;

CRefreshInfo::CRefreshInfo(CKelmoraID scenario) : m_objects(new CKelmoraScenarioMap(scenario)) {}

CRefreshInfo::~CRefreshInfo() = default;

const char* CRefreshInfo::GetMsgName() const
{
  return kMsgName;
}

void CRefreshInfo::Serialize(CKyStream& stream)
{
  CNetMsg::Serialize(stream);
  CKelmoraID scenario = GetScenarioId();
  const bool idMoved = SerializeId(stream, scenario);
  // A writer without a map gets an empty one too, so m_objects is not null from here on; a reader
  // drops whatever it held before.
  if (stream.IsReading() || !m_objects)
  {
    m_objects.Reset(new CKelmoraScenarioMap(scenario));
  }
  // When the identifier was not read, the object list is not tried and the fresh map stays empty.
  if (stream.IsReading() && !idMoved)
  {
    return;
  }
  CRefreshStreamEnv environment(&stream);
  if (m_objects->Stream(&environment))
  {
    return;
  }
  if (stream.IsWriting())
  {
    // A list broken off in the middle must not go out as a complete frame.
    stream.Fail();
    return;
  }
  // The objects read whole stay; the one cut short goes.
  m_objects->EraseObject(environment.GetOpenObject());
}

bool CRefreshInfo::AddObject(const CKelmoraScenarioMap& source, CKelmoraID id)
{
  if (!m_objects || m_objects->FindObject(&id) != nullptr)
  {
    return false;
  }
  CKelmoraScenarioMap::ObjectPtr object = source.FindShared(&id);
  return object && m_objects->InsertShared(std::move(object));
}

// True even with no map or no such object, since the object is absent afterwards either way.
bool CRefreshInfo::RemoveObject(CKelmoraID id)
{
  if (m_objects)
  {
    m_objects->EraseObject(id);
  }
  return true;
}

CKelmoraID CRefreshInfo::GetScenarioId() const
{
  return m_objects ? *m_objects->GetScenarioId() : CKelmoraID();
}

ky_vector<CKelmoraID> CRefreshInfo::GetObjectIds() const
{
  ky_vector<CKelmoraID> ids;
  if (m_objects)
  {
    m_objects->ForEach([&ids](const IKelScenarioObject* object) { ids.push_back(*object->GetId()); });
  }
  return ids;
}

IKelScenarioObject* CRefreshInfo::TakeObject(CKelmoraID id)
{
  IKelScenarioObject* object = nullptr;
  return m_objects && m_objects->RemoveShared(id, &object) ? object : nullptr;
}
