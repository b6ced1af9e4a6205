#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace imglibtest
{
// Image tables written from CSV text by our table builder, each into a
// folder of its own.
class ImageTableFixture : public ::testing::Test
{
protected:
  using LoadFunction = std::function<void(const char*, IDBenvironment*)>;

  ImageTableFixture();

  // Writes the table into a new folder and runs the load there; the error
  // text of the KyDbException it throws, "" when it loads.
  std::string Load(const std::string& file, const std::string& csv, const LoadFunction& load);
  // A new folder holding the built image tables of the content, with the
  // one table replaced by the CSV text (none when file is empty).
  std::filesystem::path ContentWith(const std::string& file, const std::string& csv);
  // The CSV text of a table that the build generates (iunit, istack, ...).
  static std::string ContentTable(const std::string& name);

  SmartPtr<IDBenvironment> m_environment;
  zvtest::TempDir m_dir;

private:
  std::filesystem::path NewFolder();
  void WriteTable(const std::filesystem::path& folder, const std::string& file, const std::string& csv);

  int m_folders = 0;
};
}
