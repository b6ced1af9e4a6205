/*
 * Builds the whole list in the constructor. Database scenarios come first: the object list yields
 * identifier pairs, each information object is streamed alone into a temporary map, and its values
 * go into an entry. Files follow, where the header alone is read and turned into the same kind of
 * entry. Both routes end in Add, which asks the validator, and the list is sorted once after both
 * sources are in. Failures leave no error text, only fewer entries.
 */
#include "Scenario/Storage/CScenarioCatalog.h"

#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/LoadedTables.h"
#include "Platform/Os/FolderFiles.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Storage/CKelStreamDB.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/CSaveDescriptionBlock.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Storage/StreamClassRegistry.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace
{
constexpr int kQueryBufferSize = 512;
constexpr const char* kFileExtension = ".sg";

struct InfoRow
{
  CKelmoraID scenarioId;
  CKelmoraID infoId;
};

// The (scenario, information) pairs of the object list; false when a row
// names no valid information. Rows without a scenario identifier (those of
// a save not yet committed) are no scenario's.
bool ReadInfoRows(const char* folder, std::vector<InfoRow>* rows)
{
  // Declared before the table, so the table is destroyed before the connection it was opened on.
  OwnerPtr<IDBenvironment> connection(OpenDbEnvironment("catalog"));
  std::string path = folder;
  // back() needs a non-empty folder, which the constructor ensures by skipping empty ones; "data"
  // and "data/" both become "data/".
  if (path.back() != '/' && path.back() != '\\')
  {
    path += '/';
  }
  path += CKelmoraScenarioMap::kStreamName;
  char query[kQueryBufferSize];
  BuildFieldQuery(query, "WHAT", CScenarioInfo::kClassName, false);
  CDBTable table;
  connection->OpenTable(table, path.c_str(), query, 0);
  if (!table.IsOpen())
  {
    return false;
  }
  for (; !table.Eof(); table.Next())
  {
    char scenario[CKelStreamDB::kFieldBufferSize];
    char info[CKelStreamDB::kFieldBufferSize];
    if (!table.ReadString(CKelStreamEnvDB::kScenarioField, scenario) || !table.ReadString("OBJ_ID", info))
    {
      // Pairs read before the failure stay in *rows, so the caller must discard them when the
      // result is false.
      return false;
    }
    if (!IsValidIdText(scenario))
    {
      continue;
    }
    if (!IsValidIdText(info))
    {
      return false;
    }
    rows->push_back({CKelmoraID(scenario), CKelmoraID(info)});
  }
  return true;
}

// The information of one database scenario, streamed alone; false when any
// step fails.
bool LoadInfo(const char* folder, const InfoRow& row, CScenarioCatalogEntry* entry)
{
  CKelmoraScenarioMap map(row.scenarioId);
  IKelScenarioObject* object = nullptr;
  if (!CreateStreamObject(CScenarioInfo::kClassName, &row.infoId, &object))
  {
    return false;
  }
  // Only an object the map refused is deleted here; once inserted, it is left to the map on
  // success and failure alike.
  if (!map.InsertObject(object))
  {
    delete object;
    return false;
  }
  CKelStreamEnvDB env(&row.scenarioId, CKelStreamEnvDB::kModeRead, folder);
  if (!object->Stream(&map, &env) || !env.Commit())
  {
    return false;
  }
  *entry = MakeCatalogEntry(row.scenarioId, *static_cast<CScenarioInfo*>(object));
  return true;
}

// A text that is the beginning of the other orders first, so "Ab" comes before "abc", while "AB"
// and "ab" count as equal. The casts matter because tolower is undefined for negative char values,
// which accented letters can have.
bool LessNoCase(const ky_string& a, const ky_string& b)
{
  const std::string_view x(a.c_str()), y(b.c_str());
  return std::lexicographical_compare(
      x.begin(), x.end(), y.begin(), y.end(),
      [](char p, char q)
      { return std::tolower(static_cast<unsigned char>(p)) < std::tolower(static_cast<unsigned char>(q)); });
}
}

// The path stays empty and networkGame false; the empty path makes CompareNames sort this entry by
// its name.
CScenarioCatalogEntry MakeCatalogEntry(const CKelmoraID& scenarioId, const CScenarioInfo& info)
{
  CScenarioCatalogEntry entry;
  entry.creator = info.GetCreator();
  entry.sourceM = info.GetSourceM();
  entry.scenarioId = scenarioId;
  entry.description = info.GetDescription();
  entry.name = info.GetName();
  entry.mapSize = info.GetMapSize();
  entry.difficulty = info.GetScenarioDifficulty();
  entry.currentTurn = info.GetCurrentTurn();
  entry.campaign = info.GetCampaignId();
  entry.races = info.GetRaceOrder();
  return entry;
}

