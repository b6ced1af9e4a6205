// A save or export file as it comes: its scenario loaded under its own
// identifier and under another scenario's, with the sample game data loaded.
#include "Support/FuzzFiles.h"

#include "SampleGlobals.h"

#include "Base/CKelmoraID.h"
#include "Data/Texts/Language.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The identifier that the seed files carry (fuzz/Seeds).
static const char* const kFileScenario = "S001SC0000";
static const char* const kOtherScenario = "S002SC0000";

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  if (zvtest::LoadSampleGlobals(LANGUAGE_ENGLISH).code != 0)
  {
    std::fprintf(stderr, "fuzz: the sample game data did not load\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("fuzz.sg", data, size);
  const CKelmoraID fileId(kFileScenario);
  const CKelmoraID otherId(kOtherScenario);
  for (const CKelmoraID* target : {&fileId, &otherId})
  {
    CKelmoraScenarioMap map(*target);
    CKelStreamEnvFile env(path.c_str(), &fileId, target);
    map.Stream(&env);
  }
  return 0;
}
