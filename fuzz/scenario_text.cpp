// A scenario description as the content tool reads it: parsed, and when it
// parses, built through the object model with the sample game data loaded
// (nothing is written); a built one has its objectives walked to, as the
// content check does.
#include "Support/FuzzGameData.h"

#include "Content/Check/ObjectiveReach.h"
#include "Content/Scenarios/ScenarioBuilder.h"
#include "Content/Scenarios/ScenarioDescription.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  zvfuzz::LoadGameData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  ScenarioDescription description;
  std::string error;
  if (!ParseScenarioDescription(std::string(reinterpret_cast<const char*>(data), size), &description, &error))
  {
    if (error.empty())
    {
      std::fprintf(stderr, "a refused description has no reason\n");
      std::abort();
    }
    return 0;
  }
  const auto map = BuildScenario(description, &error);
  if (map == nullptr)
  {
    if (error.empty())
    {
      std::fprintf(stderr, "a refused scenario has no reason\n");
      std::abort();
    }
    return 0;
  }
  FindUnreachableObjectives(*map);
  return 0;
}
