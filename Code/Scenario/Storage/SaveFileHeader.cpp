/*
 * Packs and unpacks the fixed block of 18275 bytes that opens a save file, and settles the name a
 * save is written under. Both directions work on one zeroed memory buffer addressed by the offsets
 * of SaveFileHeader, so a single Write or Read moves the whole header. Reading tests the length,
 * magic, version and identifier text before it touches a caller's pointer. The overload that takes
 * a path only opens the file and hands over to the other one.
 */
#include "Scenario/Storage/SaveFileHeader.h"

#include "Base/Files/CStdFile.h"
#include "Base/Streams/LittleEndian.h"
#include "Base/Strings/TextHelpers.h"

#include <cstring>
#include <vector>

bool WriteSaveFileHeader(CStdFile& file, const CKelmoraID& scenarioId, const void* descriptionBlock,
                         bool networkGame)
{
  // The zero fill decides every byte not set below: the 8 bytes of the magic field after "KelFile"
  // and its terminator, the reserved bytes 32 to 41, and the whole block when none is given.
  std::vector<unsigned char> header(SaveFileHeader::kSize, 0);
  std::memcpy(header.data() + SaveFileHeader::kMagicOffset, kSaveFileMagic, sizeof(kSaveFileMagic));
  PutInt32LE(header.data() + SaveFileHeader::kVersionOffset, SaveFileHeader::kVersion);
  char idText[SaveFileHeader::kIdSize] = {};
  scenarioId.ToString(idText);
  std::memcpy(header.data() + SaveFileHeader::kIdOffset, idText, sizeof(idText));
  header[SaveFileHeader::kNetworkOffset] = networkGame ? 1 : 0;
  if (descriptionBlock != nullptr)
  {
    std::memcpy(header.data() + SaveFileHeader::kBlockOffset, descriptionBlock, SaveFileHeader::kBlockSize);
  }
  return file.Write(header.data(), header.size()) == header.size();
}

bool ReadSaveFileHeader(CStdFile& file, CKelmoraID* scenarioId, void* descriptionBlock, bool* networkGame)
{
  std::vector<unsigned char> header(SaveFileHeader::kSize, 0);
  if (file.Read(header.data(), header.size()) != header.size())
  {
    return false;
  }
  // The magic compares as a zero-terminated text inside its 16 bytes.
  if (std::memcmp(header.data() + SaveFileHeader::kMagicOffset, kSaveFileMagic, sizeof(kSaveFileMagic)) != 0)
  {
    return false;
  }
  if (GetInt32LE(header.data() + SaveFileHeader::kVersionOffset) != SaveFileHeader::kVersion)
  {
    return false;
  }
  // One byte longer than the field, so the text is terminated even when all 11 stored bytes are in
  // use.
  char idText[SaveFileHeader::kIdSize + 1] = {};
  std::memcpy(idText, header.data() + SaveFileHeader::kIdOffset, SaveFileHeader::kIdSize);
  if (!IsValidIdText(idText))
  {
    return false;
  }
  if (scenarioId != nullptr)
  {
    *scenarioId = CKelmoraID(idText);
  }
  if (descriptionBlock != nullptr)
  {
    std::memcpy(descriptionBlock, header.data() + SaveFileHeader::kBlockOffset, SaveFileHeader::kBlockSize);
  }
  if (networkGame != nullptr)
  {
    *networkGame = header[SaveFileHeader::kNetworkOffset] != 0;
  }
  return true;
}

bool ReadSaveFileHeader(const char* path, CKelmoraID* scenarioId, void* descriptionBlock, bool* networkGame)
{
  if (path == nullptr)
  {
    return false;
  }
  CStdFile file;
  return file.Open(path, true, false) && ReadSaveFileHeader(file, scenarioId, descriptionBlock, networkGame);
}

namespace
{
// The start of the extension (its dot) in the name's last path component,
// or the end of the name when it has none.
std::size_t ExtensionStart(const char* name)
{
  const std::size_t length = std::strlen(name);
  // Scans backwards and stops at a separator, so a dot in a folder name is not taken for an
  // extension: "a.b/c" gives 5, its full length.
  for (std::size_t i = length; i > 0; --i)
  {
    const char c = name[i - 1];
    if (c == '/' || c == '\\')
    {
      break;
    }
    if (c == '.')
    {
      return i - 1;
    }
  }
  return length;
}
}

// Examples: "game.SGE" stays as it is, "game.txt" and "game" become "game.sg", and a null name
// gives ".sg".
ky_string MakeSaveFileName(const char* requestedName)
{
  const char* name = requestedName != nullptr ? requestedName : "";
  const std::size_t dot = ExtensionStart(name);
  if (EqualNoCase(name + dot, ".sge"))
  {
    return ky_string(name);
  }
  ky_string result(name, static_cast<uint32_t>(dot));
  result += ".sg";
  return result;
}
