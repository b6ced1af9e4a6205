/*
 * Lets the fields of one named stream through only between EnterRecord and LeaveRecord. Direction,
 * errors and the actual transfer belong to the environment; the only state kept here is whether a
 * record is open. Because the error text is shared, a failure in one stream also stops the other
 * streams of the same environment.
 */
#include "Scenario/Storage/CKelStreamFile.h"

#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/StreamErrors.h"

IKelmoraStreamEnv* CKelStreamFile::GetEnv() const
{
  return m_env;
}

bool CKelStreamFile::IsWriting() const
{
  return m_env->IsWriting();
}

bool CKelStreamFile::IsReading() const
{
  return m_env->IsReading();
}

const char* CKelStreamFile::GetError() const
{
  return m_env->GetError();
}

void CKelStreamFile::SetError(const char* text)
{
  m_env->SetError(text);
}

// Records do not nest: entering a second one before LeaveRecord records an error, which then
// blocks the whole environment.
bool CKelStreamFile::EnterRecord()
{
  if (m_env->HasError())
  {
    return false;
  }
  if (m_inRecord)
  {
    RecordPrefixedStreamError(m_env, CKelStreamEnvFile::kErrorPrefix, "Record already open");
    return false;
  }
  m_inRecord = true;
  return true;
}

// Does not look at the error state, so a caller can still close its record after a field has
// failed. Without an open record it fails but records no text.
bool CKelStreamFile::LeaveRecord()
{
  if (!m_inRecord)
  {
    return false;
  }
  m_inRecord = false;
  return true;
}

// The error check comes first so that a failed environment keeps its original text instead of
// gaining another message for every later field.
bool CKelStreamFile::InRecord(const char* name)
{
  if (m_env->HasError())
  {
    return false;
  }
  if (!m_inRecord)
  {
    RecordPrefixedStreamError(m_env, CKelStreamEnvFile::kErrorPrefix, "No record open, field '%s'",
                              name != nullptr ? name : "");
    return false;
  }
  return true;
}

// InRecord runs first and short-circuits, so a field outside a record never reaches the
// environment's transfer code. The field methods below work the same way.
bool CKelStreamFile::StreamString(const char* name, char* buffer, int capacity)
{
  return InRecord(name) && m_env->StreamString(name, buffer, capacity);
}

bool CKelStreamFile::StreamInt(const char* name, int* value)
{
  return InRecord(name) && m_env->StreamInt(name, value);
}

bool CKelStreamFile::StreamByte(const char* name, uint8_t* value)
{
  return InRecord(name) && m_env->StreamByte(name, value);
}

bool CKelStreamFile::StreamBool(const char* name, bool* value)
{
  return InRecord(name) && m_env->StreamBool(name, value);
}

bool CKelStreamFile::StreamBinary(const char* name, void* data, int* length, int capacity)
{
  return InRecord(name) && m_env->StreamBinary(name, data, length, capacity);
}

bool CKelStreamFile::StreamId(const char* name, CKelmoraID* id)
{
  return InRecord(name) && m_env->StreamId(name, id);
}

bool CKelStreamFile::StreamCurrency(const char* name, CCurrency* value)
{
  return InRecord(name) && m_env->StreamCurrency(name, value);
}

bool CKelStreamFile::StreamText(const char* name, CScenarioText* text)
{
  return InRecord(name) && m_env->StreamText(name, text);
}

bool CKelStreamFile::StreamOptionalId(const char* name, CKelmoraID** id)
{
  return InRecord(name) && m_env->StreamOptionalId(name, id);
}
