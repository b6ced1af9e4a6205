#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/IKelScenarioObject.h"

#include <cstdint>

// The objects of one scenario by identifier. Every reader of a scenario goes
// through this interface: the server's map and the client's data cache.
class IKelmoraObjectMap
{
public:
  virtual ~IKelmoraObjectMap() = default;

  // The identifier of the scenario root object.
  virtual const CKelmoraID* GetScenarioId() const = 0;
  virtual int GetObjectCount() const = 0;
  // The object with that identifier, or null.
  virtual IKelScenarioObject* FindObject(const CKelmoraID* id) const = 0;
  // Removes and releases the object; false for the invalid identifier or an
  // absent one.
  virtual bool EraseObject(CKelmoraID id) = 0;
  // Takes ownership of a new object; false (and the object stays the
  // caller's) when it is null or its identifier is invalid or present.
  virtual bool InsertObject(IKelScenarioObject* object) = 0;
  // A number that moves on whenever an object may have entered, left or
  // been replaced, and that no other map shows: while it stays the same,
  // objects found before are still the map's own.
  virtual std::uint64_t GetMembershipStamp() const = 0;
};

// The object of that identifier when it is of class T, else null: look-ups
// check the class before use.
template <class T> T* FindObjectAs(const IKelmoraObjectMap* map, const CKelmoraID* id)
{
  if (map == nullptr || id == nullptr)
  {
    return nullptr;
  }
  return dynamic_cast<T*>(map->FindObject(id));
}
