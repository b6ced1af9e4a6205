#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Network2/CNetMsg.h"

class CKelmoraScenarioMap;
class IKelScenarioObject;

// The server's refresh of changed scenario objects: a small object map of
// one scenario whose objects the clients copy into their data caches.
//
// Wire form after the header: the scenario's identifier, then the objects in
// the network form of scenario objects (a count, then each object's class,
// identifier and fields), running to the end of the message.
class CRefreshInfo : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCRefreshInfo@@";

  // No map until the message is read.
  CRefreshInfo();
  // An empty map for the scenario.
  explicit CRefreshInfo(CKelmoraID scenario);
  CRefreshInfo(const CRefreshInfo&) = delete;
  CRefreshInfo& operator=(const CRefreshInfo&) = delete;
  ~CRefreshInfo() override;

  const char* GetMsgName() const override;
  // Reading replaces the map by one for the identifier read and streams the
  // objects into it; of a damaged object list only the objects read whole
  // stay.
  // Writing fails the frame when an object cannot be written.
  void Serialize(CKyStream& stream) override;

  // Shares the source's object of that identifier; false when the refresh
  // holds it already or the source has no such object.
  bool AddObject(const CKelmoraScenarioMap& source, CKelmoraID id);
  // Drops the object when present; true.
  bool RemoveObject(CKelmoraID id);

  // The invalid identifier while there is no map.
  CKelmoraID GetScenarioId() const;
  // Null while there is no map.
  const CKelmoraScenarioMap* GetObjects() const noexcept { return m_objects.Get(); }
  // The identifiers of the objects in the map's order.
  ky_vector<CKelmoraID> GetObjectIds() const;
  // Takes the object out and hands it to the caller; null when it is absent
  // or still shared with another holder.
  IKelScenarioObject* TakeObject(CKelmoraID id);

private:
  OwnerPtr<CKelmoraScenarioMap> m_objects;
};
