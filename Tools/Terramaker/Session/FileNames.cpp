/*
 * Derives file names from scenario names by swapping characters one for one, so only the cut
 * changes the length.
 */
#include "Terramaker/Session/FileNames.h"

#include <cstring>

namespace terramaker
{
namespace
{
constexpr std::size_t kMaxFileName = 263;
constexpr const char* kReplaced = "/?*\"<>|+':\\";
}

std::string SanitizeFileName(std::string_view name)
{
  std::string clean(name.substr(0, kMaxFileName));
  for (char& c : clean)
  {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F || std::strchr(kReplaced, c) != nullptr)
    {
      c = '_';
    }
  }
  return clean;
}

// Folder "exports" and name "A:B" give "exports/A_B.sg"; a slash is added only where the folder
// lacks one, and an empty folder stays without.
std::string ExportFilePath(const std::string& folder, std::string_view name)
{
  const std::string clean = SanitizeFileName(name);
  if (clean.empty())
  {
    return {};
  }
  std::string path = folder;
  if (!path.empty() && path.back() != '/' && path.back() != '\\')
  {
    path += '/';
  }
  return path + clean + ".sg";
}
}
