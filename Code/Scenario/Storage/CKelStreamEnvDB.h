#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Database/CDBTable.h"
#include "Base/Strings/ky_string.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDBTable;
class CKelStreamCountDB;
class CKelStreamDB;
class CScenarioTextTable;
class IDBenvironment;

// A stream environment over the scenario database: a folder of tables that
// all scenarios share, each row carrying the text of its scenario's
// identifier in NO_SCEN. Every stream is one table opened with a filter on
// NO_SCEN and its key; counters live in "SCount.dbf" and the texts of every
// object in "TScen.dbf", both kept in memory while the environment lives.
//
// Reading loads the scenario's rows. Writing puts every row aside, under a
// label of its own that no scenario carries, and only Commit swaps them in
// for the scenario's rows, table by table and key by key; so a save that
// fails, or that is never committed, leaves the stored scenario as it was and
// the rows of other scenarios are never touched.
//
// Every error text begins "StreamDB: Scenario '%s'\n"; after the first one
// every operation fails.
class CKelStreamEnvDB : public IKelmoraStreamEnv
{
public:
  static constexpr int kModeWrite = 0;
  static constexpr int kModeRead = 1;
  static constexpr const char* kCountTable = "SCount.dbf";
  static constexpr const char* kTextTable = "TScen.dbf";
  // The field of every row that names its scenario.
  static constexpr const char* kScenarioField = "NO_SCEN";

  // mode 0 writes, any other value reads; folder is the scenario database's.
  CKelStreamEnvDB(const CKelmoraID* scenarioId, int mode, const char* folder);
  CKelStreamEnvDB(const CKelStreamEnvDB&) = delete;
  CKelStreamEnvDB& operator=(const CKelStreamEnvDB&) = delete;
  // Writing without a successful Commit removes the rows put aside and
  // leaves the stored scenario unchanged.
  ~CKelStreamEnvDB() override;

  // Writing: stores the texts and counters, then puts the new rows in place
  // of the scenario's rows in every table written. True when the whole
  // scenario was stored; false, with the reason in GetError, when anything
  // failed before or during it, and then the stored scenario is the one
  // before the save. Reading: true while no error was recorded. A second
  // call answers the first one's result.
  bool Commit();

  bool IsWriting() const override { return m_mode == kModeWrite; }
  bool IsReading() const override { return m_mode != kModeWrite; }
  const char* GetError() const override;
  void SetError(const char* text) override;
  IKelmoraStreamCount* GetCountStream() override;
  IKelmoraStream* FindStream(const char* name, const CStreamKey* key) override;
  bool OpenStream(const char* name, const CStreamKey* key) override;
  // Tables stay open until the environment ends: true when the stream is open.
  bool CloseStream(IKelmoraStream* stream, const char* name, const CStreamKey* key) override;
  bool BeginObject(const CKelmoraID* id) override;
  bool EndObject(const CKelmoraID* id) override;

  const CKelmoraID& GetScenarioId() const { return m_scenarioId; }
  // The NO_SCEN value of the rows that the streams select: the scenario's
  // identifier text when reading, the label of the rows put aside when writing.
  const char* GetRowLabel() const { return m_rowLabel; }
  // The texts of the scenario, loaded on first use when reading.
  CScenarioTextTable* GetTextTable();
  // The open stream of that name and key, opened when none is; null, with a
  // reason, when the table cannot be opened.
  IKelmoraStream* FindOrOpen(const char* name, const CStreamKey& key);

  // The filter of a table's rows of one NO_SCEN label and key.
  static std::string BuildFilter(const char* label, const CStreamKey& key);

private:
  using KeyedStreams = std::map<CStreamKey, std::unique_ptr<CKelStreamDB>>;

  std::string PathOf(const char* table) const;
  bool StoreTextsAndCounters();
  bool DeleteUnreachedRows();
  bool SwapRows();
  // The tables written, the counters' first.
  std::vector<std::string> TablesInSwapOrder() const;
  // Whether the table has rows of that NO_SCEN label.
  bool HasRows(const char* table, const char* label);
  // Finishes or undoes a save of the scenario that was cut off inside
  // SwapRows, in every table of the folder.
  void RecoverInterruptedCommit();
  void DropRowsAside();
  // Changes the label of a table's rows that carry `from` and match one of
  // the keys to `to`, or deletes them when `to` is null. False, with a
  // reason, when the table fails.
  bool Relabel(const std::string& table, const KeyedStreams& keys, const char* from, const char* to);
  bool RelabelRows(CDBTable& rows, const KeyedStreams& keys, const char* to, const std::string& path);
  // Writes the rows that the streams gathered; false, with a reason, when
  // a table could not take them.
  bool EndStreamBatches();

  CKelmoraID m_scenarioId;
  int m_mode;
  ky_string m_folder;
  OwnerPtr<IDBenvironment> m_connection;
  ky_string m_error;
  OwnerPtr<CKelStreamCountDB> m_counter;
  OwnerPtr<CScenarioTextTable> m_texts;
  std::map<std::string, KeyedStreams> m_streams;
  // When writing, the rows of each table written are gathered in memory and
  // reach the file in one go before the swap (CDBTable::BeginBatch).
  std::vector<CDBTable> m_batches;
  char m_rowLabel[11] = {};
  char m_retiredLabel[11] = {};
  bool m_committed = false;
  bool m_commitResult = false;
};
