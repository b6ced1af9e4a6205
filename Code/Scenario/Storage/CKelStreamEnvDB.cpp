#include "Scenario/Storage/CKelStreamEnvDB.h"

#include "Base/Database/CDBTable.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Loading/DbReaders.h"
#include "Platform/Os/FolderFiles.h"
#include "Platform/Os/PlatformLog.h"
#include "Scenario/CScenarioTextTable.h"
#include "Scenario/Storage/CKelStreamCountDB.h"
#include "Scenario/Storage/CKelStreamDB.h"
#include "Scenario/Storage/StreamErrors.h"

#include <cassert>
#include <cctype>
#include <cstring>
#include <set>
#include <utility>

namespace
{
// The first character of the labels of rows put aside by a save and of the
// scenario's rows that a save is replacing: neither is the category letter
// of an identifier, so no scenario's NO_SCEN is ever one of them.
constexpr char kAsideMark = '~';
constexpr char kRetiredMark = '-';
constexpr int kQueryBufferSize = 512;

const char* NameOf(const char* name)
{
  return name != nullptr ? name : "";
}

std::string Upper(const char* text)
{
  std::string result(NameOf(text));
  for (char& c : result)
  {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return result;
}

// The keys of one table, grouped by their entry names: a row matches when
// its values under one group's names are one of that group's keys. The
// empty key matches every row.
class KeyMatcher
{
public:
  template <class Keys> explicit KeyMatcher(const Keys& keys)
  {
    for (const auto& entry : keys)
    {
      const CStreamKey& key = entry.first;
      std::vector<std::string> names;
      std::vector<std::string> values;
      for (int i = 0; i < key.GetCount(); ++i)
      {
        names.emplace_back(key.GetEntry(i)->name);
        values.push_back(Upper(key.GetEntry(i)->value));
      }
      m_all = m_all || names.empty();
      m_groups[names].insert(values);
    }
  }

  bool Matches(const CDBTable& table) const
  {
    if (m_all)
    {
      return true;
    }
    for (const auto& group : m_groups)
    {
      std::vector<std::string> values;
      for (const std::string& name : group.first)
      {
        char value[CKelStreamDB::kFieldBufferSize];
        if (!table.ReadString(name.c_str(), value, sizeof value))
        {
          break;
        }
        values.push_back(Upper(value));
      }
      if (values.size() == group.first.size() && group.second.count(values) != 0)
      {
        return true;
      }
    }
    return false;
  }

private:
  bool m_all = false;
  std::map<std::vector<std::string>, std::set<std::vector<std::string>>> m_groups;
};
}

CKelStreamEnvDB::CKelStreamEnvDB(const CKelmoraID* scenarioId, int mode, const char* folder)
    : m_scenarioId(scenarioId != nullptr ? *scenarioId : CKelmoraID::Invalid()), m_mode(mode),
      m_folder(NameOf(folder)), m_connection(OpenDbEnvironment("scenarios"))
{
  char text[11] = {};
  m_scenarioId.ToString(text);
  SafeStrCopy(m_rowLabel, text, sizeof m_rowLabel);
  SafeStrCopy(m_retiredLabel, text, sizeof m_retiredLabel);
  if (IsWriting())
  {
    m_rowLabel[0] = kAsideMark;
  }
  m_retiredLabel[0] = kRetiredMark;
  if (!m_scenarioId.IsValid())
  {
    SetError("Invalid scenario id");
    return;
  }
  RecoverInterruptedCommit();
}

CKelStreamEnvDB::~CKelStreamEnvDB()
{
  if (IsWriting() && !m_committed)
  {
    // Nothing of the save is stored: a caller that forgot Commit hears of it.
    char scenario[11] = {};
    PlatformLog("StreamDB: Scenario '%s' written without Commit; nothing was stored",
                m_scenarioId.ToString(scenario));
    EndStreamBatches();
    DropRowsAside();
    assert((HasError() || m_streams.empty()) && "a database save that succeeded was never committed");
  }
  EndStreamBatches();
  m_texts.Reset();
  m_counter.Reset();
  m_streams.clear();
  m_connection.Reset();
}

const char* CKelStreamEnvDB::GetError() const
{
  return m_error.Length() == 0 ? nullptr : m_error.c_str();
}

void CKelStreamEnvDB::SetError(const char* text)
{
  char scenario[11] = {};
  m_scenarioId.ToString(scenario);
  m_error += "StreamDB: Scenario '";
  m_error += scenario;
  m_error += "'\n";
  m_error += NameOf(text);
  m_error += '\n';
}

IKelmoraStreamCount* CKelStreamEnvDB::GetCountStream()
{
  if (!m_counter)
  {
    m_counter.Reset(new CKelStreamCountDB(this));
  }
  return m_counter.Get();
}

CScenarioTextTable* CKelStreamEnvDB::GetTextTable()
{
  if (!m_texts)
  {
    m_texts.Reset(new CScenarioTextTable(this));
  }
  return m_texts.Get();
}

std::string CKelStreamEnvDB::PathOf(const char* table) const
{
  std::string path = m_folder.c_str();
  if (!path.empty() && path.back() != '/' && path.back() != '\\')
  {
    path += '/';
  }
  return path + NameOf(table);
}

std::string CKelStreamEnvDB::BuildFilter(const char* label, const CStreamKey& key)
{
  char query[kQueryBufferSize];
  BuildFieldQuery(query, kScenarioField, label, false);
  std::string filter = query;
  for (int i = 0; i < key.GetCount(); ++i)
  {
    const CStreamKey::Entry* entry = key.GetEntry(i);
    BuildFieldQuery(query, entry->name, entry->value, false);
    filter += " .AND. ";
    filter += query;
  }
  return filter;
}

IKelmoraStream* CKelStreamEnvDB::FindStream(const char* name, const CStreamKey* key)
{
  auto table = m_streams.find(NameOf(name));
  if (table == m_streams.end())
  {
    return nullptr;
  }
  auto found = table->second.find(key != nullptr ? *key : CStreamKey());
  return found != table->second.end() ? found->second.get() : nullptr;
}

bool CKelStreamEnvDB::OpenStream(const char* name, const CStreamKey* key)
{
  if (HasError() || name == nullptr || FindStream(name, key) != nullptr)
  {
    return false;
  }
  const CStreamKey selected = key != nullptr ? *key : CStreamKey();
  const std::string path = PathOf(name);
  CDBTable table;
  m_connection->OpenTable(table, path.c_str(), BuildFilter(m_rowLabel, selected).c_str(), 0);
  if (!table.IsOpen())
  {
    RecordStreamError(this, "StreamEnvDB: Error opening file '%s'. %s", path.c_str(),
                      NameOf(m_connection->GetErrorText()));
    return false;
  }
  if (IsWriting() && m_streams.count(name) == 0)
  {
    if (!table.BeginBatch())
    {
      RecordStreamError(this, "StreamDB: %s \nTable: '%s'", NameOf(table.GetErrorText()), path.c_str());
      return false;
    }
    m_batches.push_back(table);
  }
  m_streams[name][selected] = std::make_unique<CKelStreamDB>(this, table, selected);
  return true;
}

IKelmoraStream* CKelStreamEnvDB::FindOrOpen(const char* name, const CStreamKey& key)
{
  IKelmoraStream* stream = FindStream(name, &key);
  if (stream == nullptr && OpenStream(name, &key))
  {
    stream = FindStream(name, &key);
  }
  return stream;
}

bool CKelStreamEnvDB::CloseStream(IKelmoraStream* stream, const char* name, const CStreamKey* key)
{
  return stream != nullptr && FindStream(name, key) == stream;
}

bool CKelStreamEnvDB::BeginObject(const CKelmoraID* /*id*/)
{
  return true;
}

bool CKelStreamEnvDB::EndObject(const CKelmoraID* /*id*/)
{
  return true;
}

bool CKelStreamEnvDB::Commit()
{
  if (m_committed)
  {
    return m_commitResult;
  }
  m_committed = true;
  if (IsReading())
  {
    return m_commitResult = !HasError();
  }
  m_commitResult =
      !HasError() && StoreTextsAndCounters() && DeleteUnreachedRows() && EndStreamBatches() && SwapRows();
  if (!m_commitResult)
  {
    EnsureStreamError(this, "Error storing the scenario");
    EndStreamBatches();
    DropRowsAside();
  }
  return m_commitResult;
}

bool CKelStreamEnvDB::StoreTextsAndCounters()
{
  // The texts store their counter, so they go first; a scenario without
  // texts has neither.
  if (m_texts && (!m_texts->IsUsable() || !m_texts->Store()))
  {
    EnsureStreamError(this, "StreamTextDB: Invalid text table");
    return false;
  }
  GetCountStream();
  if (!m_counter->IsUsable() || !m_counter->Store())
  {
    EnsureStreamError(this, "Error storing the counters");
    return false;
  }
  return true;
}

bool CKelStreamEnvDB::EndStreamBatches()
{
  bool written = true;
  for (CDBTable& table : m_batches)
  {
    if (!table.EndBatch() && written)
    {
      RecordStreamError(this, "StreamDB: %s \nTable: '%s'", NameOf(table.GetErrorText()),
                        NameOf(table.GetName()));
      written = false;
    }
  }
  m_batches.clear();
  return written;
}

bool CKelStreamEnvDB::DeleteUnreachedRows()
{
  for (auto& table : m_streams)
  {
    for (auto& stream : table.second)
    {
      if (!stream.second->DeleteUnreached())
      {
        return false;
      }
    }
  }
  return !HasError();
}

std::vector<std::string> CKelStreamEnvDB::TablesInSwapOrder() const
{
  // The counters go first: whether the scenario has counter rows tells how
  // far an interrupted swap came (RecoverInterruptedCommit).
  std::vector<std::string> tables;
  if (m_streams.count(kCountTable) != 0)
  {
    tables.emplace_back(kCountTable);
  }
  for (const auto& table : m_streams)
  {
    if (table.first != kCountTable)
    {
      tables.push_back(table.first);
    }
  }
  return tables;
}

bool CKelStreamEnvDB::SwapRows()
{
  char scenario[11] = {};
  m_scenarioId.ToString(scenario);
  const std::vector<std::string> tables = TablesInSwapOrder();
  // Retired rows that a finished save left behind go first, so that undoing
  // a step below brings back exactly the rows it retired. A save cut off
  // half-way has been recovered when the environment was made.
  for (const std::string& table : tables)
  {
    if (!Relabel(table, m_streams.at(table), m_retiredLabel, nullptr))
    {
      return false;
    }
  }
  for (const std::string& table : tables)
  {
    if (!Relabel(table, m_streams.at(table), scenario, m_retiredLabel))
    {
      for (const auto& undo : m_streams)
      {
        Relabel(undo.first, undo.second, m_retiredLabel, scenario);
      }
      return false;
    }
  }
  for (const std::string& table : tables)
  {
    if (!Relabel(table, m_streams.at(table), m_rowLabel, scenario))
    {
      for (const auto& undo : m_streams)
      {
        Relabel(undo.first, undo.second, scenario, m_rowLabel);
        Relabel(undo.first, undo.second, m_retiredLabel, scenario);
      }
      return false;
    }
  }
  // The new scenario is in place: the retired rows go, the counters' last.
  // Rows left retired by a failure here are invisible and go with the next
  // save.
  for (auto table = tables.rbegin(); table != tables.rend(); ++table)
  {
    Relabel(*table, m_streams.at(*table), m_retiredLabel, nullptr);
  }
  return true;
}

bool CKelStreamEnvDB::HasRows(const char* table, const char* label)
{
  const std::string path = PathOf(table);
  CDBTable rows;
  m_connection->OpenTable(rows, path.c_str(), BuildFilter(label, CStreamKey()).c_str(), 0);
  return rows.IsOpen() && !rows.Eof();
}

void CKelStreamEnvDB::RecoverInterruptedCommit()
{
  // Retired counter rows remain only of a save cut off inside SwapRows.
  if (!HasRows(kCountTable, m_retiredLabel))
  {
    return;
  }
  char scenario[11] = {};
  m_scenarioId.ToString(scenario);
  char aside[11] = {};
  SafeStrCopy(aside, scenario, sizeof aside);
  aside[0] = kAsideMark;
  // Without counter rows of the scenario nothing new was swapped in: the
  // retired rows come back and the rows put aside go. With them, every
  // table was retired and the rows put aside are the whole new scenario:
  // they are swapped in and the retired rows go.
  const bool swappedIn = HasRows(kCountTable, scenario);
  KeyedStreams everyRow;
  everyRow[CStreamKey()] = nullptr;
  std::vector<std::string> tables;
  for (const std::string& path : ListFolderFiles(m_folder.c_str(), ".dbf"))
  {
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    if (name != kCountTable)
    {
      tables.push_back(name);
    }
  }
  tables.emplace_back(kCountTable);
  // Each table with rows of a label is relabelled; a table without them is
  // not touched (nor opened with a filter it may not have fields for).
  auto move = [&](const std::string& table, const char* from, const char* to)
  { return !HasRows(table.c_str(), from) || Relabel(table, everyRow, from, to); };
  bool recovered = true;
  for (const std::string& table : tables)
  {
    const bool moved = swappedIn ? move(table, aside, scenario) && move(table, m_retiredLabel, nullptr)
                                 : move(table, aside, nullptr) && move(table, m_retiredLabel, scenario);
    recovered = moved && recovered;
  }
  PlatformLog("StreamDB: Scenario '%s': a save cut off while it was stored was %s", scenario,
              !recovered  ? "not recovered"
              : swappedIn ? "completed"
                          : "undone");
}

void CKelStreamEnvDB::DropRowsAside()
{
  for (const auto& table : m_streams)
  {
    Relabel(table.first, table.second, m_rowLabel, nullptr);
  }
}

bool CKelStreamEnvDB::Relabel(const std::string& table, const KeyedStreams& keys, const char* from,
                              const char* to)
{
  const std::string path = PathOf(table.c_str());
  CDBTable rows;
  m_connection->OpenTable(rows, path.c_str(), BuildFilter(from, CStreamKey()).c_str(), 0);
  if (!rows.IsOpen())
  {
    RecordStreamError(this, "StreamEnvDB: Error opening file '%s'. %s", path.c_str(),
                      NameOf(m_connection->GetErrorText()));
    return false;
  }
  // The table's changes are written together when the walk ends.
  if (!rows.BeginBatch())
  {
    RecordStreamError(this, "StreamDB: %s \nTable: '%s'", NameOf(rows.GetErrorText()), path.c_str());
    return false;
  }
  const bool relabelled = RelabelRows(rows, keys, to, path);
  if (!rows.EndBatch() && relabelled)
  {
    RecordStreamError(this, "StreamDB: %s \nTable: '%s'", NameOf(rows.GetErrorText()), path.c_str());
    return false;
  }
  return relabelled;
}

bool CKelStreamEnvDB::RelabelRows(CDBTable& rows, const KeyedStreams& keys, const char* to,
                                  const std::string& path)
{
  const KeyMatcher matcher(keys);
  while (!rows.Eof())
  {
    if (matcher.Matches(rows))
    {
      const bool changed = to != nullptr
                               ? rows.BeginEdit() && rows.WriteString(kScenarioField, to) && rows.EndEdit()
                               : rows.BeginEdit() && rows.Delete() && rows.EndEdit();
      if (!changed)
      {
        RecordStreamError(this, "StreamDB: %s \nTable: '%s'", NameOf(rows.GetErrorText()), path.c_str());
        return false;
      }
    }
    if (!rows.Next())
    {
      RecordStreamError(this, "StreamDB: %s \nTable: '%s'", NameOf(rows.GetErrorText()), path.c_str());
      return false;
    }
  }
  return true;
}
