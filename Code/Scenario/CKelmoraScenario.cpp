#include "Scenario/CKelmoraScenario.h"

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamRecord.h"

namespace
{
struct ContainerRow
{
  const char* name;
  int idType;
};

// Stream field name and identifier type code of each container, in the
// order of the root's stream.
constexpr ContainerRow kContainers[CKelmoraScenario::kContainerCount] = {
    {"INFO", 19},     // IF
    {"HINTS", 54},    // HT
    {"PLAN", 14},     // PN
    {"MAP", 17},      // MP
    {"FORTS", 22},    // CT
    {"ROADS", 29},    // RL
    {"STACKS", 31},   // KT
    {"UNITS", 33},    // UT
    {"LMARKS", 35},   // MT
    {"ITEMS", 37},    // IT
    {"BAGS", 39},     // BT
    {"SITES", 41},    // SL
    {"RUINS", 43},    // RT
    {"TOMBS", 45},    // TT
    {"MISSION", 20},  // MI
    {"PLAYERS", 24},  // PT
    {"SPELLS", 21},   // ET
    {"CASTS", 52},    // ST
    {"DIPLO", 51},    // DP
    {"CRYSTALS", 49}, // CS
    {"RODS", 47},     // RS
};

bool IsContainer(int container)
{
  return container >= 0 && container < CKelmoraScenario::kContainerCount;
}

bool IsOfKind(const CKelmoraID& id, int container)
{
  return id.IsValid() && id.GetType() == kContainers[container].idType;
}

bool RefuseContainer(IKelmoraStream* stream, const CKelmoraID& id, int container)
{
  char text[11];
  RecordStreamError(stream, "Invalid container id '%s', field '%s'", id.ToString(text),
                    kContainers[container].name);
  return false;
}
}

CKelmoraScenario::CKelmoraScenario(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID::Invalid())
{
}

CKelmoraScenario::~CKelmoraScenario() = default;

const char* CKelmoraScenario::GetContainerName(int container)
{
  return IsContainer(container) ? kContainers[container].name : nullptr;
}

int CKelmoraScenario::GetContainerIdType(int container)
{
  return IsContainer(container) ? kContainers[container].idType : -1;
}

CKelmoraID CKelmoraScenario::MakeContainerId(const CKelmoraID& scenarioId, int container)
{
  if (!IsContainer(container) || !scenarioId.IsValid())
  {
    return CKelmoraID::Invalid();
  }
  return CKelmoraID::FromParts(scenarioId.GetCategory(), scenarioId.GetCategoryIndex(),
                               kContainers[container].idType, 0);
}

bool CKelmoraScenario::SetNewContainerIds()
{
  for (int i = 0; i < kContainerCount; ++i)
  {
    if (!SetContainerId(i, MakeContainerId(*GetId(), i)))
    {
      return false;
    }
  }
  return true;
}

const CKelmoraID* CKelmoraScenario::GetContainerId(int container) const
{
  return IsContainer(container) && m_containerSet[container] ? &m_containers[container] : nullptr;
}

bool CKelmoraScenario::SetContainerId(int container, const CKelmoraID& id)
{
  if (!IsContainer(container) || !id.IsValid() || id.GetType() != kContainers[container].idType)
  {
    return false;
  }
  m_containers[container] = id;
  m_containerSet[container] = true;
  return true;
}

bool CKelmoraScenario::Stream(const IKelmoraObjectMap* /*map*/, IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  if (env->IsWriting() && !HasInfo())
  {
    char text[11];
    RecordStreamError(env, "Scenario '%s' has no information", m_id.ToString(text));
    return false;
  }
  return StreamRecord(env, kStreamName, nullptr,
                      [this](IKelmoraStream* stream) { return StreamContainers(stream); });
}

bool CKelmoraScenario::StreamContainers(IKelmoraStream* stream)
{
  if (stream->IsReading())
  {
    for (int i = 0; i < kContainerCount; ++i)
    {
      m_containers[i] = CKelmoraID();
      m_containerSet[i] = true;
    }
  }
  for (int i = 0; i < kContainerCount; ++i)
  {
    // Every container must be set, in both directions, whatever the storage.
    CKelmoraID id = m_containerSet[i] ? m_containers[i] : CKelmoraID::Invalid();
    if (stream->IsWriting() && !IsOfKind(id, i))
    {
      return RefuseContainer(stream, id, i);
    }
    if (!stream->StreamId(kContainers[i].name, &id))
    {
      return false;
    }
    if (stream->IsReading())
    {
      if (!IsOfKind(id, i))
      {
        return RefuseContainer(stream, id, i);
      }
      m_containers[i] = id;
    }
  }
  return true;
}

CKelmoraScenario* GetScenarioRoot(const IKelmoraObjectMap* map)
{
  return map != nullptr ? FindObjectAs<CKelmoraScenario>(map, map->GetScenarioId()) : nullptr;
}
