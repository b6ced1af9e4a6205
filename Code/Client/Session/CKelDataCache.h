#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Scenario/IKelmoraObjectMap.h"

class CKelClientCore;
class CKelmoraScenarioMap;

// The client's copy of one scenario's objects, which every reader on the
// client goes through. Only the command queue fills it (ApplyObject) and
// only erasing empties it: outside insertion is refused. Only scenario
// objects (category S) are kept. Main thread only.
class CKelDataCache : public IKelmoraObjectMap
{
public:
  CKelDataCache(CKelClientCore* core, CKelmoraID scenario);
  CKelDataCache(const CKelDataCache&) = delete;
  CKelDataCache& operator=(const CKelDataCache&) = delete;
  ~CKelDataCache() override;

  const CKelmoraID* GetScenarioId() const override;
  int GetObjectCount() const override;
  IKelScenarioObject* FindObject(const CKelmoraID* id) const override;
  // Logs "Missing object: <identifier>" for an identifier it does not hold.
  bool EraseObject(CKelmoraID id) override;
  // Refused: false, nothing stored.
  bool InsertObject(IKelScenarioObject* object) override;
  std::uint64_t GetMembershipStamp() const override;

  // Takes the object: stores it in place of an object of the same
  // identifier, or as a new one. False (and the object is deleted) for an
  // object that is not a scenario object.
  bool ApplyObject(IKelScenarioObject* object);
  SmartPtr<IKelScenarioObject> FindShared(const CKelmoraID* id) const;
  const CKelmoraScenarioMap& GetObjects() const noexcept { return *m_objects; }

private:
  CKelClientCore* m_core;
  OwnerPtr<CKelmoraScenarioMap> m_objects;
};
