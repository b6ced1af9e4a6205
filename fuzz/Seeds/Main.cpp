// fuzz_seeds <out> <root> <content>: writes the seed corpus of every fuzz
// target into <out>/<target>/ with the game's own writers and the content
// tools' output: the built tables and settings of the installation tree
// <root>, the CSV files of the content sources <content>, containers and
// packed streams from the content tools' writers, two saved scenarios (one
// with a map, its plan, a fog, items and a bag) and one framed message of
// every class.
#include "MessageSamples.h"
#include "SampleGlobals.h"
#include "Support/SaveFileInput.h"
#include "Support/ScenarioDbTables.h"
#include "TestFiles.h"

#include "Base/Files/CStdFile.h"
#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"
#include "Client/Refresh/CRefreshInfo.h"
#include "Config/Profile/CProfileFile.h"
#include "Config/Settings/CConfigSettings.h"
#include "Config/Version/GameVersion.h"
#include "Content/Art/ArtPicture.h"
#include "Content/Art/ImageDbBuilder.h"
#include "Content/Art/PngFiles.h"
#include "Content/Containers/KydbList.h"
#include "Content/Containers/PackEncoder.h"
#include "Content/Containers/ResourceContainerWriter.h"
#include "Content/Media/FontFileWriter.h"
#include "Content/Media/SmackEncoder.h"
#include "Content/Scenarios/ScenarioDatabase.h"
#include "Content/Tables/DbfTools.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/TUnitModifier.h"
#include "Data/Texts/Language.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Engine/Text/CFontHandle.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInst.h"
#include "Network2/NetMsgFraming.h"
#include "Network2/Tcp/Wire/TcpBodies.h"
#include "Network2/Tcp/Wire/TcpFrame.h"
#include "Platform/Dbase/DbfFormat.h"
#include "Platform/Os/PrivateProfile.h"
#include "Platform/Sound/WavFormat.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Stacks/CKelInventoryStack.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Storage/StreamClassRegistry.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CBattleState.h"
#include "ai/Player/CAi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Files of the tools' output larger than this make slow seeds.
constexpr std::uintmax_t kMaxSeedFile = 16 * 1024;

bool g_failed = false;

void Fail(const std::string& what)
{
  std::fprintf(stderr, "fuzz_seeds: %s\n", what.c_str());
  g_failed = true;
}

void WriteSeed(const fs::path& folder, const std::string& name, const void* data, std::size_t size)
{
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out)
    Fail("cannot write " + (folder / name).string());
}

void WriteSeed(const fs::path& folder, const std::string& name, const std::string& text)
{
  WriteSeed(folder, name, text.data(), text.size());
}

// Copies the small files of a folder whose names match the test.
template <class Test> void CopySmallFiles(const fs::path& from, const fs::path& to, Test test)
{
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from))
  {
    if (entry.is_regular_file() && entry.file_size() <= kMaxSeedFile && test(entry.path()))
      fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
}

// The first rows of a dBASE table, at most `rows` of them: the table's every
// field in a seed of a few hundred bytes. The file as it is when it is no
// table.
std::string FirstRows(const fs::path& path, uint32_t rows)
{
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  DbfHeader header;
  std::string error;
  if (!DbfParseFileHeader(data, bytes.size(), header, error) || bytes.size() < header.headerLength ||
      !DbfParseFields(data, header.headerLength, header, error))
    return bytes;
  header.recordCount = std::min(header.recordCount, rows);
  const std::size_t records = std::size_t(header.recordCount) * header.recordLength;
  if (bytes.size() < header.headerLength + records)
    return bytes;
  const std::vector<uint8_t> head = DbfEncodeHeader(header);
  if (head.size() != header.headerLength)
    return bytes;
  std::string table(head.begin(), head.end());
  table.append(bytes, header.headerLength, records);
  table += static_cast<char>(kDbfFileEnd);
  return table;
}

// Every table of a folder whose name matches the test, each cut to its
// first rows.
template <class Test> void FirstRowsOfTables(const fs::path& from, const fs::path& to, Test test)
{
  for (const auto& entry : fs::directory_iterator(from))
  {
    if (entry.is_regular_file() && test(entry.path()))
      WriteSeed(to, entry.path().filename().string(), FirstRows(entry.path(), 3));
  }
}

void TableSeeds(const fs::path& out, const fs::path& root)
{
  const fs::path globals = root / "Globals";
  FirstRowsOfTables(globals, out / "dbf_table", [](const fs::path& p) { return p.extension() == ".dbf"; });
  FirstRowsOfTables(root / "ScenData", out / "name_table",
                    [](const fs::path& p) { return p.extension() == ".DBF"; });
  CopySmallFiles(globals, out / "text_table",
                 [](const fs::path& p)
                 { return p.extension() == ".dbf" && p.filename().string()[0] == 'T'; });

  const char* const filters[] = {
      ".T.",
      "NAME = \"Ash Elf\" .AND. LEVEL > 10",
      ".NOT. (FLAG .OR. LEVEL <= -3)",
      "UPPER(TRIM(NAME)) $ 'ASH ELF' .OR. LOWER(LTRIM(NOTE)) <> ALLTRIM(NAME)",
      "BORN >= \"2001\" .AND. (LEVEL # 12.5 .OR. NAME == 'x') .AND. FLAG != .F.",
      "((((.Y.))))",
  };
  int n = 0;
  for (const char* filter : filters)
  {
    WriteSeed(out / "dbf_filter", "filter" + std::to_string(++n), filter);
  }
}

// The editor's file filter with names to match, one a line.
void FileFilterSeeds(const fs::path& out)
{
  WriteSeed(out / "file_filter", "scenarios",
            "Scenario files (*.sg)|*.sg|\nAshen Fork.sg\nnotes.txt\nUPPER.SG\n.sg\nsg");
  WriteSeed(out / "file_filter", "several", "Maps|*.sg;*.sge|All|*|\na.sge\nb.sg.bak\n?x\n*");
  WriteSeed(out / "file_filter", "wild", "Odd|a*b?c*|\naXXbYc\nabc\naabbcc\nab?c");
  WriteSeed(out / "file_filter", "empty", "\nanything");
}

std::vector<uint8_t> Bytes(const std::string& text)
{
  return std::vector<uint8_t>(text.begin(), text.end());
}

