// A named-record file (".ff") as it comes: opened, its index loaded, and the
// records of a few names opened as files and read.
#include "Support/FuzzFiles.h"

#include "Engine/Images/CNamedRecordIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
// The names the seed files use, and some that they do not.
const char* const kNames[] = {"INTRO.SMK", "intro.smk", "A_LONG_NAME_OF_MORE", "X", ""};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("fuzz.ff", data, size);
  CNamedRecordIndex index(path.c_str());
  if (!index.IsOpen())
    return 0;
  for (const char* name : kNames)
  {
    uint32_t recordSize = 0;
    OsFile file = index.OpenRecord(name, &recordSize);
    if (file == kInvalidOsFile)
      continue;
    char buffer[64];
    OsReadFile(file, buffer, sizeof(buffer));
    OsCloseFile(file);
  }
  return 0;
}
