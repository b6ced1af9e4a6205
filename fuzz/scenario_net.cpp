// The network form of an object map as a refresh message brings it: read
// into a new object map, with the sample game data loaded.
#include "Support/FuzzGameData.h"

#include "Base/CKelmoraID.h"
#include "Base/Streams/CStreamBits.h"
#include "Data/Texts/Language.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  zvfuzz::LoadGameData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size > 0x7FFFFFFF)
  {
    return 0;
  }
  CStreamBits bits(data, static_cast<int>(size), false);
  CKelStreamEnvNet env(&bits);
  CKelmoraScenarioMap map(CKelmoraID("S001SC0000"));
  map.Stream(&env);
  return 0;
}
