#pragma once

#include <filesystem>
#include <string>

namespace zvtest
{
// The project's source tree.
std::filesystem::path SourceDir();
// The build tree; the content tools lie in its "tools" folder.
std::filesystem::path BinaryDir();
// The installation tree with EXE/ and the built data folders.
std::filesystem::path RootDir();
// A content tool of the build, such as "dbfbuild".
std::filesystem::path ToolPath(const std::string& tool);

// A fresh, empty folder for one test, removed when the object goes.
class TempDir
{
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
  std::filesystem::path m_path;
};
}
