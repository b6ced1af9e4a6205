// A settings file as it comes: every section and key listed, every key read
// as text, the first keys of each section also cut short and as a number,
// then a key changed and one removed, which rewrites the file.
#include "Support/FuzzFiles.h"

#include "Platform/Os/PrivateProfile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Every read goes through the whole file again, so reading every key of a
// large file three ways makes an input cost its square; the cut values and
// the numbers of a few keys a section reach all their reading does.
constexpr std::size_t kKeysReadEveryWay = 4;

// Splits a list of zero-ended names (ending in a second zero).
std::vector<std::string> Names(const char* list)
{
  std::vector<std::string> names;
  for (const char* name = list; *name != '\0'; name += names.back().size() + 1)
  {
    names.emplace_back(name);
  }
  return names;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("fuzz.ini", data, size);
  const char* file = path.c_str();
  static char sections[8192];
  static char keys[8192];
  static char value[512];
  GetPrivateProfileString(nullptr, nullptr, "", sections, sizeof sections, file);
  const std::vector<std::string> sectionNames = Names(sections);
  for (const std::string& section : sectionNames)
  {
    GetPrivateProfileString(section.c_str(), nullptr, "", keys, sizeof keys, file);
    std::size_t read = 0;
    for (const std::string& key : Names(keys))
    {
      GetPrivateProfileString(section.c_str(), key.c_str(), "none", value, sizeof value, file);
      if (++read > kKeysReadEveryWay)
        continue;
      GetPrivateProfileString(section.c_str(), key.c_str(), "none", value, 3, file);
      GetPrivateProfileInt(section.c_str(), key.c_str(), -1, file);
    }
  }
  if (!sectionNames.empty())
  {
    WritePrivateProfileString(sectionNames.front().c_str(), "Fuzz", "new value", file);
    WritePrivateProfileString(sectionNames.back().c_str(), nullptr, nullptr, file);
  }
  GetPrivateProfileString("Fuzz", "Fuzz", "", value, sizeof value, file);
  return 0;
}
