/*
 * Keeps the objects of one scenario under their identifier values and moves the whole list to or
 * from a stream environment. Raw pointers are counted once the map accepts them; lookups hand out
 * a borrowed pointer or a counted copy. A change of membership takes a fresh stamp from a counter
 * shared by all maps, so an unchanged stamp means unchanged membership. Stream opens the list,
 * passes the object count and then goes object by object: class name and identifier first, the
 * object's own fields after. A load ends with checks that need the complete list.
 */
#include "Scenario/CKelmoraScenarioMap.h"

#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamCount.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/LoadedListMembers.h"
#include "Scenario/Storage/StreamClassRegistry.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"

#include <atomic>
#include <utility>

namespace
{
// The object count travels under S<index>OB0000 of the scenario.
constexpr int kScenarioCategory = 2;
constexpr int kObjectListType = 15;

// Holds the text itself, so a temporary IdText(id).text stays valid until the end of the call it
// is passed to.
struct IdText
{
  explicit IdText(const CKelmoraID& id) { id.ToString(text); }
  char text[11];
};

// Every map's stamps come from one count, so that no two maps, nor a map
// and one made later at the same address, ever show the same stamp.
std::atomic<std::uint64_t> g_objectMapStamps{0};
}

std::uint64_t CKelmoraScenarioMap::NextStamp()
{
  // fetch_add returns the value before the addition, so the first stamp is 1. Relaxed order is
  // enough: the stamps must differ, but no other memory is published through them.
  return g_objectMapStamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

CKelmoraScenarioMap::CKelmoraScenarioMap(CKelmoraID scenarioId)
    : m_scenarioId(scenarioId), m_objects(kInitialBuckets, 0.75), m_stamp(NextStamp())
{
}

CKelmoraScenarioMap::~CKelmoraScenarioMap() = default;

int CKelmoraScenarioMap::GetObjectCount() const
{
  return static_cast<int>(m_objects.Size());
}

uint32_t CKelmoraScenarioMap::KeyOf(const IKelScenarioObject* object)
{
  const CKelmoraID* id = object != nullptr ? object->GetId() : nullptr;
  return id != nullptr ? id->GetValue() : CKelmoraID::kInvalidValue;
}

// The pointer is borrowed: the map keeps its count, and a later erase or replace may destroy the
// object.
IKelScenarioObject* CKelmoraScenarioMap::FindObject(const CKelmoraID* id) const
{
  if (id == nullptr)
  {
    return nullptr;
  }
  auto found = m_objects.Find(id->GetValue());
  return found == m_objects.end() ? nullptr : found->second.Get();
}

CKelmoraScenarioMap::ObjectPtr CKelmoraScenarioMap::FindShared(const CKelmoraID* id) const
{
  if (id == nullptr)
  {
    return ObjectPtr();
  }
  auto found = m_objects.Find(id->GetValue());
  return found == m_objects.end() ? ObjectPtr() : found->second;
}

bool CKelmoraScenarioMap::EraseObject(CKelmoraID id)
{
  if (!id.IsValid())
  {
    return false;
  }
  auto found = m_objects.Find(id.GetValue());
  if (found == m_objects.end())
  {
    return false;
  }
  m_stamp = NextStamp();
  // Unlink first, release after: the object's destructor may look at the map.
  ObjectPtr released = std::move(found->second);
  // The entry holds a moved-from pointer by now; released gives up its count when the function
  // returns.
  m_objects.Erase(found);
  return true;
}

bool CKelmoraScenarioMap::InsertObject(IKelScenarioObject* object)
{
  uint32_t key = KeyOf(object);
  // The duplicate test must come before an ObjectPtr is made: a counted pointer around a refused
  // object would delete it, while after false the caller still owns it.
  if (key == CKelmoraID::kInvalidValue || m_objects.Contains(key))
  {
    return false;
  }
  m_stamp = NextStamp();
  return m_objects.Insert(key, ObjectPtr(object)).second;
}

bool CKelmoraScenarioMap::InsertShared(ObjectPtr object)
{
  uint32_t key = KeyOf(object.Get());
  if (key == CKelmoraID::kInvalidValue)
  {
    return false;
  }
  m_stamp = NextStamp();
  // No duplicate test is needed first: the argument is already counted, so a refused insert drops
  // one count and the other holders keep the object.
  return m_objects.Insert(key, std::move(object)).second;
}

bool CKelmoraScenarioMap::RemoveShared(CKelmoraID id, IKelScenarioObject** out)
{
  if (out == nullptr)
  {
    return false;
  }
  auto found = m_objects.Find(id.GetValue());
  if (found == m_objects.end())
  {
    return false;
  }
  // Null means the pointer is still shared; the entry is then untouched and out is not written.
  IKelScenarioObject* object = found->second.ReleaseSole();
  if (object == nullptr)
  {
    return false;
  }
  m_stamp = NextStamp();
  m_objects.Erase(found);
  *out = object;
  return true;
}

bool CKelmoraScenarioMap::ReplaceObject(IKelScenarioObject* object)
{
  uint32_t key = KeyOf(object);
  auto found = m_objects.Find(key);
  if (key == CKelmoraID::kInvalidValue || found == m_objects.end())
  {
    return false;
  }
  // The object already in place stays as it is: a second count of it would
  // delete it while the map still holds it.
  if (found->second.Get() != object)
  {
    m_stamp = NextStamp();
    // The slot holds the new object before the old one is released at the closing brace, so a
    // destructor that searches the map finds the replacement. The key is the same, so the entry
    // stays where it is.
    ObjectPtr old = std::exchange(found->second, ObjectPtr(object));
  }
  return true;
}

bool CKelmoraScenarioMap::Stream(IKelmoraStreamEnv* env)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  // Closing the list may still write (a buffering environment), so the
  // answer also looks at the errors recorded by then.
  return StreamList(env) && !env->HasError();
}

