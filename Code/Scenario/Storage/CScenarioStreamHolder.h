#pragma once

#include "Scenario/Storage/CStreamKey.h"

class IKelmoraStream;
class IKelmoraStreamEnv;

// The scope of one stream in an object's Stream: finds the stream of that
// name and key, opening it when none is open, and closes it at the end of
// the scope only when it opened it. Nested objects that share a table thus
// reuse the open stream and the outermost holder closes it.
class CScenarioStreamHolder
{
public:
  // name must outlive the holder (the table names are constants); a null key
  // is the empty key.
  CScenarioStreamHolder(IKelmoraStreamEnv* env, const char* name, const CStreamKey* key);
  CScenarioStreamHolder(const CScenarioStreamHolder&) = delete;
  CScenarioStreamHolder& operator=(const CScenarioStreamHolder&) = delete;
  ~CScenarioStreamHolder();

  // True when there is no stream or the stream reports an error.
  bool Failed() const;
  IKelmoraStream* Get() const { return m_stream; }
  IKelmoraStream* operator->() const { return m_stream; }

private:
  IKelmoraStream* m_stream = nullptr;
  bool m_opened = false;
  IKelmoraStreamEnv* m_env;
  const char* m_name;
  CStreamKey m_key;
};
