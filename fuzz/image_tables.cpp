// The image tables as they come: the content's tables with one of them
// replaced by the input (its first byte picks which, by the tables' order
// of names), loaded whole; when they load, a few look-ups of each.
#include "Support/FuzzFiles.h"
#include "Support/FuzzGameData.h"

#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Enums/Enumerations.h"
#include "ImgLib/Tables/AmbientMusic.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/NobleActionImg.h"
#include "ImgLib/Tables/RuinImg.h"
#include "ImgLib/Tables/SiteImg.h"
#include "ImgLib/Tables/SpellImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "ImgLib/Tables/UnitImg.h"
#include "TestPaths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
struct STable
{
  std::string name;
  std::string bytes;
};
std::vector<STable> g_tables;
fs::path g_folder;

void WriteFile(const fs::path& path, const void* data, size_t size)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void LookUp(const ImgData& tables)
{
  const CKelmoraID leader("G000UU1101");
  CImgID name;
  std::string clip;
  tables.GetStacks().GetStoppedImage(name, leader, 4);
  tables.GetStacks().GetIdleSound(leader);
  tables.GetUnits().GetIndivClipName(leader, false, clip);
  tables.GetSpells().GetLayer(CKelmoraID("G000SS0001"));
  tables.GetNobleActions().GetImageName(name, LNobleActionCat::L_SPY);
  for (int i = 0; i < 8; ++i)
    tables.GetMusic().GetNextTrack();
  for (int i = 0; i < tables.GetRuins().GetCount(); ++i)
    tables.GetRuins().GetEntry(i);
  for (int i = 0; i < tables.GetSites().GetCount(); ++i)
    tables.GetSites().GetEntry(i);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  zvfuzz::LoadGameData();
  g_folder = fs::path(zvfuzz::ScratchDir()) / "imgdata";
  fs::create_directories(g_folder);
  for (const auto& entry : fs::directory_iterator(zvtest::RootDir() / "Imgdata"))
  {
    std::ifstream in(entry.path(), std::ios::binary);
    g_tables.push_back({entry.path().filename().string(),
                        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
  std::sort(g_tables.begin(), g_tables.end(),
            [](const STable& a, const STable& b) { return a.name < b.name; });
  for (const STable& table : g_tables)
    WriteFile(g_folder / table.name, table.bytes.data(), table.bytes.size());
  if (g_tables.empty())
  {
    std::fprintf(stderr, "fuzz: no image tables in the content\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size == 0)
    return 0;
  const STable& table = g_tables[data[0] % g_tables.size()];
  WriteFile(g_folder / table.name, data + 1, size - 1);
  {
    // A connection of this input's own: the tables close with it, so the
    // next input's files are read with their own headers.
    const SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
    if (ImgData::Load(g_folder.string().c_str(), environment.Get()).ok)
    {
      LookUp(*ImgData::Get());
      ImgData::Destroy();
    }
  }
  zvfuzz::ExpectNoDbEnvironment();
  WriteFile(g_folder / table.name, table.bytes.data(), table.bytes.size());
  return 0;
}
