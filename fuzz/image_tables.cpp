// The image tables as they come: the content's tables with one of them
// replaced by the input (its first byte picks which, by the tables' order
// of names). Each input opens its own database connection, reads the map
// layers (which the other tables name) and then the picked table with its
// own reader; when it loads, a few look-ups of it. The fifteen tables that
// the input leaves as they are are not read again for every input: they are
// the content's, which the game data tests load whole.
#include "Support/FuzzFiles.h"
#include "Support/FuzzGameData.h"

#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/KyDbException.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/AmbientMusic.h"
#include "ImgLib/Tables/BagImg.h"
#include "ImgLib/Tables/BuildingImg.h"
#include "ImgLib/Tables/CapitalImg.h"
#include "ImgLib/Tables/DeadLeaderSnd.h"
#include "ImgLib/Tables/LandmarkImg.h"
#include "ImgLib/Tables/LiberationImg.h"
#include "ImgLib/Tables/NobleActionImg.h"
#include "ImgLib/Tables/RaceFortImg.h"
#include "ImgLib/Tables/RuinImg.h"
#include "ImgLib/Tables/SiteImg.h"
#include "ImgLib/Tables/SpellImg.h"
#include "ImgLib/Tables/StackImg.h"
#include "ImgLib/Tables/TownImgTable.h"
#include "ImgLib/Tables/UnitImg.h"
#include "TestPaths.h"

#include <algorithm>
#include <cctype>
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

const CKelmoraID kImageTablesLeader("G000UU1101");
const LRaceCategory* const kImageTablesRaces[] = {&LRaceCategory::L_HUMAN, &LRaceCategory::L_DWARF,
                                                  &LRaceCategory::L_HERETIC, &LRaceCategory::L_UNDEAD};

// The look-ups of each table once it loaded.
void LookUp(const StackImg& stacks)
{
  CImgID name;
  stacks.GetStoppedImage(name, kImageTablesLeader, 4);
  stacks.GetMovingImage(name, kImageTablesLeader, 1);
  stacks.GetIdleSound(kImageTablesLeader);
}
void LookUp(const UnitImg& units)
{
  std::string clip;
  units.GetIndivClipName(kImageTablesLeader, false, clip);
  units.GetSpellClipName(kImageTablesLeader, true, clip);
}
void LookUp(const SpellImg& spells)
{
  spells.GetLayer(CKelmoraID("G000SS0001"));
}
void LookUp(const NobleActionImg& actions)
{
  CImgID name;
  actions.GetImageName(name, LNobleActionCat::L_SPY);
}
void LookUp(AmbientMusic& music)
{
  for (int i = 0; i < 8; ++i)
    music.GetNextTrack();
}
void LookUp(const RuinImg& ruins)
{
  for (int i = 0; i < ruins.GetCount(); ++i)
    ruins.GetEntry(i);
}
void LookUp(const SiteImg& sites)
{
  for (int i = 0; i < sites.GetCount(); ++i)
    sites.GetEntry(i);
}
void LookUp(const BagImg& bags)
{
  for (int i = 0; i < bags.GetCount(); ++i)
    bags.GetName(i);
}
void LookUp(const LiberationImg& liberations)
{
  for (int i = 0; i < liberations.GetCount(); ++i)
    liberations.IndexOf(liberations.GetName(i));
}
void LookUp(const CapitalImg& capitals)
{
  CImgID name;
  for (const LRaceCategory* race : kImageTablesRaces)
    capitals.GetImage(name, *race);
}
void LookUp(const RaceFortImg& forts)
{
  CImgID name;
  for (const LRaceCategory* race : kImageTablesRaces)
  {
    forts.GetOwnerImage(name, *race);
    forts.GetVillageStackImage(name, *race);
  }
}
void LookUp(const DeadLeaderSnd& sounds)
{
  for (const LRaceCategory* race : kImageTablesRaces)
    sounds.GetIdleSound(*race);
}
void LookUp(const TownImgTable& towns)
{
  CImgID name;
  for (int32_t size = 1; size <= 5; ++size)
    towns.GetImage(name, size);
}
template <class T> void LookUp(const T&) {}

template <class T> void ReadTable(const char* folder, IDBenvironment* environment)
{
  T table(folder, environment);
  LookUp(table);
}

// The reader of each table file; the layers' table has none of its own, as
// the layers are read for every input.
struct SImageTableReader
{
  const char* file;
  void (*read)(const char* folder, IDBenvironment* environment);
};
const SImageTableReader kImageTableReaders[] = {
    {"IACTION.DBF", ReadTable<NobleActionImg>},
    {"IBUILD.DBF", ReadTable<BuildingImg>},
    {"IBag.dbf", ReadTable<BagImg>},
    {"ICAPITAL.DBF", ReadTable<CapitalImg>},
    {"IFRACTOW.DBF", ReadTable<RaceFortImg>},
    {"ILib.DBF", ReadTable<LiberationImg>},
    {"ILmark.dbf", ReadTable<LandmarkImg>},
    {"IMusic.dbf", ReadTable<AmbientMusic>},
    {"IRUIN.DBF", ReadTable<RuinImg>},
    {"ISITE.DBF", ReadTable<SiteImg>},
    {"ITOWN.DBF", ReadTable<TownImgTable>},
    {"irace.dbf", ReadTable<DeadLeaderSnd>},
    {"ispell.dbf", ReadTable<SpellImg>},
    {"istack.dbf", ReadTable<StackImg>},
    {"iunit.dbf", ReadTable<UnitImg>},
    {"IIsoLay.dbf", nullptr},
};

const SImageTableReader* ReaderOf(const std::string& file)
{
  for (const SImageTableReader& reader : kImageTableReaders)
  {
    const std::string name = reader.file;
    if (std::equal(name.begin(), name.end(), file.begin(), file.end(),
                   [](char a, char b) {
                     return std::tolower(static_cast<unsigned char>(a)) ==
                            std::tolower(static_cast<unsigned char>(b));
                   }))
      return &reader;
  }
  return nullptr;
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
  {
    WriteFile(g_folder / table.name, table.bytes.data(), table.bytes.size());
    if (ReaderOf(table.name) == nullptr)
    {
      std::fprintf(stderr, "fuzz: no reader for the image table %s\n", table.name.c_str());
      std::abort();
    }
  }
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
    const std::string folder = g_folder.string();
    try
    {
      LIsoLayer::Reset();
      LIsoLayer::Load(folder.c_str(), environment.Get());
      if (const SImageTableReader* reader = ReaderOf(table.name); reader->read != nullptr)
        reader->read(folder.c_str(), environment.Get());
    }
    catch (const KyDbException&)
    {
    }
  }
  zvfuzz::ExpectNoDbEnvironment();
  WriteFile(g_folder / table.name, table.bytes.data(), table.bytes.size());
  return 0;
}
