#pragma once

#include "Base/Database/CDBTable.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

class CKelStreamEnvDB;

// One table of the scenario database, opened with a filter that selects the
// rows of one scenario (their NO_SCEN) and of one key. Records follow the
// selected rows in table order: reading walks them; writing overwrites them
// in order, appends past the last one and, when the save finishes, deletes
// the ones it did not reach. Every new row gets NO_SCEN and the key's values.
//
// Errors name the table and the key: "StreamDB: %s \nTable: '%s' \nQuery: '%s'".
class CKelStreamDB : public IKelmoraStream
{
public:
  // The width of the longest character field that the streams read.
  static constexpr int kFieldBufferSize = 256;

  CKelStreamDB(CKelStreamEnvDB* env, const CDBTable& table, const CStreamKey& key);

  IKelmoraStreamEnv* GetEnv() const override;
  bool IsWriting() const override;
  bool IsReading() const override;
  const char* GetError() const override;
  void SetError(const char* text) override;

  bool EnterRecord() override;
  bool LeaveRecord() override;

  using IKelmoraStream::StreamString;
  bool StreamString(const char* name, char* buffer, int capacity) override;
  bool StreamInt(const char* name, int* value) override;
  bool StreamByte(const char* name, uint8_t* value) override;
  bool StreamBool(const char* name, bool* value) override;
  bool StreamBinary(const char* name, void* data, int* length, int capacity) override;
  bool StreamId(const char* name, CKelmoraID* id) override;
  bool StreamCurrency(const char* name, CCurrency* value) override;
  bool StreamText(const char* name, CScenarioText* text) override;
  bool StreamOptionalId(const char* name, CKelmoraID** id) override;

  // Writing: deletes the selected rows after the last one written.
  bool DeleteUnreached();

  const CStreamKey& GetKey() const { return m_key; }

private:
  // False, with a reason, while an error is pending or no record is open.
  bool Usable(const char* name);
  // Records the table's own error text and answers false.
  bool TableFailed();
  bool WriteRowKey();
  // The name under which a text of this record is filed: the field's name
  // for the first record of the stream that holds a text of that owner and
  // field, the name and "#n" for the n-th.
  std::string TextFieldName(const CKelmoraID& owner, const char* name);

  CKelStreamEnvDB* m_env;
  CDBTable m_table;
  CStreamKey m_key;
  bool m_inRecord = false;
  // Records entered so far, and per (owner, field) the record of its last
  // text and how many records held one.
  int m_record = 0;
  std::map<std::pair<uint32_t, std::string>, std::pair<int, int>> m_textUses;
};
