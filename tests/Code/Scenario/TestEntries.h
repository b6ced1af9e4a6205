#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/Storage/IKelmoraStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zvtest
{
// A stand-in for an object that keeps a list of entries, each with a text
// that the object owns (as a tomb does with its losses): its own record in
// "STestE.dbf" (ENTRY_ID, OTHER_ID, FLAG, PRICE, DATA, QTY_EP) and one record
// per entry in "STestEE.dbf" under the key ENTRY_ID (OWNER optional, LEVEL,
// NAME text). It uses every kind of field. Registered as ".?AVCTestEntries@@"
// for identifiers of type "TO".
class CTestEntries : public IKelScenarioObject
{
public:
  static constexpr const char* kClassName = ".?AVCTestEntries@@";
  static constexpr const char* kTable = "STestE.dbf";
  static constexpr const char* kEntryTable = "STestEE.dbf";

  struct Entry
  {
    std::unique_ptr<CKelmoraID> owner;
    uint8_t level = 0;
    std::unique_ptr<CScenarioText> name;
  };

  explicit CTestEntries(const CKelmoraID* id);
  ~CTestEntries() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  // Appends an entry whose name holds these three texts.
  void AddEntry(const CKelmoraID* owner, uint8_t level, const char* english, const char* german,
                const char* french);

  CKelmoraID other;
  bool flag = false;
  CCurrency price;
  std::string data;
  std::vector<Entry> entries;
  // When set, the name of each entry is streamed twice in its record.
  bool nameTwice = false;

  // Both objects hold the same values.
  friend bool operator==(const CTestEntries& a, const CTestEntries& b);

private:
  bool StreamEntry(IKelmoraStream* stream, Entry* entry);

  CKelmoraID m_id;
};

// The schema files of the tables of the test objects ("STest.dbf" and the
// two above), written into a folder; the paths.
std::vector<std::string> WriteTestSchemas(const std::string& folder);
}