// The image tables of the content, each behind the byte that picks it
// (the tables in the order of their names).
void ImageTableSeeds(const fs::path& out, const fs::path& root)
{
  std::vector<fs::path> tables;
  for (const auto& entry : fs::directory_iterator(root / "Imgdata"))
    tables.push_back(entry.path());
  std::sort(tables.begin(), tables.end(),
            [](const fs::path& a, const fs::path& b)
            { return a.filename().string() < b.filename().string(); });
  for (size_t i = 0; i < tables.size(); ++i)
  {
    std::ifstream in(tables[i], std::ios::binary);
    const std::string bytes =
        std::string(1, static_cast<char>(i)) +
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    WriteSeed(out / "image_tables", tables[i].filename().string(), bytes);
  }
}

void ContainerSeeds(const fs::path& out)
{
  const fs::path folder = out / "resource_file";
  fs::create_directories(folder);
  std::string error;
  const std::string repeated(600, 'a');
  auto write = [&](const char* name, const std::vector<SContainerRecord>& records)
  {
    if (!WriteResourceContainer((folder / name).string(), records, error))
      Fail(error);
  };
  write("empty.kydb", {});
  SContainerRecord plain{7, "plain", Bytes("seven"), 0};
  SContainerRecord big{0x100, "repeat", Bytes(repeated + "tail"), 0};
  write("stored.kydb", {plain, big});
  SContainerRecord packed = big;
  if (!PackRecordData(packed.data, 4, error))
    Fail(error);
  packed.info = 1;
  write("packed.kydb", {plain, packed});

  SContainerRecord index;
  if (!MakeWdbIndexRecord({{"CLICK", 2}, {"DRUM_1", 3}}, index, error))
    Fail(error);
  write("named.kydb", {index, SContainerRecord{2, "CLICK", Bytes("click"), 0},
                       SContainerRecord{3, "DRUM_1", Bytes(repeated), 0}});

  int n = 0;
  for (const std::string& text :
       {std::string(), std::string("x"), repeated, std::string("abcabcabcab") + repeated})
  {
    std::vector<uint8_t> packedBytes;
    if (!PackBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size(), packedBytes))
      Fail("cannot pack a seed");
    WriteSeed(out / "pack_decoder", "packed" + std::to_string(++n), packedBytes.data(), packedBytes.size());
  }
}

// The capitals' layer file the content writes, and one with a broken line.
void CapitalLayerSeeds(const fs::path& out, const fs::path& root)
{
  CopySmallFiles(root / "Imgs1", out / "capital_layers",
                 [](const fs::path& p) { return p.filename() == "capital.dat"; });
  WriteSeed(out / "capital_layers", "short_line",
            "[HUMAN]\nLayerCount=2\nLAYER_0=1, , CAPHUMAN, 0, 0, 0, , 0, 0, 0, 0, 0, 0, 0\n"
            "LAYER_1=1, , CFLAGH, 1, 39, 2\n");
}

void SettingsSeeds(const fs::path& out, const fs::path& root)
{
  const fs::path folder = out / "settings_file";
  CopySmallFiles(root / "EXE", folder, [](const fs::path& p) { return p.extension() == ".ini"; });
  const std::string path = (folder / "written.ini").string();
  fs::remove(path);
  WritePrivateProfileString("Game", "Language", "2", path.c_str());
  WritePrivateProfileString("Game", "Name", "\"  quoted  \"", path.c_str());
  WritePrivateProfileString("Net", "Port", "-17", path.c_str());
  WriteSeed(folder, "comments.ini",
            "; a comment\r\n[A]\r\nk = v \r\n[a]\r\nK=other\r\n=x\r\n[]\r\nnokey\r\n");
}

// The settings program's files: the installed settings, what the window saves
// for its defaults and for a changed state, and a program with a version mark.
void ConfigSeeds(const fs::path& out, const fs::path& root)
{
  const fs::path folder = out / "config_settings";
  CopySmallFiles(root / "EXE", folder, [](const fs::path& p) { return p.extension() == ".ini"; });
  const CProfileFile defaults((folder / "defaults.ini").string());
  CConfigSettings(defaults).Save(SConfigState{});
  SConfigState changed;
  changed.music = false;
  changed.defPlayer = "Varren of Osk";
  changed.fxVolume = 40;
  changed.scrollChoice = 1;
  changed.opponentChoice = SConfigState::kNoChoice;
  const CProfileFile edited((folder / "changed.ini").string());
  edited.Write("Installation", "interf", "../Interf");
  CConfigSettings(edited).Save(changed);
  WriteSeed(folder, "program",
            std::string("\x7f"
                        "ELF") +
                GameVersion::kMark + std::string("0.1.0\0", 6));
}

void CsvSeeds(const fs::path& out, const fs::path& content)
{
  const fs::path folder = out / "csv_reader";
  CopySmallFiles(content / "Globals", folder, [](const fs::path& p) { return p.extension() == ".csv"; });
  WriteSeed(folder, "quoted.csv", "A,B,C\r\n\"x,y\",\"say \"\"hi\"\"\",\"two\nlines\"\n\n,,\n");
}

// Every clip of our clip lists, a line a seed, and one of each kind of the
// units' battle clips, which the build writes.
void ClipLineSeeds(const fs::path& out, const fs::path& content)
{
  const fs::path folder = out / "clip_line";
  int number = 0;
  for (const auto& entry : fs::directory_iterator(content / "Clips"))
  {
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && line[0] != '#')
        WriteSeed(folder, "line" + std::to_string(++number), line);
  }
  WriteSeed(folder, "strike", "UM1011D 72 84 12 70 strike large=0 side=D source=1 class=3 reach=3");
  WriteSeed(folder, "spell", "US1011A 192 176 12 70 spell side=A source=5 class=3 reach=1");
  WriteSeed(folder, "impact", "UI1011A1 72 84 12 70 impact side=A source=7 class=3 reach=2");
}

// One object's block of a scenario description, from its "object" line to
// its "end", and the identifiers ("@PL1") it names.
struct SObjectBlock
{
  std::string className;
  std::string id;
  std::string text;
  std::vector<std::string> names;
};

// The words of a block's lines that begin with '@'.
std::vector<std::string> NamedIds(const std::string& line)
{
  std::vector<std::string> ids;
  for (std::size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at + 1))
  {
    std::size_t end = at + 1;
    while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == ','))
      ++end;
    ids.push_back(line.substr(at, end - at));
  }
  return ids;
}

// A description split into what comes before its first object (the header
// and the terrain) and its objects' blocks.
void SplitDescription(const std::string& text, std::string& head, std::vector<SObjectBlock>& objects)
{
  std::istringstream in(text);
  std::string line;
  SObjectBlock* open = nullptr;
  while (std::getline(in, line))
  {
    if (open == nullptr && line.rfind("object ", 0) == 0)
    {
      std::istringstream words(line.substr(7));
      objects.emplace_back();
      open = &objects.back();
      words >> open->className >> open->id;
    }
    if (open == nullptr)
    {
      if (objects.empty())
        head += line + "\n";
      continue;
    }
    open->text += line + "\n";
    for (const std::string& id : NamedIds(line))
      open->names.push_back(id);
    if (line == "end")
      open = nullptr;
  }
}

