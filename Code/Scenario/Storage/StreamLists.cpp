#include "Scenario/Storage/StreamLists.h"

#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamCounter.h"
#include "Scenario/Storage/StreamErrors.h"

#include <algorithm>

namespace
{
bool StreamIdRecord(IKelmoraStream* stream, const char* field, CKelmoraID* id)
{
  if (!stream->EnterRecord())
  {
    return false;
  }
  const bool streamed = stream->StreamId(field, id);
  const bool left = stream->LeaveRecord();
  return streamed && left;
}
}

bool StreamElementCount(IKelmoraStreamEnv* env, int type, const CKelmoraID& id, int* count)
{
  if (!StreamCounter(env, type, id, count))
  {
    return false;
  }
  if (*count < 0)
  {
    char text[11];
    const char* name = GetCountTypeName(type);
    RecordStreamError(env, "Invalid count '%d', counter '%s' of '%s'", *count, name != nullptr ? name : "",
                      id.ToString(text));
    return false;
  }
  return true;
}

bool StreamIdRecords(IKelmoraStreamEnv* env, const char* table, const CStreamKey* key, const char* field,
                     std::vector<CKelmoraID>* ids, int count)
{
  if (env == nullptr || env->HasError() || ids == nullptr)
  {
    return false;
  }
  CScenarioStreamHolder holder(env, table, key);
  if (holder.Failed())
  {
    return false;
  }
  if (env->IsWriting())
  {
    for (CKelmoraID& id : *ids)
    {
      if (!StreamIdRecord(holder.Get(), field, &id))
      {
        return false;
      }
    }
    return true;
  }
  for (int i = 0; i < count; ++i)
  {
    CKelmoraID id;
    if (!StreamIdRecord(holder.Get(), field, &id))
    {
      return false;
    }
    ids->push_back(id);
  }
  return true;
}

bool StreamSortedIds(IKelmoraStream* stream, const char* countField, const char* table, const CStreamKey* key,
                     const char* field, std::vector<CKelmoraID>* ids, bool* duplicate)
{
  if (stream == nullptr || ids == nullptr || duplicate == nullptr)
  {
    return false;
  }
  *duplicate = false;
  int count = static_cast<int>(ids->size());
  if (!stream->StreamInt(countField, &count))
  {
    return false;
  }
  if (count < 0)
  {
    RecordStreamError(stream, "Invalid count '%d', field '%s'", count, countField);
    return false;
  }
  if (!StreamIdRecords(stream->GetEnv(), table, key, field, ids, count))
  {
    return false;
  }
  std::sort(ids->begin(), ids->end());
  *duplicate = std::adjacent_find(ids->begin(), ids->end()) != ids->end();
  return true;
}

bool StreamIdList(IKelmoraStreamEnv* env, const char* table, int countType, const CKelmoraID& listId,
                  const char* field, std::vector<CKelmoraID>* ids)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  if (env->IsReading())
  {
    ids->clear();
  }
  int count = static_cast<int>(ids->size());
  return StreamElementCount(env, countType, listId, &count) &&
         StreamIdRecords(env, table, nullptr, field, ids, count);
}

bool RefuseDuplicateId(IKelmoraStreamEnv* env, const char* list, const char* kind, const CKelmoraID& id)
{
  char text[11];
  RecordStreamError(env, "%s: Duplicate %s '%s'", list, kind, id.ToString(text));
  return false;
}

bool StreamRecordCount(IKelmoraStream* stream, const char* name, int size, int* count)
{
  if (stream->IsWriting())
  {
    *count = size;
  }
  if (!stream->StreamInt(name, count))
  {
    return false;
  }
  if (*count < 0)
  {
    RecordStreamError(stream, "Invalid count '%d', field '%s'", *count, name);
    return false;
  }
  return true;
}
