/*
 * Streams each counter straight to or from its own record in one shared stream, keeping nothing in
 * memory. Since the field name comes from the identifier alone, counters must be read in the order
 * they were written.
 */
#include "Scenario/Storage/CKelStreamCountFile.h"

#include "Base/CKelmoraID.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/IKelmoraStream.h"

CKelStreamCountFile::CKelStreamCountFile(CKelStreamEnvFile* env)
    : m_env(env), m_holder(env, CKelStreamEnvFile::kCountStreamName, nullptr)
{
}

bool CKelStreamCountFile::StreamCount(int* type, const CKelmoraID* id, int* value)
{
  if (type == nullptr || id == nullptr || value == nullptr || m_holder.Failed())
  {
    return false;
  }
  char name[CKelStreamEnvFile::kIdTextSize] = {};
  m_env->ToFileId(*id).ToString(name);
  if (!m_holder->EnterRecord())
  {
    return false;
  }
  const bool streamed = m_holder->StreamInt(name, value);
  // The record is left even if the integer failed, so that the next counter can enter its own.
  const bool left = m_holder->LeaveRecord();
  return streamed && left;
}
