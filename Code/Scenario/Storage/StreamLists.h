#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"

#include <vector>

class CStreamKey;
class IKelmoraStream;
class IKelmoraStreamEnv;

// The number of elements of one (counter type, identifier) pair through the
// environment's counter stream: writes *count or reads it. A missing counter
// or a negative one read fails with a reason.
bool StreamElementCount(IKelmoraStreamEnv* env, int type, const CKelmoraID& id, int* count);

// The identifiers of a list as one record each with the single identifier
// field `field`, in the table `table` under `key`: writing streams every
// identifier of *ids in order; reading appends `count` identifiers read to
// *ids. False at the first failing record.
bool StreamIdRecords(IKelmoraStreamEnv* env, const char* table, const CStreamKey* key, const char* field,
                     std::vector<CKelmoraID>* ids, int count);

// A list object's identifiers: the count under (counter type, list
// identifier) and one record per identifier with the field `field` in
// `table`. Writing streams *ids; reading replaces them.
bool StreamIdList(IKelmoraStreamEnv* env, const char* table, int countType, const CKelmoraID& listId,
                  const char* field, std::vector<CKelmoraID>* ids);

// Records "<list>: Duplicate <kind> '<id>'" and answers false.
bool RefuseDuplicateId(IKelmoraStreamEnv* env, const char* list, const char* kind, const CKelmoraID& id);

// A list object whose identifiers are unique: `held` is written; reading
// calls reset() and then insert(id) for each identifier read, which answers
// false for one already held, and refuses that one as a duplicate <kind>.
template <class Ids, class Reset, class Insert>
bool StreamUniqueIds(IKelmoraStreamEnv* env, const char* table, int countType, const CKelmoraID& listId,
                     const char* field, const Ids& held, Reset reset, Insert insert, const char* list,
                     const char* kind)
{
  std::vector<CKelmoraID> ids(held.begin(), held.end());
  if (!StreamIdList(env, table, countType, listId, field, &ids))
  {
    return false;
  }
  if (env->IsReading())
  {
    reset();
    for (const CKelmoraID& id : ids)
    {
      if (!insert(id))
      {
        return RefuseDuplicateId(env, list, kind, id);
      }
    }
  }
  return true;
}

// The `count` records of entries in the table `holder` opened: writing
// streams *entries in order, reading appends each entry read. Each record is
// entered, streamed by fields(stream, entry) and left; check(entry) refusing
// one ends with false.
template <class Entry, class Fields, class Check>
bool StreamEntryRecords(IKelmoraStreamEnv* env, CScenarioStreamHolder& holder, std::vector<Entry>* entries,
                        int count, Fields fields, Check check)
{
  for (int i = 0; i < count; ++i)
  {
    Entry read{};
    Entry* entry = env->IsWriting() ? &(*entries)[static_cast<std::size_t>(i)] : &read;
    if (!holder->EnterRecord())
    {
      return false;
    }
    const bool streamed = fields(holder.Get(), entry);
    if (!holder->LeaveRecord() || !streamed || !check(*entry))
    {
      return false;
    }
    if (env->IsReading())
    {
      entries->push_back(read);
    }
  }
  return true;
}

// A list of entries of several fields: the count under (counter type, list
// identifier), then one record per entry in `table`, whose fields
// fields(stream, entry) streams. Writing streams *entries in order; reading
// empties them and appends each entry read that accept(entry) takes (a
// refused one ends the read with false).
template <class Entry, class Fields, class Accept>
bool StreamEntryList(IKelmoraStreamEnv* env, const char* table, int countType, const CKelmoraID& listId,
                     std::vector<Entry>* entries, Fields fields, Accept accept)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  if (env->IsReading())
  {
    entries->clear();
  }
  int count = static_cast<int>(entries->size());
  if (!StreamElementCount(env, countType, listId, &count))
  {
    return false;
  }
  CScenarioStreamHolder holder(env, table, nullptr);
  if (holder.Failed())
  {
    return false;
  }
  return StreamEntryRecords(env, holder, entries, count, fields,
                            [&](const Entry& entry) { return !env->IsReading() || accept(entry); });
}

// A counted list of identifiers kept sorted: the number of identifiers as the
// integer field `countField` of the record open in `stream` (a negative one
// read fails with a reason), then one record per identifier with the field
// `field` in `table` under `key` (reading appends). Afterwards the list is
// sorted by identifier value; *duplicate tells whether two are equal.
bool StreamSortedIds(IKelmoraStream* stream, const char* countField, const char* table, const CStreamKey* key,
                     const char* field, std::vector<CKelmoraID>* ids, bool* duplicate);

// A new identifier for a list of objects: the list's category and category
// index, the kind's identifier type and the largest type index among the
// listed identifiers plus one (1 for an empty list); the invalid identifier
// past 0xFFFF.
template <class Ids> CKelmoraID MakeNewListedId(const CKelmoraID& listId, int idType, const Ids& ids)
{
  int largest = 0;
  for (const CKelmoraID& id : ids)
  {
    if (id.IsValid() && id.GetTypeIndex() > largest)
    {
      largest = id.GetTypeIndex();
    }
  }
  return CKelmoraID::FromParts(listId.GetCategory(), listId.GetCategoryIndex(), idType, largest + 1);
}

// The records of an object's own table under `key`, counted in a field of
// the object's record: writing streams every entry of *entries in order;
// reading empties them and appends `count` entries, each streamed by
// fields(stream, entry) and kept only when accept(entry) takes it (a refused
// one ends the read with false). Every record is entered and left.
template <class Entry, class Fields, class Accept>
bool StreamKeyedEntries(IKelmoraStreamEnv* env, const char* table, const CStreamKey& key,
                        std::vector<Entry>* entries, int count, Fields fields, Accept accept)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  CScenarioStreamHolder holder(env, table, &key);
  if (holder.Failed())
  {
    return false;
  }
  if (env->IsReading())
  {
    entries->clear();
  }
  else
  {
    count = static_cast<int>(entries->size());
  }
  return StreamEntryRecords(env, holder, entries, count, fields, accept);
}

// The number of records that follow as the integer field `name` of the
// record open in `stream`: writes `size`, or reads *count; a negative count
// read fails with a reason.
bool StreamRecordCount(IKelmoraStream* stream, const char* name, int size, int* count);
