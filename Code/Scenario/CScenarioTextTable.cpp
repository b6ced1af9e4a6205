/*
 * Gathers the texts of a scenario in memory, so that callers can file or fetch them one at a time
 * while the table itself is streamed in one go. When reading, the constructor loads the rows and
 * StreamText looks them up; when writing, StreamText only collects rows, and Store has to run
 * afterwards to put them in the stream. m_index maps owner and field to a position in m_rows, so
 * rows may be appended but not reordered or erased on their own.
 */
#include "Scenario/CScenarioTextTable.h"

#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamCount.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamFieldHelpers.h"

#include <cstdio>

namespace
{
// Holds a printed identifier for an error message. A temporary of it lives until the end of the
// full expression, so its text stays valid during the call that reports the error.
struct IdText
{
  explicit IdText(const CKelmoraID& id) { id.ToString(text); }
  char text[11];
};
}

CScenarioTextTable::CScenarioTextTable(CKelStreamEnvDB* env) : m_env(env)
{
  // When writing, this only checks that the table can be opened. A false result is kept and makes
  // later StreamText and Store calls fail.
  m_usable =
      env->IsReading() ? Load() : env->FindOrOpen(CKelStreamEnvDB::kTextTable, CStreamKey()) != nullptr;
}

bool CScenarioTextTable::Load()
{
  IKelmoraStream* stream = m_env->FindOrOpen(CKelStreamEnvDB::kTextTable, CStreamKey());
  IKelmoraStreamCount* counter = m_env->GetCountStream();
  int type = StreamCountTypes::TEXT;
  int count = 0;
  if (stream == nullptr || counter == nullptr ||
      !counter->StreamCount(&type, &m_env->GetScenarioId(), &count))
  {
    return false;
  }
  if (count < 0)
  {
    RecordStreamError(m_env, "StreamTextDB: Invalid text count '%d'", count);
    return false;
  }
  for (int i = 0; i < count; ++i)
  {
    Row row;
    if (!StreamRow(stream, &row))
    {
      return false;
    }
    // The first row of an owner and field is the one found.
    if (m_index.emplace(Key(row.owner.GetValue(), row.field), m_rows.size()).second)
    {
      // The index entry took the size before this push, which is the position the row gets here. A
      // repeated key changes neither container.
      m_rows.push_back(std::move(row));
    }
  }
  return true;
}

bool CScenarioTextTable::StreamRow(IKelmoraStream* stream, Row* row)
{
  if (!stream->EnterRecord())
  {
    return false;
  }
  // One buffer serves both directions: it carries the row's field name to the stream when writing,
  // and the name read is copied back from it below. A name too long for it is cut and still
  // terminated.
  char field[IKelmoraStream::kStringSize] = {};
  std::snprintf(field, sizeof field, "%s", row->field.c_str());
  const bool streamed = stream->StreamId("ID_OBJECT", &row->owner) &&
                        stream->StreamString("ID_STRING", field) &&
                        StreamBoundedString(stream, "ENGLISH", &row->english) &&
                        StreamBoundedString(stream, "GERMAN", &row->german) &&
                        StreamBoundedString(stream, "FRENCH", &row->french);
  // Runs even when a field failed, so that a record once entered is also left.
  const bool left = stream->LeaveRecord();
  row->field = field;
  return streamed && left;
}

bool CScenarioTextTable::StreamText(IKelmoraStream* /*stream*/, const CKelmoraID& owner, const char* field,
                                    CScenarioText* text)
{
  if (!m_usable)
  {
    EnsureStreamError(m_env, "StreamTextDB: Invalid text table");
    return false;
  }
  const Key key(owner.GetValue(), field != nullptr ? field : "");
  auto found = m_index.find(key);
  if (m_env->IsWriting())
  {
    // A second row under the same key would be lost on loading, where the first one wins, so it is
    // refused while the scenario is being written.
    if (found != m_index.end())
    {
      RecordStreamError(m_env, "StreamTextDB: Duplicate string. Field '%s', ID '%s'", key.second.c_str(),
                        IdText(owner).text);
      return false;
    }
    Row row{owner, key.second, {}, {}, {}};
    text->GetAll(&row.english, &row.german, &row.french);
    m_index.emplace(key, m_rows.size());
    m_rows.push_back(std::move(row));
    return true;
  }
  if (found == m_index.end())
  {
    RecordStreamError(m_env, "StreamTextDB: Missing string. Field '%s', ID '%s'", key.second.c_str(),
                      IdText(owner).text);
    return false;
  }
  const Row& row = m_rows[found->second];
  text->SetAll(row.english.c_str(), row.german.c_str(), row.french.c_str());
  return true;
}

bool CScenarioTextTable::Store()
{
  if (!m_usable || !m_env->IsWriting() || m_env->HasError())
  {
    return false;
  }
  IKelmoraStream* stream = m_env->FindOrOpen(CKelStreamEnvDB::kTextTable, CStreamKey());
  IKelmoraStreamCount* counter = m_env->GetCountStream();
  int type = StreamCountTypes::TEXT;
  int count = static_cast<int>(m_rows.size());
  // The count goes out before the rows because Load needs it to know how many records to read.
  if (stream == nullptr || counter == nullptr ||
      !counter->StreamCount(&type, &m_env->GetScenarioId(), &count))
  {
    return false;
  }
  for (Row& row : m_rows)
  {
    if (!StreamRow(stream, &row))
    {
      return false;
    }
  }
  return true;
}
