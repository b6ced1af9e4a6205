// The scenario database as it comes: every table of it taken from the input,
// and the scenario S001SC0000 loaded from them through the database
// environment, with the sample game data loaded.
//
// Input: for each table of kScenarioDbTables in order, a little-endian 32-bit length
// and that many bytes of the table file; a table cut short is left empty.
#include "Support/FuzzFiles.h"
#include "Support/FuzzGameData.h"
#include "Support/ScenarioDbTables.h"

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Streams/LittleEndian.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Texts/Language.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
std::string Folder()
{
  return zvfuzz::ScratchDir() + "/Scenarios";
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  zvfuzz::LoadGameData();
  std::filesystem::create_directories(Folder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::size_t at = 0;
  for (const char* table : zvfuzz::kScenarioDbTables)
  {
    std::size_t length = 0;
    if (size - at >= 4)
    {
      length = static_cast<uint32_t>(GetInt32LE(data + at));
      at += 4;
    }
    length = std::min(length, size - at);
    std::ofstream out(Folder() + "/" + table, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + at), static_cast<std::streamsize>(length));
    at += length;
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
