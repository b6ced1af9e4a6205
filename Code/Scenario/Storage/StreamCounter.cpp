/*
 * Passes one counter value through the environment's counter stream, in whichever direction that
 * stream works, and refuses to start once an error is recorded.
 */
#include "Scenario/Storage/StreamCounter.h"

#include "Base/CKelmoraID.h"
#include "Scenario/Storage/IKelmoraStreamCount.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamErrors.h"

bool StreamCounter(IKelmoraStreamEnv* env, int type, const CKelmoraID& id, int* value)
{
  if (env == nullptr || env->HasError() || value == nullptr)
  {
    return false;
  }
  IKelmoraStreamCount* counter = env->GetCountStream();
  if (counter == nullptr || !counter->StreamCount(&type, &id, value))
  {
    const char* name = GetCountTypeName(type);
    // Keeps a more precise reason if the counter stream already recorded one.
    EnsureStreamError(env, "Error streaming the counter '%s'", name != nullptr ? name : "");
    return false;
  }
  return true;
}
