#pragma once

#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"

// One record of an object in its table, the way every object streams itself:
// false at once when the environment holds an error; otherwise the table is
// found or opened through a holder with the key, a record is entered, the
// fields go through fields(stream) in the class's fixed order, and the record
// is left also after a failed field. True only when every step succeeded.
template <class Fields>
bool StreamRecord(IKelmoraStreamEnv* env, const char* table, const CStreamKey* key, Fields&& fields)
{
  if (env == nullptr || env->HasError())
  {
    return false;
  }
  CScenarioStreamHolder holder(env, table, key);
  if (holder.Failed() || !holder->EnterRecord())
  {
    return false;
  }
  const bool streamed = fields(holder.Get());
  const bool left = holder->LeaveRecord();
  return streamed && left;
}
