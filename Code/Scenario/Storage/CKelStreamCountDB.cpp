/*
 * Holds scenario counters in a map between the program and their database table. When reading, the
 * constructor loads every row the table announces and StreamCount answers from the map. When
 * writing, StreamCount only collects, and nothing reaches the table until Store is called. A
 * failed load leaves the object unusable, and StreamCount then reports an error.
 */
#include "Scenario/Storage/CKelStreamCountDB.h"

#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"

#include <cstdio>

namespace
{
// The buffer of a counter type's name.
constexpr int kTypeNameSize = 32;

struct CountDbIdText
{
  explicit CountDbIdText(const CKelmoraID& id) { id.ToString(text); }
  char text[11];
};
}

CKelStreamCountDB::CKelStreamCountDB(CKelStreamEnvDB* env) : m_env(env), m_scenarioId(env->GetScenarioId())
{
  // Writing only needs the table to open at this point; reading must also load all its rows.
  m_usable =
      env->IsReading() ? Load() : env->FindOrOpen(CKelStreamEnvDB::kCountTable, CStreamKey()) != nullptr;
}

bool CKelStreamCountDB::Load()
{
  // Two streams look at the same table: one walks all the scenario's rows, the other is filtered
  // down to the row that tells how many there are.
  IKelmoraStream* rows = m_env->FindOrOpen(CKelStreamEnvDB::kCountTable, CStreamKey());
  CStreamKey headKey;
  headKey.AddText("TYPE", GetCountTypeName(StreamCountTypes::COUNTSTREAM));
  IKelmoraStream* head = m_env->FindOrOpen(CKelStreamEnvDB::kCountTable, headKey);
  if (rows == nullptr || head == nullptr || !head->EnterRecord())
  {
    return false;
  }
  CKelmoraID id;
  int count = 0;
  const bool read = head->StreamId("ID", &id) && head->StreamInt("COUNT", &count);
  // The record is left before the read result is tested, so it is closed even when a field failed.
  // Both results count, since a database stream's LeaveRecord answers true while an error is
  // pending.
  if (!head->LeaveRecord() || !read)
  {
    return false;
  }
  if (count < 0)
  {
    RecordStreamError(m_env, "Invalid counter count '%d'", count);
    return false;
  }
  // The total includes its own row, so that row is loaded into the map like the others, wherever
  // it stands in the table.
  for (int i = 0; i < count; ++i)
  {
    if (!LoadRow(rows))
    {
      return false;
    }
  }
  return true;
}

bool CKelStreamCountDB::LoadRow(IKelmoraStream* stream)
{
  if (!stream->EnterRecord())
  {
    return false;
  }
  CKelmoraID id;
  int value = 0;
  char typeName[kTypeNameSize] = {};
  const bool read = stream->StreamId("ID", &id) && stream->StreamInt("COUNT", &value) &&
                    stream->StreamString("TYPE", typeName);
  if (!stream->LeaveRecord() || !read)
  {
    return false;
  }
  const int* type = GetCountTypeNumber(typeName);
  if (type == nullptr)
  {
    RecordStreamError(stream, "Unknown counter type '%s', ID '%s'", typeName, CountDbIdText(id).text);
    return false;
  }
  // emplace does not overwrite, so a repeated pair of type and identifier is caught here instead
  // of replacing the first value.
  if (!m_counts.emplace(Key(*type, id.GetValue()), value).second)
  {
    RecordStreamError(stream, "Duplicate counter '%s', ID '%s'", typeName, CountDbIdText(id).text);
    return false;
  }
  return true;
}

bool CKelStreamCountDB::StreamCount(int* type, const CKelmoraID* id, int* value)
{
  if (type == nullptr || id == nullptr || value == nullptr || m_env->HasError())
  {
    return false;
  }
  if (!m_usable)
  {
    RecordStreamError(m_env, "Invalid counter stream");
    return false;
  }
  const Key key(*type, id->GetValue());
  if (m_env->IsWriting())
  {
    // Each pair becomes one row, so entering it twice is an error even if the value is the same.
    if (!m_counts.emplace(key, *value).second)
    {
      RecordStreamError(m_env, "Duplicate counter type %d, ID '%s'", *type, CountDbIdText(*id).text);
      return false;
    }
    return true;
  }
  auto found = m_counts.find(key);
  if (found == m_counts.end())
  {
    RecordStreamError(m_env, "Missing counter type %d, ID '%s'", *type, CountDbIdText(*id).text);
    return false;
  }
  *value = found->second;
  return true;
}

bool CKelStreamCountDB::Store()
{
  if (!m_usable || !m_env->IsWriting() || m_env->HasError())
  {
    return false;
  }
  // The subscript inserts the total's entry before the size is taken, so the total counts itself:
  // three counters give 4. The reference stays good because nothing is erased from the map.
  int& own = m_counts[Key(StreamCountTypes::COUNTSTREAM, m_scenarioId.GetValue())];
  own = 0;
  own = static_cast<int>(m_counts.size());
  IKelmoraStream* stream = m_env->FindOrOpen(CKelStreamEnvDB::kCountTable, CStreamKey());
  if (stream == nullptr)
  {
    return false;
  }
  // Rows go out in key order, by type number and then identifier value, so the total's row need
  // not be the first.
  for (const auto& entry : m_counts)
  {
    CKelmoraID id = CKelmoraID::FromValue(entry.first.second);
    int value = entry.second;
    char typeName[kTypeNameSize] = {};
    const char* name = GetCountTypeName(entry.first.first);
    if (name == nullptr)
    {
      RecordStreamError(stream, "Unknown counter type %d, ID '%s'", entry.first.first,
                        CountDbIdText(id).text);
      return false;
    }
    // The name is copied because the stream takes a writable buffer, for reading as well as
    // writing.
    std::snprintf(typeName, sizeof typeName, "%s", name);
    if (!stream->EnterRecord())
    {
      return false;
    }
    const bool written = stream->StreamId("ID", &id) && stream->StreamInt("COUNT", &value) &&
                         stream->StreamString("TYPE", typeName);
    if (!stream->LeaveRecord() || !written)
    {
      return false;
    }
  }
  return true;
}
