/*
 * Answers version questions about the running program from constants compiled into it. Load starts
 * with a fresh block, checks that the asked name is the program's own, then fills in the numbers
 * and strings that GetFixedInfo and GetString hand out by reference. The numbers come from kMajor
 * to kPatch and the text from ZV_FILE_VERSION, so a new version must change both.
 */
#include "Base/Files/CVersionInfo.h"

#include "Base/Strings/TextHelpers.h"
#include "Platform/Os/ProgramPath.h"
#include "Platform/Paths/PathResolver.h"

#include <cstring>
#include <string>

namespace
{
// The version of this build: one place for the whole program.
constexpr unsigned kMajor = 0;
constexpr unsigned kMinor = 1;
constexpr unsigned kPatch = 0;
// The version text is kept in the program's file behind a mark, so that a
// program beside the game (the settings program) finds it without running it.
#define ZV_FILE_VERSION "0.1.0"
#define ZV_FILE_VERSION_MARK "@(#)FileVersion:"
[[gnu::used]] const char kVersionMark[] = ZV_FILE_VERSION_MARK ZV_FILE_VERSION;
// sizeof counts the mark's closing zero: 17 - 1 skips its 16 characters and leaves the pointer on
// the first digit of the version.
const char* const kVersionText = kVersionMark + sizeof ZV_FILE_VERSION_MARK - 1;

constexpr std::size_t kModulePathField = 261;

// The file name of a path, and the same without a final ".exe".
bool NamesProgram(const char* moduleName, const char* programPath)
{
  const char* slash = std::strrchr(programPath, '/');
  const std::string file = slash ? slash + 1 : programPath;
  // Folder and ending are cut from the asked name alone: "C:\Games\Zorvath.EXE" becomes "Zorvath"
  // and matches a program file named "zorvath".
  std::string asked = moduleName;
  const std::size_t dirEnd = asked.find_last_of("/\\");
  if (dirEnd != std::string::npos)
    asked = asked.substr(dirEnd + 1);
  if (asked.size() > 4 && EqualNoCase(std::string_view(asked).substr(asked.size() - 4), ".exe"))
    asked.resize(asked.size() - 4);
  return EqualNoCase(asked, file);
}
}

struct CVersionInfo::Block
{
  VersionFixedInfo fixed;
  ky_string strings[FieldCount];
};

CVersionInfo::CVersionInfo() : m_block(new Block) {}

CVersionInfo::~CVersionInfo() = default;

bool CVersionInfo::Load(const char* moduleName)
{
  // Replaced before any check, so a failed Load leaves zeros and empty strings instead of an
  // earlier result; references from the getters must not be kept across it.
  m_block.Reset(new Block);
  if (!moduleName || !*moduleName)
    return false;
  char programPath[4096];
  char modulePath[kModulePathField];
  if (!GetProgramPath(programPath, sizeof programPath) || !NamesProgram(moduleName, programPath) ||
      !CopyPathBounded(modulePath, sizeof modulePath, programPath))
    return false;

  VersionFixedInfo& fixed = m_block->fixed;
  fixed.signature = 0xFEEF04BD;
  fixed.structVersion = 0x00010000;
  // Version 0.1.0 gives 1 in the MS fields and 0 in the LS fields.
  fixed.fileVersionMS = fixed.productVersionMS = (kMajor << 16) | kMinor;
  fixed.fileVersionLS = fixed.productVersionLS = kPatch << 16;
  fixed.fileFlagsMask = 0x3F;
  fixed.fileType = 1; // an application

  const char* slash = std::strrchr(modulePath, '/');
  const char* fileName = slash ? slash + 1 : modulePath;
  m_block->strings[CompanyName] = "The Zorvath developers";
  m_block->strings[FileDescription] = "Zorvath";
  m_block->strings[FileVersion] = kVersionText;
  m_block->strings[InternalName] = fileName;
  m_block->strings[LegalCopyright] = "GPL-3.0-or-later";
  m_block->strings[OriginalFilename] = fileName;
  m_block->strings[ProductName] = "Zorvath";
  m_block->strings[ProductVersion] = kVersionText;
  return true;
}

const VersionFixedInfo& CVersionInfo::GetFixedInfo() const
{
  return m_block->fixed;
}

const ky_string& CVersionInfo::GetString(Field field) const
{
  // An out-of-range field gets this shared string, so the reference returned stays valid.
  static const ky_string empty;
  return field >= 0 && field < FieldCount ? m_block->strings[field] : empty;
}
