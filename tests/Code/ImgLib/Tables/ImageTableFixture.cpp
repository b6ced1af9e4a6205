/*
 * Turns CSV text into DBF tables on disk and hands their folder to a loader under test. Each
 * request gets a fresh numbered folder below the fixture's temporary directory, so tables of one
 * case can't leak into the next. A test either loads a single table alone, getting the error text
 * back, or takes a copy of the built tables with one exchanged.
 */
#include "Tables/ImageTableFixture.h"

#include "Base/Database/OpenDbEnvironment.h"
#include "Content/Tables/DbfTools.h"
#include "Data/Loading/KyDbException.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace imglibtest
{
ImageTableFixture::ImageTableFixture() : m_environment(OpenDbEnvironment("")) {}

std::filesystem::path ImageTableFixture::NewFolder()
{
  const std::filesystem::path folder = m_dir / std::to_string(++m_folders);
  std::filesystem::create_directories(folder);
  return folder;
}

void ImageTableFixture::WriteTable(const std::filesystem::path& folder, const std::string& file,
                                   const std::string& csv)
{
  const std::filesystem::path source = folder / "table.csv";
  // The unnamed stream closes at the end of this statement, so the builder below reads a complete
  // file.
  std::ofstream(source, std::ios::binary) << csv;
  std::string error;
  EXPECT_TRUE(BuildDbfFromCsv((folder / file).string(), {source.string()}, error)) << error;
  std::filesystem::remove(source);
}

std::string ImageTableFixture::Load(const std::string& file, const std::string& csv, const LoadFunction& load)
{
  const std::filesystem::path folder = NewFolder();
  WriteTable(folder, file, csv);
  try
  {
    // A KyDbException becomes the returned text; another exception type passes through and fails
    // the test.
    load(folder.string().c_str(), m_environment.Get());
  }
  catch (const KyDbException& e)
  {
    return e.what();
  }
  return "";
}

std::string ImageTableFixture::ContentTable(const std::string& name)
{
  // A file that can't be opened yields an empty string, not an error.
  std::ifstream in(zvtest::BinaryDir() / "Content" / "ImgData" / (name + ".csv"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path ImageTableFixture::ContentWith(const std::string& file, const std::string& csv)
{
  const std::filesystem::path folder = NewFolder();
  for (const auto& entry : std::filesystem::directory_iterator(zvtest::RootDir() / "Imgdata"))
  {
    // The case-blind file system of the game finds a table by any case; a
    // replaced table must not leave its twin behind.
    std::string name = entry.path().filename().string();
    std::string upper = name, wanted = file;
    for (char& c : upper)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : wanted)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // With "ISITE.DBF" wanted, a file "isite.dbf" is skipped too. An empty name skips nothing and
    // gives a plain copy.
    if (file.empty() || upper != wanted)
      std::filesystem::copy_file(entry.path(), folder / name);
  }
  if (!file.empty())
    WriteTable(folder, file, csv);
  return folder;
}
}
