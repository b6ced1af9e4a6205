// A resource container as it comes: opened and checked, then every record
// that its tables name read, and read again as a sound container through
// its name index.
#include "Support/FuzzFiles.h"

#include "Base/Files/CResourceFile.h"
#include "Base/Files/CWdbIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Records larger than this are only sized, not read.
constexpr uint32_t kMaxRead = 1 << 20;
// The names the seed containers use.
const char* const kNames[] = {"CLICK", "DRUM_1", "RAIN", "A", "ZZZZZZZZ"};

void ReadRecords(const std::string& path)
{
  CResourceFile file(path.c_str());
  if (!file.IsOpen())
    return;
  const uint32_t next = file.GetNextResourceId();
  std::vector<uint8_t> buffer;
  for (uint32_t id = 0; id < std::min<uint32_t>(next, 512); ++id)
  {
    uint32_t size = 0;
    uint32_t position = 0;
    if (!file.GetRecordSize(id, size) || !file.GetRecordOffset(id, position) || size > kMaxRead)
      continue;
    buffer.resize(size + 1);
    file.ReadRecord(id, buffer.data(), size);
    file.ReadRecord(id, buffer.data(), size + 1);
    // A slice from the middle to the end, and one that runs past it.
    file.ReadRecordPart(id, size / 2, buffer.data(), size - size / 2);
    file.ReadRecordPart(id, size / 2, buffer.data(), size - size / 2 + 1);
    file.ReadRecordPart(id, UINT32_MAX, buffer.data(), 1);
  }
  file.HasRecord(next - 1);
}

void ReadNamed(const std::string& path)
{
  CWdbIndex index(path.c_str());
  if (!index.IsOpen())
    return;
  std::vector<uint8_t> buffer;
  for (const char* name : kNames)
  {
    const int64_t size = index.GetRecordSize(name);
    if (!index.HasName(name) || size < 0 || size > kMaxRead)
      continue;
    buffer.resize(static_cast<std::size_t>(size) + 1);
    index.ReadRecord(name, buffer.data());
  }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("fuzz.kydb", data, size);
  ReadRecords(path);
  ReadNamed(path);
  return 0;
}
