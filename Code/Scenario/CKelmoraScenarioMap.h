#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Containers/ky_hash_map.h"
#include "Scenario/IKelmoraObjectMap.h"

#include <cstdint>

class IKelmoraStream;
class IKelmoraStreamEnv;

// The object map of a scenario: counted pointers in a hash table keyed by the
// identifier's value (1013 buckets to start, load factor 0.75), which also
// saves and loads the whole object list through a stream environment.
class CKelmoraScenarioMap : public IKelmoraObjectMap
{
public:
  using ObjectPtr = SmartPtr<IKelScenarioObject>;

  static constexpr std::size_t kInitialBuckets = 1013;
  // The table of the object list.
  static constexpr const char* kStreamName = "SObjMap.dbf";
  // The buffer of a stream class name.
  static constexpr int kClassNameSize = 256;

  explicit CKelmoraScenarioMap(CKelmoraID scenarioId);
  CKelmoraScenarioMap(const CKelmoraScenarioMap&) = delete;
  CKelmoraScenarioMap& operator=(const CKelmoraScenarioMap&) = delete;
  ~CKelmoraScenarioMap() override;

  const CKelmoraID* GetScenarioId() const override { return &m_scenarioId; }
  int GetObjectCount() const override;
  IKelScenarioObject* FindObject(const CKelmoraID* id) const override;
  bool EraseObject(CKelmoraID id) override;
  bool InsertObject(IKelScenarioObject* object) override;
  std::uint64_t GetMembershipStamp() const override { return m_stamp; }

  // A counted copy of the object's pointer, empty when absent.
  ObjectPtr FindShared(const CKelmoraID* id) const;
  // Removes the object without destroying it and hands it to the caller, who
  // owns it from then on. False (and the object stays) when it is absent or
  // another counted pointer still shares it, which would delete it later.
  bool RemoveShared(CKelmoraID id, IKelScenarioObject** out);
  // Inserts an object that other holders already share; false for an empty
  // pointer or an invalid or present identifier.
  bool InsertShared(ObjectPtr object);
  // Releases the object of the same identifier and puts the new one in its
  // place; false for null or when no object of that identifier is present.
  // The object that is already in place is kept as it is (true).
  bool ReplaceObject(IKelScenarioObject* object);

  // Saves or loads every object, as the environment's direction says. A
  // failed load leaves the objects read so far in the map; the caller
  // discards it.
  bool Stream(IKelmoraStreamEnv* env);

  // Calls f(object) for every object in table order (bucket by bucket, each
  // chain from its most recent insertion).
  template <class F> void ForEach(F&& f) const
  {
    for (const auto& entry : m_objects)
    {
      f(entry.second.Get());
    }
  }

private:
  using Table = ky_hash_map<uint32_t, ObjectPtr>;

  // The key of an object, or the invalid value for null or an invalid identifier.
  static uint32_t KeyOf(const IKelScenarioObject* object);
  // A stamp no map has shown before.
  static std::uint64_t NextStamp();
  // The object list between the opening and the closing of its stream.
  bool StreamList(IKelmoraStreamEnv* env);
  bool StreamCount(IKelmoraStreamEnv* env, int* count) const;
  bool SaveObjects(IKelmoraStreamEnv* env, IKelmoraStream* stream) const;
  bool LoadObjects(IKelmoraStreamEnv* env, IKelmoraStream* stream, int count);
  // The WHAT and OBJ_ID record of one object.
  bool StreamEntry(IKelmoraStreamEnv* env, IKelmoraStream* stream, char* className, CKelmoraID* id) const;
  bool LoadObject(IKelmoraStreamEnv* env, const char* className, const CKelmoraID& id);

  CKelmoraID m_scenarioId;
  Table m_objects;
  std::uint64_t m_stamp;
};