bool CKelmoraScenarioMap::StreamList(IKelmoraStreamEnv* env)
{
  CScenarioStreamHolder holder(env, kStreamName, nullptr);
  if (holder.Failed())
  {
    EnsureStreamError(env, "Error opening the object list");
    return false;
  }
  int count = env->IsWriting() ? GetObjectCount() : 0;
  if (!StreamCount(env, &count))
  {
    return false;
  }
  if (env->IsWriting())
  {
    return SaveObjects(env, holder.Get());
  }
  // A loaded scenario's map finds every cell's block, and its lists name
  // only objects it holds.
  return LoadObjects(env, holder.Get(), count) && CheckLoadedMapBlocks(this, env) &&
         CheckLoadedListMembers(this, env);
}

bool CKelmoraScenarioMap::StreamCount(IKelmoraStreamEnv* env, int* count) const
{
  IKelmoraStreamCount* counter = env->GetCountStream();
  CKelmoraID id =
      CKelmoraID::FromParts(kScenarioCategory, m_scenarioId.GetCategoryIndex(), kObjectListType, 0);
  int type = StreamCountTypes::MAP_OBJECT;
  if (counter == nullptr || !counter->StreamCount(&type, &id, count))
  {
    EnsureStreamError(env, "Error streaming the object count");
    return false;
  }
  // A negative count must fail here: LoadObjects would run its loop zero times and report an empty
  // list as loaded.
  if (*count < 0)
  {
    RecordPrefixedStreamError(env, GetOwnErrorPrefix(env), "Invalid object count '%d'", *count);
    return false;
  }
  return true;
}

bool CKelmoraScenarioMap::StreamEntry(IKelmoraStreamEnv* env, IKelmoraStream* stream, char* className,
                                      CKelmoraID* id) const
{
  if (!stream->EnterRecord())
  {
    EnsureStreamError(env, "Error entering the object list");
    return false;
  }
  bool ok = stream->StreamString("WHAT", className, kClassNameSize) && stream->StreamId("OBJ_ID", id);
  // Called even after a failed field, so an entered record is left again; the field error is
  // reported ahead of one in leaving.
  bool left = stream->LeaveRecord();
  if (!ok)
  {
    EnsureStreamError(env, "Invalid id of object, field 'OBJ_ID'");
    return false;
  }
  if (!left)
  {
    EnsureStreamError(env, "Error leaving the object list");
    return false;
  }
  return true;
}

// Brackets one object's own fields with the environment's markers; every
// failure leaves a reason.
static bool StreamBracketed(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env, IKelScenarioObject* object,
                            const CKelmoraID& id)
{
  IdText text(id);
  if (!env->BeginObject(&id))
  {
    EnsureStreamError(env, "Error with marker begin of object '%s'", text.text);
    return false;
  }
  if (!object->Stream(map, env))
  {
    EnsureStreamError(env, "Error streaming object '%s'", text.text);
    return false;
  }
  if (!env->EndObject(&id))
  {
    EnsureStreamError(env, "Error with marker end of object '%s'", text.text);
    return false;
  }
  return true;
}

bool CKelmoraScenarioMap::SaveObjects(IKelmoraStreamEnv* env, IKelmoraStream* stream) const
{
  for (const auto& entry : m_objects)
  {
    const ObjectPtr& object = entry.second;
    // No null test is needed: inserting and replacing go through KeyOf, which turns a missing
    // identifier into the invalid key, and that key is refused. The copy is there because
    // StreamEntry takes a changeable identifier.
    CKelmoraID id = *object->GetId();
    char className[kClassNameSize];
    if (!GetStreamClassName(className, object.Get()))
    {
      RecordPrefixedStreamError(env, GetOwnErrorPrefix(env), "Unregistered class of object '%s'",
                                IdText(id).text);
      return false;
    }
    if (!StreamEntry(env, stream, className, &id) || !StreamBracketed(this, env, object.Get(), id))
    {
      return false;
    }
  }
  return true;
}

// Entries and fields alternate as in SaveObjects: a count of 2 reads entry, fields, entry, fields.
bool CKelmoraScenarioMap::LoadObjects(IKelmoraStreamEnv* env, IKelmoraStream* stream, int count)
{
  for (int i = 0; i < count; ++i)
  {
    char className[kClassNameSize] = {};
    CKelmoraID id;
    if (!StreamEntry(env, stream, className, &id) || !LoadObject(env, className, id))
    {
      return false;
    }
  }
  return true;
}

bool CKelmoraScenarioMap::LoadObject(IKelmoraStreamEnv* env, const char* className, const CKelmoraID& id)
{
  IdText text(id);
  // Tested before the creation, so an unknown class and a class that does not fit the identifier
  // get different messages.
  if (FindStreamClass(className) == nullptr)
  {
    RecordPrefixedStreamError(env, GetOwnErrorPrefix(env), "Unknown class '%s' of object '%s'", className,
                              text.text);
    return false;
  }
  IKelScenarioObject* object = nullptr;
  if (!CreateStreamObject(className, &id, &object))
  {
    RecordPrefixedStreamError(env, GetOwnErrorPrefix(env), "Class '%s' does not match object '%s'", className,
                              text.text);
    return false;
  }
  // Inserted before its fields are read, so the map passed to the object's Stream already contains
  // it. From here the map owns it, and a failure in the fields needs no delete.
  if (!InsertObject(object))
  {
    // The refused insert took no ownership, so the object would leak without this.
    delete object;
    RecordPrefixedStreamError(env, GetOwnErrorPrefix(env), "Duplicate object '%s'", text.text);
    return false;
  }
  return StreamBracketed(this, env, object, id);
}
