/*
 * Looks for an open stream first and opens one only when none is found, remembering which case
 * applied so that the destructor leaves a borrowed stream open.
 */
#include "Scenario/Storage/CScenarioStreamHolder.h"

#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"

CScenarioStreamHolder::CScenarioStreamHolder(IKelmoraStreamEnv* env, const char* name, const CStreamKey* key)
    : m_env(env), m_name(name)
{
  if (key != nullptr)
  {
    m_key = *key;
  }
  if (m_env == nullptr || m_name == nullptr)
  {
    return;
  }
  m_stream = m_env->FindStream(m_name, &m_key);
  if (m_stream == nullptr)
  {
    m_opened = m_env->OpenStream(m_name, &m_key);
    // OpenStream returns only success, so the stream is looked up again; Failed reports a null
    // result.
    m_stream = m_env->FindStream(m_name, &m_key);
  }
}

CScenarioStreamHolder::~CScenarioStreamHolder()
{
  if (m_opened && m_stream != nullptr)
  {
    m_env->CloseStream(m_stream, m_name, &m_key);
  }
}

bool CScenarioStreamHolder::Failed() const
{
  return m_stream == nullptr || m_stream->GetError() != nullptr;
}