CScenarioCatalogEntry MakeCatalogEntry(const char* path, const CKelmoraID& scenarioId,
                                       const CSaveDescriptionBlock& block)
{
  CScenarioCatalogEntry entry;
  entry.path = path != nullptr ? path : "";
  entry.creator = block.GetCreator();
  entry.sourceM = block.GetSourceFlag();
  entry.scenarioId = scenarioId;
  entry.description = block.GetDescription();
  entry.name = block.GetName();
  entry.mapSize = block.GetMapSize();
  entry.difficulty =
      FindLoadedConstant<LDifficultyLevel>(&CGlobalData::GetDifficultyLevels, block.GetGameDifficulty());
  entry.currentTurn = CTurnNumber(block.GetCurrentTurn());
  entry.campaign = block.GetCampaign();
  // A damaged count is bounded by the four places; unknown races are left out.
  const int count = std::clamp<int32_t>(block.GetRaceCount(), 0, CSaveDescriptionBlock::kMaxRaces);
  // A stored count of 7 reads places 0 to 3, and a count of -1 reads none.
  for (int i = 0; i < count; ++i)
  {
    const LRaceCategory race =
        FindLoadedConstant<LRaceCategory>(&CGlobalData::GetRaceCategories, block.GetRace(i));
    if (race.IsBound())
    {
      // Skipping closes the gap: if the second of three races is unknown, the third lands at index
      // 1, so an index here need not match the block's place.
      entry.races.push_back(race);
    }
  }
  return entry;
}

CScenarioCatalog::CScenarioCatalog(const char* databaseFolder, const char* fileFolder,
                                   ICatalogValidate* validator, Compare compare)
{
  if (databaseFolder != nullptr && *databaseFolder != '\0')
  {
    AddDatabase(databaseFolder, validator);
  }
  if (fileFolder != nullptr && *fileFolder != '\0')
  {
    AddFiles(fileFolder, validator);
  }
  // A caller's compare must be a strict ordering, false for equal entries, as std::sort requires.
  std::sort(m_entries.begin(), m_entries.end(), compare != nullptr ? compare : &CompareNames);
  m_built = true;
}

const CScenarioCatalogEntry* CScenarioCatalog::GetEntry(int index) const
{
  return index >= 0 && index < GetCount() ? &m_entries[static_cast<std::size_t>(index)] : nullptr;
}

// A file and a database scenario are compared path against name: "saves/a.sg" orders before a
// scenario named "Zed" because s precedes z.
bool CScenarioCatalog::CompareNames(const CScenarioCatalogEntry& a, const CScenarioCatalogEntry& b)
{
  const ky_string& x = a.path.Length() != 0 ? a.path : a.name;
  const ky_string& y = b.path.Length() != 0 ? b.path : b.name;
  return LessNoCase(x, y);
}

void CScenarioCatalog::Add(CScenarioCatalogEntry entry, ICatalogValidate* validator)
{
  // The validator sees this call's own copy, so it must not keep the pointer after returning.
  if (validator == nullptr || validator->IsValid(&entry))
  {
    m_entries.push_back(std::move(entry));
  }
}

// All or nothing: every information object is loaded before the first entry is added, so if the
// third of three fails, the first two are not listed either.
void CScenarioCatalog::AddDatabase(const char* folder, ICatalogValidate* validator)
{
  std::vector<InfoRow> rows;
  if (!ReadInfoRows(folder, &rows))
  {
    return;
  }
  std::vector<CScenarioCatalogEntry> loaded(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    if (!LoadInfo(folder, rows[i], &loaded[i]))
    {
      return;
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i)
  {
    Add(std::move(loaded[i]), validator);
    // Counted even when the validator drops the entry: with indexes 3 and 7 and the latter
    // rejected, the highest is still 7.
    m_highestIndex = std::max(m_highestIndex, rows[i].scenarioId.GetCategoryIndex());
  }
}

void CScenarioCatalog::AddFiles(const char* folder, ICatalogValidate* validator)
{
  for (const std::string& path : ListFolderFiles(folder, kFileExtension))
  {
    CKelmoraID scenarioId;
    CSaveDescriptionBlock block;
    bool networkGame = false;
    // A file whose header fails is skipped and the loop goes on, unlike a database failure, which
    // drops that whole source.
    if (ReadSaveFileHeader(path.c_str(), &scenarioId, block.Data(), &networkGame))
    {
      CScenarioCatalogEntry entry = MakeCatalogEntry(path.c_str(), scenarioId, block);
      entry.networkGame = networkGame;
      Add(std::move(entry), validator);
    }
  }
}
