/*
 * Answers the build's folders from compile-time macros and gives tests temporary folders of their
 * own.
 */
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

namespace zvtest
{
std::filesystem::path SourceDir()
{
  return ZV_SOURCE_DIR;
}
std::filesystem::path BinaryDir()
{
  return ZV_BINARY_DIR;
}
std::filesystem::path RootDir()
{
  return ZV_ROOT_DIR;
}
std::filesystem::path ToolPath(const std::string& tool)
{
  return std::filesystem::path(ZV_TOOLS_DIR) / tool;
}

TempDir::TempDir()
{
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "zvtest";
  // Names of parameterized tests contain slashes, which would nest folders.
  for (char& c : name)
    if (c == '/')
      c = '_';
  // The process id separates programs running side by side, the counter the folders within one.
  m_path = std::filesystem::temp_directory_path() /
           ("zv-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

TempDir::~TempDir()
{
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}
}
