// A palette-cycling definition file as it comes: read through a file, then
// its tracks ticked over a whole round of the longest one.
#include "Support/FuzzFiles.h"

#include "Base/Files/CStdFile.h"
#include "Engine/Palette/CPaletteTracks.h"
#include "Engine/Palette/PaletteCyclingFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("cycle.txt", data, size);
  CStdFile file;
  if (!file.Open(path.c_str(), true, false))
    return 0;
  int interval = 0;
  CPaletteTracks tracks;
  ReadPaletteCyclingFile(file, interval, tracks);
  uint8_t work[1024] = {};
  for (int tick = 0; tick < 300; ++tick)
    tracks.Tick(work);
  return 0;
}