// The description with the chosen objects and every object they name, and
// those name, in the order of the file.
std::string DescriptionPiece(const std::string& head, const std::vector<SObjectBlock>& objects,
                             std::vector<std::string> wanted)
{
  std::set<std::string> kept;
  while (!wanted.empty())
  {
    const std::string id = wanted.back();
    wanted.pop_back();
    if (!kept.insert(id).second)
      continue;
    for (const SObjectBlock& object : objects)
      if (object.id == id)
        wanted.insert(wanted.end(), object.names.begin(), object.names.end());
  }
  std::string piece = head;
  for (const SObjectBlock& object : objects)
    if (kept.count(object.id) != 0)
      piece += "\n" + object.text;
  return piece;
}

// The sample scenario descriptions in pieces: for every class of object, a
// few objects of it (the first, the middle and the last) with the objects
// they name, in the header and terrain of the smallest description that has
// the class; and the smallest description whole. A whole description is
// tens of kilobytes, which makes every fuzzing step slow.
void ScenarioTextSeeds(const fs::path& out, const fs::path& content)
{
  const fs::path folder = out / "scenario_text";
  fs::create_directories(folder);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(content / "Scenarios"))
  {
    if (entry.path().extension() == ".scen")
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b)
            { return std::pair(fs::file_size(a), a) < std::pair(fs::file_size(b), b); });
  if (files.empty())
  {
    Fail("no scenario descriptions to seed from");
    return;
  }
  fs::copy_file(files.front(), folder / files.front().filename(), fs::copy_options::overwrite_existing);
  std::set<std::string> seeded;
  for (const fs::path& file : files)
  {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string head;
    std::vector<SObjectBlock> objects;
    SplitDescription(text, head, objects);
    std::map<std::string, std::vector<std::string>> byClass;
    for (const SObjectBlock& object : objects)
      byClass[object.className].push_back(object.id);
    for (const auto& [className, ids] : byClass)
    {
      if (!seeded.insert(className).second)
        continue;
      const std::vector<std::string> few = {ids.front(), ids[ids.size() / 2], ids.back()};
      WriteSeed(folder, file.stem().string() + "-" + className + ".scen",
                DescriptionPiece(head, objects, few));
    }
  }
}

// A leader of the sample data with the first modifiers that apply to it, a
// soldier, and their list, so that the seed reaches the units' reader.
void AddSeedUnits(CKelmoraScenarioMap& map, const CKelmoraScenario& root)
{
  const CGlobalData* data = CGlobalData::Get();
  auto* units = new CKelUnitList(root.GetUnitListId());
  map.InsertObject(units);
  int number = 1;
  for (const auto& entry : *data->GetUnitTypes())
  {
    IUsUnit* type = dynamic_cast<IUsUnit*>(entry.second);
    if (number > 2 || (number == 1) != (CastToLeader(type) != nullptr))
      continue;
    const CKelmoraID id = units->MakeNewUnitId();
    auto* unit = new CKelUnit(&id);
    if (!unit->Create(&map, entry.first, CTurnNumber(3)) || !map.InsertObject(unit))
    {
      delete unit;
      Fail("cannot make the seed units");
      return;
    }
    units->Add(&map, id);
    unit->ChangeXp(nullptr, 2);
    int modifiers = number == 1 ? 3 : 0;
    for (auto it = data->GetModifiers()->begin(); modifiers > 0 && it != data->GetModifiers()->end(); ++it)
    {
      const auto* modifier = dynamic_cast<const TUnitModifier*>(it->second);
      if (modifier != nullptr && modifier->CanApplyToUnit(unit->GetUnitType()))
        modifiers -= unit->AddModifier(nullptr, it->first) ? 1 : 0;
    }
    ++number;
  }
}

// The seed units led as a stack on the map, carrying an item in its first
// equipment slot, and the stack list, so that the seed reaches the stacks'
// reader with its group and inventory.
void AddSeedStack(CKelmoraScenarioMap& map, const CKelmoraScenario& root, CKelItemList& items)
{
  AddSeedUnits(map, root);
  const CKelUnitList* units = GetUnitList(&map);
  auto* stacks = new CKelStackList(root.GetStackListId());
  map.InsertObject(stacks);
  const CKelmoraID stackId = stacks->MakeNewStackId();
  auto* stack = new CKelStack(&stackId);
  map.InsertObject(stack);
  auto unit = units->Begin();
  if (!stack->Create(&map, *unit, nullptr, {12, 12}) ||
      !stack->GetGroup()->AddUnit(nullptr, *++unit, 0, &map))
  {
    Fail("cannot make the seed stack");
    return;
  }
  stacks->Add(&map, stackId);
  GetKelmoraPlan(&map)->AddElement(stack);
  const CKelmoraID itemId = items.MakeNewId();
  auto* item = new CKelItem(&itemId);
  item->SetType(&map, CKelmoraID("G000IG0001"));
  map.InsertObject(item);
  items.Add(&map, nullptr, itemId);
  stack->GetInventory()->AddItem(nullptr, itemId, &map);
  stack->EquipItem(&map, nullptr, itemId, 0);
  stack->AddBattleResult(nullptr, true);
}

// The scenario in the network form, or why it cannot be.
std::string NetSeed(CKelmoraScenarioMap& map, std::string& bytes)
{
  CStreamBits bits;
  CKelStreamEnvNet net(&bits);
  if (!map.Stream(&net))
    return std::string("cannot stream the seed scenario: ") + (net.GetError() ? net.GetError() : "");
  bytes.assign(reinterpret_cast<const char*>(bits.GetData()), static_cast<std::size_t>(bits.GetSize()));
  return {};
}

