/*
 * Turns a requested save name into the file name to write: AfterFolder strips the folder,
 * MakeSaveFileName settles the extension, and the result is then checked. The output is filled
 * before those checks, so it holds values even when they fail.
 */
#include "Server/Logic/SaveGameName.h"

#include "Scenario/Storage/SaveFileHeader.h"

#include <cstring>

namespace
{
const char* AfterFolder(const char* name)
{
  const char* start = name;
  for (const char* c = name; *c != '\0'; ++c)
  {
    if (*c == '/' || *c == '\\' || *c == ':')
    {
      start = c + 1;
    }
  }
  return start;
}

bool HasControlCharacter(const char* text)
{
  // Read as unsigned so that bytes from 0x80 up do not turn negative and count as control
  // characters.
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c)
  {
    if (*c < 0x20 || *c == 0x7F)
    {
      return true;
    }
  }
  return false;
}
}

bool MakeSaveGameName(const char* requested, const char* folder, int maxPath, SaveGameName* out)
{
  if (out == nullptr)
  {
    return false;
  }
  const char* name = AfterFolder(requested != nullptr ? requested : "");
  out->fileName = MakeSaveFileName(name);
  const char* dot = std::strrchr(out->fileName.c_str(), '.');
  out->bareName = ky_string(out->fileName.c_str(), static_cast<uint32_t>(dot - out->fileName.c_str()));
  out->answered = std::strcmp(dot, ".sg") == 0;
  // One more for the separator: a 5-character folder and "a.sg" make 10.
  const std::size_t folderLength = folder != nullptr ? std::strlen(folder) + 1 : 0;
  return out->bareName.Length() > 0 && !HasControlCharacter(name) &&
         folderLength + out->fileName.Length() <= static_cast<std::size_t>(maxPath);
}
