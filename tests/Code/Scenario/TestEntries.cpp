/*
 * Implements a test object whose state spans a head record and one further record for each entry,
 * and writes the schema files of the test tables. One body serves both directions: values go from
 * the members into the stream when writing, and back when reading. The head record passes first,
 * because its count tells the reading side how many entry records follow and its identifier is
 * their key. The comparison at the end lets a test check an object that was read against the one
 * written.
 */
#include "TestEntries.h"

#include "TestFiles.h"

#include "Base/IdTypeTable.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/CStreamRegister.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"
#include "Scenario/Storage/StreamRecord.h"

#include <filesystem>

namespace zvtest
{
namespace
{
// A namespace-scope object, so the registration happens during static initialization and needs no
// call from a test.
const CStreamRegister<CTestEntries> s_entries(CTestEntries::kClassName,
                                              IdTypeTable::Instance().NumberOf("TO"));
constexpr int kDataCapacity = 64;

// A missing text equals nothing, not even another missing one. AddEntry and a completed read both
// give an entry its text.
bool SameText(const CScenarioText* a, const CScenarioText* b)
{
  return a != nullptr && b != nullptr && *a == *b;
}

// Unlike a text, an owner is optional, so two absent owners count as equal.
bool SameId(const CKelmoraID* a, const CKelmoraID* b)
{
  return (a == nullptr && b == nullptr) || (a != nullptr && b != nullptr && *a == *b);
}
}

CTestEntries::CTestEntries(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID())
{
  price.Clear();
}

CTestEntries::~CTestEntries() = default;

void CTestEntries::AddEntry(const CKelmoraID* owner, uint8_t level, const char* english, const char* german,
                            const char* french)
{
  Entry entry;
  // The entry owns a copy, so the caller's identifier need not outlive the call.
  entry.owner.reset(owner != nullptr ? new CKelmoraID(*owner) : nullptr);
  entry.level = level;
  entry.name = std::make_unique<CScenarioText>(m_id);
  entry.name->SetAll(english, german, french);
  entries.push_back(std::move(entry));
}

// Passes the fields of one entry in the fixed order OWNER, LEVEL, NAME, and stops at the first
// that fails.
bool CTestEntries::StreamEntry(IKelmoraStream* stream, Entry* entry)
{
  // The stream may replace the raw pointer, so ownership is given up for the call and taken back
  // before the first return. A failed call therefore does not leak the owner.
  CKelmoraID* owner = entry->owner.release();
  const bool streamed = stream->StreamOptionalId("OWNER", &owner);
  entry->owner.reset(owner);
  if (!streamed || !stream->StreamByte("LEVEL", &entry->level))
  {
    return false;
  }
  if (stream->IsReading())
  {
    // Entries made by the resize in Stream have no text yet, and the stream needs an object to
    // fill.
    entry->name = std::make_unique<CScenarioText>(m_id);
  }
  return stream->StreamText("NAME", entry->name.get()) &&
         (!nameTwice || stream->StreamText("NAME", entry->name.get()));
}

bool CTestEntries::Stream(const IKelmoraObjectMap*, IKelmoraStreamEnv* env)
{
  return StreamRecord(env, kTable, nullptr,
                      [this, env](IKelmoraStream* stream)
                      {
                        // The locals carry the current values into the stream when writing and
                        // receive the stored ones when reading.
                        char bytes[kDataCapacity] = {};
                        int length = static_cast<int>(data.size());
                        data.copy(bytes, sizeof bytes);
                        int count = static_cast<int>(entries.size());
                        if (!stream->StreamId("ENTRY_ID", &m_id) || !stream->StreamId("OTHER_ID", &other) ||
                            !stream->StreamBool("FLAG", &flag) || !stream->StreamCurrency("PRICE", &price) ||
                            !stream->StreamBinary("DATA", bytes, &length, kDataCapacity) ||
                            !stream->StreamInt("QTY_EP", &count))
                        {
                          return false;
                        }
                        // The data and the entries are replaced only after the whole head record
                        // has passed, so a failure in it leaves both as they were.
                        if (stream->IsReading())
                        {
                          data.assign(bytes, static_cast<std::size_t>(length));
                          entries.clear();
                          // A negative count is treated as zero. Clearing first means that no
                          // owner or text of an earlier entry survives.
                          entries.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
                        }
                        // Built after ENTRY_ID has passed, so that on reading the key holds the
                        // identifier just read.
                        CStreamKey key;
                        key.AddId("ENTRY_ID", &m_id);
                        for (Entry& entry : entries)
                        {
                          if (!StreamRecord(env, kEntryTable, &key,
                                            [&](IKelmoraStream* rows) { return StreamEntry(rows, &entry); }))
                          {
                            return false;
                          }
                        }
                        return true;
                      });
}

// The switch nameTwice is not compared, as it steers streaming and is not part of the stored
// values.
bool operator==(const CTestEntries& a, const CTestEntries& b)
{
  if (!(*a.GetId() == *b.GetId()) || !(a.other == b.other) || a.flag != b.flag || !(a.price == b.price) ||
      a.data != b.data || a.entries.size() != b.entries.size())
  {
    return false;
  }
  // The sizes were found equal above, so one index is valid for both lists.
  for (std::size_t i = 0; i < a.entries.size(); ++i)
  {
    const CTestEntries::Entry& x = a.entries[i];
    const CTestEntries::Entry& y = b.entries[i];
    if (!SameId(x.owner.get(), y.owner.get()) || x.level != y.level || !SameText(x.name.get(), y.name.get()))
    {
      return false;
    }
  }
  return true;
}

std::vector<std::string> WriteTestSchemas(const std::string& folder)
{
  const std::filesystem::path dir(folder);
  // Succeeds as well when the folder already exists, so the schemas can be written into it again.
  std::filesystem::create_directories(dir);
  WriteFile(dir / "STest.fields", "VALUE:N:11\nNAME:C:254\n");
  WriteFile(dir / "STestE.fields",
            "ENTRY_ID:C:10\nOTHER_ID:C:10\nFLAG:L:1\nPRICE:C:29\nDATA:C:254\nQTY_EP:N:11\n");
  WriteFile(dir / "STestEE.fields", "ENTRY_ID:C:10\nOWNER:C:10\nLEVEL:N:3\n");
  return {(dir / "STest.fields").string(), (dir / "STestE.fields").string(),
          (dir / "STestEE.fields").string()};
}
}