// The scenario as the tables of a scenario database made with the content's
// schemas, packed as the database target takes them: a table without rows
// has the length 0, which the target reads as the schema's empty table. Or
// why it cannot be.
std::string DbSeed(const fs::path& out, const fs::path& content, CKelmoraScenarioMap& map,
                   const std::string& name, std::string& packed)
{
  // A folder of its own for each seed scenario: the database layer keeps the
  // tables of the one before registered as open.
  const fs::path folder = out.parent_path() / ("seeds-scenario-db-" + name);
  std::vector<std::string> schemas;
  for (const auto& entry : fs::directory_iterator(content / "ScenTables"))
    schemas.push_back(entry.path().string());
  std::string error;
  if (!BuildScenarioDatabase(folder.string(), schemas, true, error))
    return "cannot make the seed database: " + error;
  {
    CKelStreamEnvDB env(map.GetScenarioId(), CKelStreamEnvDB::kModeWrite, folder.string().c_str());
    if (!map.Stream(&env) || !env.Commit())
      error = std::string("cannot store the seed scenario: ") + (env.GetError() ? env.GetError() : "");
  }
  for (const char* table : zvfuzz::kScenarioDbTables)
  {
    std::ifstream in(folder / table, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The record count of a dBASE header.
    if (bytes.size() >= 8 && GetInt32LE(reinterpret_cast<const unsigned char*>(bytes.data()) + 4) == 0)
      bytes.clear();
    unsigned char length[4];
    PutInt32LE(length, static_cast<int32_t>(bytes.size()));
    packed.append(reinterpret_cast<const char*>(length), sizeof length).append(bytes);
  }
  fs::remove_all(folder);
  return error;
}

// A save file written into the save file target's seeds, made into the
// target's input.
void PackSaveSeed(const fs::path& path)
{
  std::string file;
  {
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  WriteSeed(path.parent_path(), path.filename().string(), zvfuzz::InputOfSaveFile(file));
}

// The seed scenario in the network form and as a scenario database.
void StorageSeeds(const fs::path& out, const fs::path& content, CKelmoraScenarioMap& map,
                  const std::string& name)
{
  std::string bytes;
  std::string error = NetSeed(map, bytes);
  if (!error.empty())
    Fail(error);
  WriteSeed(out / "scenario_net", name, bytes);
  bytes.clear();
  error = DbSeed(out, content, map, name, bytes);
  if (!error.empty())
    Fail(error);
  WriteSeed(out / "scenario_db", name, bytes);
}

// A few objects of each class of a scenario, in the order of their
// identifiers (the first, the middle and the last).
std::map<std::string, std::vector<CKelmoraID>> ClassPieces(const CKelmoraScenarioMap& map)
{
  std::map<std::string, std::vector<CKelmoraID>> byClass;
  map.ForEach(
      [&](const IKelScenarioObject* object)
      {
        char name[CKelmoraScenarioMap::kClassNameSize];
        if (GetStreamClassName(name, object))
          byClass[name].push_back(*object->GetId());
      });
  for (auto& [name, ids] : byClass)
  {
    std::sort(ids.begin(), ids.end());
    std::vector<CKelmoraID> few = {ids.front()};
    if (ids.size() > 2)
      few.push_back(ids[ids.size() / 2]);
    if (ids.size() > 1)
      few.push_back(ids.back());
    ids = few;
  }
  return byClass;
}

// A large scenario in pieces of one class each, a few objects of it in a
// map of their own: in the network form, as a scenario database and as a
// refresh. Each piece is a seed of a few kilobytes that reaches its class's
// reader, where the whole scenario is one seed of hundreds that makes every
// fuzzing step slow. A piece that cannot be stored without the objects it
// names is left out.
void PieceSeeds(const fs::path& out, const fs::path& content, const CKelmoraScenarioMap& map,
                const std::string& prefix)
{
  for (const auto& [className, ids] : ClassPieces(map))
  {
    std::string name = prefix;
    for (const char c : className)
      if (std::isalnum(static_cast<unsigned char>(c)))
        name += c;
    CKelmoraScenarioMap piece(*map.GetScenarioId());
    CRefreshInfo refresh(*map.GetScenarioId());
    for (const CKelmoraID& id : ids)
    {
      piece.InsertShared(map.FindShared(&id));
      refresh.AddObject(map, id);
    }
    std::string bytes;
    if (NetSeed(piece, bytes).empty())
      WriteSeed(out / "scenario_net", name, bytes);
    bytes.clear();
    if (DbSeed(out, content, piece, name, bytes).empty())
      WriteSeed(out / "scenario_db", name, bytes);
    CStreamBits stream;
    if (WriteNetMsg(refresh, stream))
      WriteSeed(out / "refresh_message", name, stream.GetData(),
                static_cast<std::size_t>(stream.GetPosition()));
  }
}

// Refreshes as the server sends them: one without objects and one with the
// seed scenario's objects.
void RefreshSeeds(const fs::path& out, const CKelmoraScenarioMap& map)
{
  const CKelmoraID id = *map.GetScenarioId();
  CRefreshInfo empty(id);
  CRefreshInfo whole(id);
  map.ForEach([&](const IKelScenarioObject* object) { whole.AddObject(map, *object->GetId()); });
  for (auto [name, refresh] : {std::pair{"empty", &empty}, std::pair{"scenario", &whole}})
  {
    CStreamBits stream;
    if (!WriteNetMsg(*refresh, stream))
      Fail(std::string("cannot frame the refresh ") + name);
    WriteSeed(out / "refresh_message", name, stream.GetData(),
              static_cast<std::size_t>(stream.GetPosition()));
  }
}

// A small text table of the game's own layout (TXT_ID and the three
// languages), made from CSV by the table builder: the game's text tables are
// too large for the seed size.
void TextTableSeed(const fs::path& out)
{
  const fs::path csv = out / "text_table.csv";
  {
    std::ofstream file(csv);
    file << "TXT_ID:C:10,ENGLISH:C:254,FRENCH:C:254,GERMAN:C:254\n"
            "X005TA0001,Salt marsh,Marais salant,Salzmarsch\n"
            "X005TA0002,Reed shore,Rive de roseaux,Schilfufer\n"
            "X005TA0003,%PLAYER% wins,%PLAYER% gagne,%PLAYER% gewinnt\n"
            "X005TA0004,,,\n";
  }
  std::string error;
  fs::create_directories(out / "text_table");
  if (!BuildDbfFromCsv((out / "text_table" / "small.dbf").string(), {csv.string()}, error))
    Fail("cannot make the text table seed: " + error);
  fs::remove(csv);
}

// The largest sample scenario (the largest export), loaded under the seed
// scenario's identifier, in pieces of one class each: in the network form,
// as the database target's tables and as refreshes.
void LargestMapSeeds(const fs::path& out, const fs::path& root, const fs::path& content)
{
  fs::path largest;
  for (const auto& entry : fs::directory_iterator(root / "Exports"))
  {
    if (entry.path().extension() == ".sg" && (largest.empty() || entry.file_size() > fs::file_size(largest)))
      largest = entry.path();
  }
  CKelmoraID fileId;
  if (largest.empty() || !ReadSaveFileHeader(largest.string().c_str(), &fileId, nullptr))
  {
    Fail("no sample export to seed from");
    return;
  }
  const CKelmoraID id("S001SC0000");
  CKelmoraScenarioMap map(id);
  {
    CKelStreamEnvFile env(largest.string().c_str(), &fileId, &id);
    if (!map.Stream(&env))
    {
      Fail("cannot load " + largest.string() + ": " + (env.GetError() ? env.GetError() : ""));
      return;
    }
  }
  PieceSeeds(out, content, map, "largest-");
}

// A seed scenario's root with all its containers and its information on a
// map of 48 cells; answers the root.
CKelmoraScenario* AddSeedScenario(CKelmoraScenarioMap& map, const CKelmoraID& id, const char* name,
                                  const CScenarioInfo::RaceOrder& races)
{
  auto* root = new CKelmoraScenario(&id);
  root->SetNewContainerIds();
  map.InsertObject(root);
  auto* info = new CScenarioInfo(root->GetInfoId());
  info->SetName(name, name, name);
  info->SetDescription("A seed.", "Ein Keim.", "Un germe.");
  info->SetCreator("fuzz_seeds");
  info->SetMapSize(48);
  info->SetCampaignId(CKelmoraID("C000CC0001"));
  info->ResetRaceOrder(races);
  map.InsertObject(info);
  return root;
}

void SaveSeeds(const fs::path& out, const fs::path& content)
{
  const CKelmoraID id("S001SC0000");
  CKelmoraScenarioMap map(id);
  CKelmoraScenario* root =
      AddSeedScenario(map, id, "Salt Marsh", {LRaceCategory::L_DWARF, LRaceCategory::L_HUMAN});
  AddSeedUnits(map, *root);

  const fs::path folder = out / "save_file";
  fs::create_directories(folder);
  const std::string path = (folder / "scenario.sg").string();
  {
    CKelStreamEnvFile env(path.c_str(), &id, static_cast<const void*>(nullptr));
    if (!map.Stream(&env))
      Fail(std::string("cannot save the seed scenario: ") + (env.GetError() ? env.GetError() : ""));
  }
  PackSaveSeed(path);
  StorageSeeds(out, content, map, "scenario.bin");
  RefreshSeeds(out, map);
}

// A saved scenario with a painted map and all its blocks, the element plan,
// a player's fog, items, a bag holding them and a stack; the same in the
// network form and as a scenario database.
void MapSaveSeed(const fs::path& out, const fs::path& content)
{
  const CKelmoraID id("S001SC0000");
  CKelmoraScenarioMap map(id);
  CKelmoraScenario* root =
      AddSeedScenario(map, id, "Reed Shore", {LRaceCategory::L_UNDEAD, LRaceCategory::L_HERETIC});

  auto* terrain = new CKelmoraMap(root->GetMapId());
  terrain->SetSide(48);
  map.InsertObject(terrain);
  for (int y = 0; y < 48; y += CKelmoraMapBlock::kHeight)
  {
    for (int x = 0; x < 48; x += CKelmoraMapBlock::kWidth)
    {
      const CKelmoraID blockId = terrain->MakeMapBlockId({x, y});
      auto* block = new CKelmoraMapBlock(&blockId);
      const uint32_t plain =
          MapCellWord::Set(MapCellWord::Set(0, MapCellWord::kTerrain, LTerrainCategory::L_NE.GetId()),
                           MapCellWord::kGround, LGroundCategory::L_PLAIN.GetId());
      for (int i = 0; i < CKelmoraMapBlock::kCellCount; ++i)
      {
        block->SetWord({x + i % 8, y + i / 8}, plain);
      }
      map.InsertObject(block);
    }
  }
  MapPositionSet touched;
  terrain->ChangeTerrain(LTerrainCategory::L_UN, {{3, 3}, {4, 3}, {20, 40}}, &touched, &map);
  auto* plan = new CKelmoraPlan(root->GetPlanId());
  plan->SetSide(48);
  map.InsertObject(plan);

  const CKelmoraID fogId("S001FG0001");
  auto* fog = new CKelmoraMapFog(&fogId);
  fog->SetSide(48);
  fog->SetFogArea(true, {0, 0, 48, 48}, nullptr);
  fog->SetFogArea(false, {1, 1, 9, 6}, nullptr);
  map.InsertObject(fog);

  auto* items = new CKelItemList(root->GetItemListId());
  auto* bags = new CKelBagList(root->GetBagListId());
  map.InsertObject(items);
  map.InsertObject(bags);
  const CKelmoraID bagId = bags->MakeNewBagId();
  auto* bag = new CKelBag(&bagId);
  bag->Place(&map, {7, 9}, "BAGSEED");
  map.InsertObject(bag);
  bags->Add(&map, nullptr, bagId);
  plan->AddElement(bag);
  const CKelmoraID itemId = items->MakeNewId();
  auto* item = new CKelItem(&itemId);
  item->SetType(&map, CKelmoraID("G000IG0001"));
  map.InsertObject(item);
  items->Add(&map, nullptr, itemId);
  bag->GetInventory()->AddItem(nullptr, itemId, &map);
  AddSeedStack(map, *root, *items);

  fs::create_directories(out / "save_file");
  const std::string path = (out / "save_file" / "map.sg").string();
  {
    CKelStreamEnvFile env(path.c_str(), &id, static_cast<const void*>(nullptr));
    if (!map.Stream(&env))
      Fail(std::string("cannot save the map seed: ") + (env.GetError() ? env.GetError() : ""));
  }
  PackSaveSeed(path);
  StorageSeeds(out, content, map, "map.bin");
}

// Battle records as the server writes them: a cleared one and one of a
// battle under way.
void BattleStateSeeds(const fs::path& out)
{
  BattleStateRecord record = CBattleState().GetRecord();
  for (uint32_t i = 0; i < 4; ++i)
  {
    BattleUnitEntry& entry = record.units[i];
    entry.unitId = CKelmoraID::FromValue(0x01000000u + i);
    entry.side = static_cast<uint8_t>(i < 2);
    entry.position = static_cast<uint8_t>(2 * i % 6);
    entry.effectSource = entry.unitId;
    entry.status = static_cast<uint16_t>(i == 3 ? 0x0003 : 0x0010 << i);
    entry.hitPoints = static_cast<int16_t>(i == 3 ? -4 : 50 + 10 * i);
    entry.xpGain = static_cast<uint16_t>(5 * i);
    entry.wardsUsed = static_cast<uint8_t>(1u << i);
    record.toAct[i] = i < 3 ? entry.unitId : CKelmoraID::Invalid();
  }
  record.attackerGroupId = CKelmoraID::FromValue(0x02000001);
  record.defenderGroupId = CKelmoraID::FromValue(0x02000002);
  record.protectionModifiers[0] = CKelmoraID::FromValue(0x03000001);
  record.round = 2;
  record.actionCount = 9;
  record.healingPhase = 1;
  const std::pair<const char*, CBattleState> states[] = {{"cleared", CBattleState()},
                                                         {"under_way", CBattleState(record)}};
  for (const auto& [name, state] : states)
  {
    uint8_t bytes[CBattleState::kSize];
    state.Write(bytes);
    WriteSeed(out / "battle_state", name, bytes, sizeof bytes);
  }
}

// The bytes up to the last that is not zero: the target fills the rest of
// its block with zeros.
std::size_t WithoutTrailingZeros(const std::vector<unsigned char>& block)
{
  std::size_t size = block.size();
  while (size > 0 && block[size - 1] == 0)
    --size;
  return size;
}

// The computer players' block as two computer players save it: empty
// memories, and one with remembered blocking stacks.
void AiSavedBlockSeeds(const fs::path& out)
{
  std::vector<unsigned char> block(CKelServerLogic::kSavedAiDataSize, 0);
  CAi first(nullptr, nullptr, CKelmoraID("S201PL0001"), block.data());
  first.SaveAiBlock(block.data());
  WriteSeed(out / "ai_saved_block", "one_player", block.data(), WithoutTrailingZeros(block));
  CAi second(nullptr, nullptr, CKelmoraID("S201PL0002"), block.data());
  for (uint32_t i = 0; i < 3; ++i)
  {
    second.GetContext().blocking.Add(4, CKelmoraID::FromValue(0x02200001u),
                                     CKelmoraID::FromValue(0x02200100u + i));
  }
  second.SaveAiBlock(block.data());
  WriteSeed(out / "ai_saved_block", "two_players", block.data(), WithoutTrailingZeros(block));
}

// One framed message of every class, and the first message of each list
// one after the other, as a receiver takes several frames in a row.
void MessageSeeds(const fs::path& out)
{
  std::string run;
  for (const auto* samples : {&zvtest::RequestSamples(), &zvtest::SessionSamples(), &zvtest::CommandSamples(),
                              &zvtest::ChatSamples()})
  {
    for (const auto& sample : *samples)
    {
      CStreamBits stream;
      if (!WriteNetMsg(*sample.make(), stream))
        Fail("cannot frame " + sample.name);
      // ".?AVCStackMoveMsg@@" -> "CStackMoveMsg"
      WriteSeed(out / "net_message", sample.name.substr(4, sample.name.size() - 6), stream.GetData(),
                static_cast<std::size_t>(stream.GetPosition()));
      if (&sample == &samples->front())
        run.append(reinterpret_cast<const char*>(stream.GetData()),
                   static_cast<std::size_t>(stream.GetPosition()));
    }
  }
  WriteSeed(out / "net_message", "frames_in_a_row", run);
}
}

// An image database of three small pictures (one without holes, one with
// holes and repeated runs, one with a row cut in two), their span data with
// its size in front, a named-record file and a font file.
void EngineSeeds(const fs::path& out)
{
  std::vector<SNamedPicture> pictures(3);
  const int sizes[3][2] = {{6, 4}, {12, 8}, {1024, 1}};
  const char* names[3] = {"SQUARE", "SPRITE", "WIDEROW"};
  for (int i = 0; i < 3; ++i)
  {
    SIndexedPicture& picture = pictures[i].picture;
    pictures[i].name = names[i];
    picture.width = sizes[i][0];
    picture.height = sizes[i][1];
    for (int y = 0; y < picture.height; ++y)
    {
      for (int x = 0; x < picture.width; ++x)
      {
        picture.index.push_back(static_cast<uint8_t>(x % 6 + 10 * i));
        picture.opaque.push_back(i != 1 || (x + y) % 5 != 0);
      }
    }
    std::vector<uint8_t> spans;
    std::string error;
    if (!EncodeSpans(picture, spans, error))
      Fail(error);
    std::vector<uint8_t> seed = {static_cast<uint8_t>(picture.width),
                                 static_cast<uint8_t>(picture.width >> 8),
                                 static_cast<uint8_t>(picture.height), 0};
    seed.insert(seed.end(), spans.begin(), spans.end());
    WriteSeed(out / "span_data", names[i], seed.data(), seed.size());
  }
  uint8_t palette[1024] = {};
  for (int i = 0; i < 1024; ++i)
    palette[i] = static_cast<uint8_t>(i * 7);
  std::vector<SContainerRecord> records;
  std::string error;
  fs::create_directories(out / "image_db");
  if (!MakeImageDbRecords(pictures, palette, records, error) ||
      !WriteResourceContainer((out / "image_db" / "three.dbi").string(), records, error))
    Fail(error);
  // The same with the first image's header patched to state 65535 x 65535.
  for (SContainerRecord& record : records)
  {
    if (record.data.size() > 16 && std::memcmp(record.data.data(), "SQUARE", 7) == 0)
      std::fill(record.data.begin() + 12, record.data.begin() + 16, 0xFF);
  }
  if (!WriteResourceContainer((out / "image_db" / "patched.dbi").string(), records, error))
    Fail(error);

  std::vector<SContainerRecord> named(2);
  if (!MakeNamedFileRecords({{"INTRO.SMK", 3}, {"X", 4}}, named[0], named[1], error))
    Fail(error);
  named.push_back(SContainerRecord{3, "intro", Bytes("intro bytes"), 0});
  named.push_back(SContainerRecord{4, "x", Bytes("x"), 0});
  fs::create_directories(out / "named_records");
  if (!WriteResourceContainer((out / "named_records" / "video.ff").string(), named, error))
    Fail(error);

  SFontFile font;
  font.name = "Seed";
  font.ascent = 7;
  font.descent = 2;
  for (int c = 33; c < 127; ++c)
    font.glyphs[c] = SFontGlyph{3 + c % 4, 7, 4 + c % 4,
                                std::vector<uint8_t>(static_cast<std::size_t>(7 * (3 + c % 4)), 1)};
  font.glyphs[0x20] = SFontGlyph{0, 0, 3, {}};
  const std::vector<uint8_t> fontBytes = MakeFontFile(font);
  WriteSeed(out / "font_file", "seed.kft", fontBytes.data(), fontBytes.size());

  int n = 0;
  for (const char* text : {"Plain words that wrap over lines of the box.",
                           "\\hC;\\fLarge;Title\\n\\hL;\\c255;000;000;red \\c000;000;000;black\\tx\\hR;right",
                           "\\vB;\\mL20;margin \\p10;para\\s25;\\ttab\\n\\mR15;\\vC;end \\\\ \\q"})
    WriteSeed(out / "formatted_text", "text" + std::to_string(++n), std::string(text));

  n = 0;
  for (const char* text :
       {"100\n2\n 240 6 3\n0 255 0 0\n2 0 255 0\n4 0 0 255\n241 -1 2\n0 9 9 9\n3 99 99 99\n",
        "250\r\n1\r\n\t17\t4\t1\r\n1\t1\t2\t3\r\n", "80\n0\n"})
    WriteSeed(out / "palette_cycling", "cycle" + std::to_string(++n), std::string(text));
}

void SoundVideoSeeds(const fs::path& out)
{
  // Movies of our encoder: a short clip with sound, a single silent frame.
  for (const bool withSound : {true, false})
  {
    SSmackSource source;
    source.width = withSound ? 16 : 13;
    source.height = 8;
    source.frameTime = 40;
    const uint32_t frames = withSound ? 3 : 1;
    for (uint32_t f = 0; f < frames; ++f)
    {
      std::vector<uint8_t> frame(source.width * source.height);
      for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<uint8_t>(i < 16 ? 5 : (i * 3 + f * 7) % 40);
      source.frames.push_back(frame);
    }
    source.palettes.push_back(std::vector<uint8_t>(768, 0));
    for (int i = 0; i < 768; ++i)
      source.palettes[0][i] = static_cast<uint8_t>(i);
    if (withSound)
    {
      source.soundRate = 22050;
      source.soundChannels = 2;
      for (int i = 0; i < 2 * 22050 * 120 / 1000; ++i)
        source.sound.push_back(static_cast<int16_t>(i * 31));
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!EncodeSmacker(source, bytes, error))
      Fail(error);
    WriteSeed(out / "smack_movie", withSound ? "talking.smk" : "still.smk", bytes.data(), bytes.size());
  }
  // Wave images as the sound banks hold them: 16-bit stereo, 8-bit mono.
  const struct
  {
    const char* name;
    uint32_t rate;
    uint16_t channels, bits;
  } waves[] = {{"click.wav", 22050, 2, 16}, {"low.wav", 11025, 1, 8}};
  for (const auto& wave : waves)
  {
    const uint32_t dataBytes = 64u * wave.channels * wave.bits / 8;
    std::vector<uint8_t> bytes(44 + dataBytes);
    WriteWavHeader(bytes.data(), wave.rate, wave.channels, wave.bits, dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i)
      bytes[44 + i] = static_cast<uint8_t>(i * 13);
    WriteSeed(out / "wav_image", wave.name, bytes.data(), bytes.size());
  }
}

// Pictures as the art packages hold them: RGBA with holes and team-colour
// pixels, an opaque picture and an empty one, written by our PNG writer.
void ArtSeeds(const fs::path& out)
{
  const fs::path folder = out / "art_picture";
  fs::create_directories(folder);
  const int sizes[3][2] = {{24, 30}, {9, 5}, {1, 1}};
  for (int i = 0; i < 3; ++i)
  {
    SRgbaPicture picture = MakePicture(sizes[i][0], sizes[i][1]);
    for (int y = 0; y < picture.height; ++y)
    {
      for (int x = 0; x < picture.width; ++x)
      {
        if (i == 2 || (x + y) % 3 != 0)
        {
          const bool team = (x * y) % 5 == 0;
          PutPixel(picture, x, y, team ? SRgb{200, 0, 110} : SRgb{40 + 7 * x, 90 + 3 * y, 60});
        }
      }
    }
    std::string error;
    if (!WritePng((folder / ("art" + std::to_string(i) + ".png")).string(), picture, error))
    {
      Fail(error);
    }
    // The same pixels raw: the width, then the RGBA rows.
    std::vector<uint8_t> raw = {static_cast<uint8_t>(picture.width)};
    raw.insert(raw.end(), picture.rgba.begin(), picture.rgba.end());
    WriteSeed(folder, "raw" + std::to_string(i), raw.data(), raw.size());
  }
  // A file of some 70 bytes that states 20000 x 20000 pixels.
  WriteSeed(folder, "claims.png", zvtest::PngStatingSize(20000, 20000));
}

// The icon package's file: two icons on a square of 24 (escapes, a hidden
// flag, arcs, smooth and relative curves), and path data alone.
void IconSetSeeds(const fs::path& out)
{
  const fs::path folder = out / "icon_set";
  fs::create_directories(folder);
  WriteSeed(folder, "icons.json",
            "{\n\t\"prefix\": \"game-icons\",\n\t\"icons\": {\n"
            "\t\t\"ring\": {\"body\": \"<path fill=\\\"currentColor\\\" d=\\\"M12 2a10 10 0 1 0 .1 0zm0 4a6 "
            "6 0 1 1-.1 "
            "0z\\\"/>\"},\n"
            "\t\t\"leaf\": {\"hidden\": true, \"body\": \"<path d=\\\"M2 22C4 10 10 4 22 2c-2 12-8 18-20 "
            "20zm4-4q6-2 10-10t2 2s-4 6-8 8h-2v-2l1-1L6 18\\\"/>\"}\n\t},\n\t\"width\": 24,\n\t\"height\": "
            "24\n}\n");
  WriteSeed(folder, "path", "M0 0h10v10H0zM3 3l4 0 0 4-4 0z m1 1 a2 1 30 0 1 2 2");
}

// Terrain tile databases: a group of the sample's tile variations whole, the
// same group with a variant missing, and a name of no terrain.
void TileSeeds(const fs::path& out)
{
  uint8_t palette[1024] = {};
  const std::vector<std::vector<std::string>> sets = {
      {"HUP0500", "HUP0501"}, {"HUP0500", "HUP0502"}, {"HUP0500", "XXP0000"}};
  fs::create_directories(out / "tile_db");
  int n = 0;
  for (const auto& names : sets)
  {
    std::vector<SNamedPicture> pictures;
    for (const std::string& name : names)
    {
      SNamedPicture picture;
      picture.name = name;
      picture.picture.width = 8;
      picture.picture.height = 4;
      picture.picture.index.assign(32, 40);
      picture.picture.opaque.assign(32, 1);
      pictures.push_back(picture);
    }
    std::vector<SContainerRecord> records;
    std::string error;
    if (!MakeImageDbRecords(pictures, palette, records, error) ||
        !WriteResourceContainer((out / "tile_db" / ("tiles" + std::to_string(n++) + ".dbi")).string(),
                                records, error))
      Fail(error);
  }
}

// What peers of network play send: a host's side (first byte 0: no
// password, 2: with one, 6: with one and the right proof) and a joined side
// (first byte 1), each a short conversation of frames.
void NetFrameSeeds(const fs::path& out)
{
  const GUID app = {0x46, 0x55, 0x5a, {1, 2, 3, 4, 5, 6, 7, 8}};
  const auto append = [](std::vector<uint8_t>& bytes, const std::vector<uint8_t>& frame)
  { bytes.insert(bytes.end(), frame.begin(), frame.end()); };
  std::vector<uint8_t> message(CNetMsg::kHeaderSize + 4, 0);
  PutLE32(message.data(), CNetMsg::kMagic);
  PutLE32(message.data() + CNetMsg::kSizeOffset, uint32_t(message.size()));
  std::memcpy(message.data() + CNetMsg::kNameOffset, ".?AVCSeedMsg@@", 15);

  TcpBodies::Hello hello;
  hello.application = app;
  hello.version = TcpFrame::kProtocolVersion;
  std::vector<uint8_t> host = {0};
  append(host, TcpFrame::Make(TcpFrame::kHello, 0, 1, TcpBodies::EncodeHello(hello)));
  append(host, TcpFrame::Make(TcpFrame::kCreatePlayer, 0, 1, TcpBodies::EncodeText("Gorm")));
  append(host, TcpFrame::Make(TcpFrame::kData, 1001, 1, message));
  append(host, TcpFrame::Make(TcpFrame::kSetName, 1001, 1, TcpBodies::EncodeText("Gorm II")));
  append(host, TcpFrame::Make(TcpFrame::kDestroyPlayer, 1001, 1, nullptr, 0));
  WriteSeed(out / "net_frames", "host", host.data(), host.size());

  std::vector<uint8_t> withPassword = {2};
  append(withPassword, TcpFrame::Make(TcpFrame::kHello, 0, 1, TcpBodies::EncodeHello(hello)));
  append(withPassword, TcpFrame::Make(TcpFrame::kProof, 0, 1, std::vector<uint8_t>(32, 7)));
  WriteSeed(out / "net_frames", "password", withPassword.data(), withPassword.size());
  // The same conversation as a host's, after a proof the target makes right.
  const std::size_t helloSize = TcpFrame::Make(TcpFrame::kHello, 0, 1, TcpBodies::EncodeHello(hello)).size();
  std::vector<uint8_t> passwordJoined = {2 | 4};
  passwordJoined.insert(passwordJoined.end(), withPassword.begin() + 1, withPassword.end());
  passwordJoined.insert(passwordJoined.end(), host.begin() + 1 + std::ptrdiff_t(helloSize), host.end());
  WriteSeed(out / "net_frames", "password-joined", passwordJoined.data(), passwordJoined.size());

  TcpBodies::Description description;
  description.application = app;
  description.maxPlayers = 3;
  description.name = "Moors";
  description.players = {{1, TcpBodies::kServerPlayer, "SERVER"}, {1001, 0, "Gorm"}};
  std::vector<uint8_t> guest = {1};
  append(guest, TcpFrame::Make(TcpFrame::kSessionInfo, 1, 0, TcpBodies::EncodeDescription(description)));
  append(guest, TcpFrame::Make(TcpFrame::kPlayerJoined, 1, 0, TcpBodies::EncodePlayerEvent({1002, 0})));
  append(guest, TcpFrame::Make(TcpFrame::kData, 1, 0, message));
  append(guest, TcpFrame::Make(TcpFrame::kPlayerLeft, 1, 0, TcpBodies::EncodePlayerEvent({1, 0x100})));
  WriteSeed(out / "net_frames", "guest", guest.data(), guest.size());
  // The host's word why it closes the link.
  append(guest, TcpFrame::Make(TcpFrame::kClose, 1, 0, TcpBodies::EncodeWord(TcpFrame::kCloseSilent)));
  WriteSeed(out / "net_frames", "guest-closed", guest.data(), guest.size());
}

// Every dialog of the built scripts, written by the script writer one
// dialog a seed, and two damaged headers.
void DialogSeeds(const fs::path& out, const fs::path& root)
{
  const fs::path folder = out / "dialog_script";
  fs::create_directories(folder);
  for (const char* script : {"Interf.dlg", "Menus.dlg", "terramaker.dlg"})
  {
    CAutoDialog dialogs(nullptr, CFontHandle(), false, nullptr);
    if (!dialogs.LoadFile((root / "Interf" / script).string().c_str()))
    {
      Fail(std::string("the dialog script ") + script + " did not load");
      continue;
    }
    for (const std::string& name : dialogs.GetBlockNames())
    {
      std::unique_ptr<CDialogInst> dialog(dialogs.FindDialog(name.c_str()));
      CStdFile file;
      if (dialog && file.Open((folder / (name + ".dlg")).string().c_str(), false, false, 2))
        dialog->Write(file);
    }
  }
  WriteSeed(folder, "count.dlg", "DIALOG\tDLG_A,0,0,10,10,2147483647,X\nBEGIN\nEND\n");
  WriteSeed(folder, "noend.dlg", "dialog DLG_B 0 0 9 9 0\nbegin\n  RADIO RAD_A,TOG_A,,\nEndless\n");
}

int main(int argc, char** argv)
{
  if (argc != 4)
  {
    std::fprintf(stderr, "usage: fuzz_seeds <out> <root> <content>\n");
    return 2;
  }
  const fs::path out = argv[1];
  if (zvtest::LoadSampleGlobals(LANGUAGE_ENGLISH).code != 0)
  {
    Fail("the sample game data did not load");
    return 1;
  }
  TableSeeds(out, argv[2]);
  ImageTableSeeds(out, argv[2]);
  ContainerSeeds(out);
  SettingsSeeds(out, argv[2]);
  CapitalLayerSeeds(out, argv[2]);
  ConfigSeeds(out, argv[2]);
  CsvSeeds(out, argv[3]);
  ClipLineSeeds(out, argv[3]);
  ScenarioTextSeeds(out, argv[3]);
  SaveSeeds(out, argv[3]);
  MapSaveSeed(out, argv[3]);
  LargestMapSeeds(out, argv[2], argv[3]);
  TextTableSeed(out);
  MessageSeeds(out);
  NetFrameSeeds(out);
  BattleStateSeeds(out);
  AiSavedBlockSeeds(out);
  EngineSeeds(out);
  TileSeeds(out);
  SoundVideoSeeds(out);
  ArtSeeds(out);
  IconSetSeeds(out);
  DialogSeeds(out, argv[2]);
  FileFilterSeeds(out);
  return g_failed ? 1 : 0;
}
