/*
 * Runs the worker's steps in one blocking loop: a positive code means more steps remain, zero a
 * finished load, a negative one an error.
 */
#include "Terramaker/App/LoadAllGlobalData.h"

#include "App/Startup/CGlobalDataWorker.h"
#include "App/Startup/StartupErrors.h"

namespace terramaker
{
bool LoadAllGlobalData(CGlobalDataWorker& worker, bool show)
{
  GlobalLoadResult result;
  do
  {
    result = worker.NextStep();
  } while (result.code > 0);
  if (result.code < 0)
    LogError(result.message.c_str(), show);
  return result.code == 0;
}
}
