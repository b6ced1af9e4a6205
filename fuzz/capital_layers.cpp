// The capitals' layer file as it comes: every race's section read into
// capital data of its own, the layers checked and grouped, then the groups'
// buildings held against the sample game data.
#include "Support/FuzzFiles.h"

#include "App/Startup/LoadCapitalLayers.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"
#include "ImgLib/City/CapitalLayerData.h"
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
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("capital.dat", data, size);
  CapitalLayerData layers;
  ReadCapitalLayers(path, layers, CGlobalData::Get()->GetBuildings());
  return 0;
}
