// The scenario database as it comes: every table of it taken from the input,
// and the scenario S001SC0000 loaded from them through the database
// environment, with the sample game data loaded.
//
// Input: for each table of kScenarioDbTables in order, a little-endian 32-bit
// length and that many bytes of the table file. A table the input does not
// reach, or gives a length of 0, is the schema's empty table, so that an
// input of one class's tables is a few kilobytes (fuzz_seeds writes such
// pieces); a length past the input's end cuts the table short, down to a
// file of no bytes at all.
#include "Support/FuzzFiles.h"
#include "Support/FuzzGameData.h"
#include "Support/ScenarioDbTables.h"

#include "Base/CKelmoraID.h"
#include "Base/Streams/LittleEndian.h"
#include "Content/Scenarios/ScenarioDatabase.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "TestPaths.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr std::size_t kTableCount = std::size(zvfuzz::kScenarioDbTables);

// The schema's empty table of each, and what each table file holds now: a
// file is written only when an input changes it, most inputs leaving all but
// a few tables empty. Reading may write too (a save cut off while it was
// stored is completed or undone): every file we write is given a time an
// hour in the past, so that a file whose time differs was written since.
std::array<std::string, kTableCount> g_empty;
std::array<std::string, kTableCount> g_written;
std::filesystem::file_time_type g_stamp;
std::array<std::filesystem::file_time_type, kTableCount> g_stamped;

std::string Folder()
{
  return zvfuzz::ScratchDir() + "/Scenarios";
}

std::string ReadWhole(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void MakeEmptyTables()
{
  const std::string folder = zvfuzz::ScratchDir() + "/Empty";
  std::vector<std::string> schemas;
  for (const auto& entry :
       std::filesystem::directory_iterator(zvtest::SourceDir() / "Content" / "ScenTables"))
    schemas.push_back(entry.path().string());
  std::string error;
  if (!BuildScenarioDatabase(folder, schemas, true, error))
  {
    std::fprintf(stderr, "fuzz: cannot make the empty scenario tables: %s\n", error.c_str());
    std::abort();
  }
  for (std::size_t i = 0; i < kTableCount; ++i)
  {
    g_empty[i] = ReadWhole(folder + "/" + zvfuzz::kScenarioDbTables[i]);
    if (g_empty[i].empty())
    {
      std::fprintf(stderr, "fuzz: no schema for %s\n", zvfuzz::kScenarioDbTables[i]);
      std::abort();
    }
  }
  std::filesystem::remove_all(folder);
}

void PutTable(std::size_t table, std::string_view bytes)
{
  const std::string path = Folder() + "/" + zvfuzz::kScenarioDbTables[table];
  std::error_code error;
  if (g_written[table] == bytes && std::filesystem::last_write_time(path, error) == g_stamped[table])
    return;
  g_written[table].assign(bytes);
  zvfuzz::WriteScratchFile((std::string("Scenarios/") + zvfuzz::kScenarioDbTables[table]).c_str(),
                           reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  std::filesystem::last_write_time(path, g_stamp, error);
  // As the file system keeps it, which may be coarser.
  g_stamped[table] = std::filesystem::last_write_time(path, error);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  zvfuzz::LoadGameData();
  std::filesystem::create_directories(Folder());
  g_stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  MakeEmptyTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::size_t at = 0;
  for (std::size_t table = 0; table < kTableCount; ++table)
  {
    if (size - at < 4)
    {
      PutTable(table, g_empty[table]);
      continue;
    }
    const std::size_t length = static_cast<uint32_t>(GetInt32LE(data + at));
    at += 4;
    if (length == 0)
    {
      PutTable(table, g_empty[table]);
      continue;
    }
    const std::size_t taken = std::min(length, size - at);
    PutTable(table, std::string_view(reinterpret_cast<const char*>(data + at), taken));
    at += taken;
  }
  {
    // The environment's connection closes every table when it goes, so the
    // next input's files are read afresh.
    const CKelmoraID id("S001SC0000");
    CKelmoraScenarioMap map(id);
    CKelStreamEnvDB env(&id, CKelStreamEnvDB::kModeRead, Folder().c_str());
    map.Stream(&env);
    env.Commit();
  }
  zvfuzz::ExpectNoDbEnvironment();
  return 0;
}
