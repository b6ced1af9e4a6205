// A terrain tile database as it comes: checked against the sample game
// data's tile variations and, when it passes, every tile unpacked and
// looked up by name.
#include "Support/FuzzFiles.h"

#include "Data/Texts/Language.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "SampleGlobals.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  if (zvtest::LoadSampleGlobals(LANGUAGE_ENGLISH).code != 0)
  {
    std::fprintf(stderr, "fuzz: the sample game data did not load\n");
    std::abort();
  }
  ImgLibPools::Create();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("fuzz.dbi", data, size);
  const ImgLoadResult result = TileDBI::Load(path.c_str());
  if (result.ok)
  {
    const SmartPtr<TileDBI> tiles = TileDBI::Get();
    tiles->Find("HUP0500");
    tiles->Find("HUP05000");
    tiles->Find("");
    TileDBI::Release();
  }
  return 0;
}
