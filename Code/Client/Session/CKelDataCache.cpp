/*
 * Holds one scenario's objects in an owned map and controls how they enter it. Reads and erasures
 * go through to the map, while ApplyObject is the one way to store.
 */
#include "Client/Session/CKelDataCache.h"

#include "Client/Session/CKelClientCore.h"
#include "Scenario/CKelmoraScenarioMap.h"

#include <string>

namespace
{
// The category of scenario objects.
constexpr int kScenarioCategory = 2;
}

CKelDataCache::CKelDataCache(CKelClientCore* core, CKelmoraID scenario)
    : m_core(core), m_objects(new CKelmoraScenarioMap(scenario))
{
}

// Defined here because the header only declares the map class, and deleting it needs the full
// type.
CKelDataCache::~CKelDataCache() = default;

const CKelmoraID* CKelDataCache::GetScenarioId() const
{
  return m_objects->GetScenarioId();
}

int CKelDataCache::GetObjectCount() const
{
  return m_objects->GetObjectCount();
}

std::uint64_t CKelDataCache::GetMembershipStamp() const
{
  return m_objects->GetMembershipStamp();
}

IKelScenarioObject* CKelDataCache::FindObject(const CKelmoraID* id) const
{
  return m_objects->FindObject(id);
}

bool CKelDataCache::EraseObject(CKelmoraID id)
{
  if (m_objects->EraseObject(id))
  {
    return true;
  }
  if (m_core != nullptr)
  {
    char text[16] = {};
    m_core->WriteLog((std::string("Missing object: ") + id.ToString(text) + "\n").c_str());
  }
  return false;
}

bool CKelDataCache::InsertObject(IKelScenarioObject*)
{
  return false;
}

bool CKelDataCache::ApplyObject(IKelScenarioObject* object)
{
  // Owned at once, so each early return deletes the object.
  OwnerPtr<IKelScenarioObject> owned(object);
  if (!owned || owned->GetId() == nullptr || owned->GetId()->GetCategory() != kScenarioCategory)
  {
    return false;
  }
  IKelScenarioObject* raw = owned.Get();
  // The map has separate calls for a known and a new identifier, so the lookup picks one.
  const bool stored = m_objects->FindObject(raw->GetId()) != nullptr ? m_objects->ReplaceObject(raw)
                                                                     : m_objects->InsertObject(raw);
  if (stored)
  {
    // Given up only after the map has accepted the object; a refused one is deleted on return.
    owned.Release();
  }
  return stored;
}

SmartPtr<IKelScenarioObject> CKelDataCache::FindShared(const CKelmoraID* id) const
{
  return m_objects->FindShared(id);
}
