/*
 * Builds scenario maps and databases for storage tests and compares what was saved with what comes
 * back. Objects count as equal when their class names and network bytes agree, with an extra
 * comparison for entry texts, which that form carries in one language only. The table helpers
 * share one walk over the rows that skips deleted ones and passes on each row's trimmed scenario
 * label. Problems are mostly reported as test failures, not returned to the caller.
 */
#include "StorageHelpers.h"

#include "ScenarioFixture.h"
#include "TestEntries.h"
#include "TestObjects.h"
#include "TestPaths.h"

#include "Base/Streams/CStreamBits.h"
#include "Content/Scenarios/ScenarioDatabase.h"
#include "Platform/Dbase/CDbfCursor.h"
#include "Platform/Dbase/DbfFormat.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"
#include "Scenario/Storage/StreamClassRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zvtest
{
namespace
{
// An object for which no stream class name is found gives an empty string.
std::string ClassOf(const IKelScenarioObject* object)
{
  char name[CKelmoraScenarioMap::kClassNameSize];
  return GetStreamClassName(name, object) ? name : "";
}

// Returns nothing because the ASSERT checks need a void function. When the table does not open or
// has no label column, no row is visited: the counts come out as 0 and the test is marked as
// failed.
template <class Visit> void ForEachRow(const std::string& table, Visit&& visit)
{
  const std::unique_ptr<CDbfCursor> cursor = CDbfCursor::Open(table);
  ASSERT_TRUE(cursor) << table;
  const DbfField* label = cursor->FindField("NO_SCEN");
  ASSERT_NE(label, nullptr);
  for (cursor->GoTop(); !cursor->Eof(); cursor->Skip(1))
  {
    // A deleted record stays in the table file with a mark, so it has to be skipped by hand.
    if (!cursor->Deleted())
    {
      visit(*cursor, std::string(DbfTrim(cursor->Raw(*label))));
    }
  }
}
}

std::string ObjectBytes(const CKelmoraScenarioMap& map, IKelScenarioObject* object)
{
  CStreamBits bits;
  CKelStreamEnvNet env(&bits);
  // A null object and a failed stream both give the empty string, so callers can test for that
  // alone.
  if (object == nullptr || !object->Stream(&map, &env))
  {
    return "";
  }
  return std::string(reinterpret_cast<const char*>(bits.GetData()), static_cast<std::size_t>(bits.GetSize()));
}

std::string MapBytes(CKelmoraScenarioMap& map)
{
  CStreamBits bits;
  CKelStreamEnvNet env(&bits);
  if (!map.Stream(&env))
  {
    return "";
  }
  return std::string(reinterpret_cast<const char*>(bits.GetData()), static_cast<std::size_t>(bits.GetSize()));
}

void ExpectSavesAndReloadsEqual(CKelmoraScenarioMap& map, const TempDir& dir)
{
  const std::string path = (dir / "reloaded.sg").string();
  {
    // The third argument picks the constructor that writes; the call with two arguments below
    // reads. The inner block ends the writer before the reader opens the same path.
    CKelStreamEnvFile env(path.c_str(), map.GetScenarioId(), static_cast<const void*>(nullptr));
    ASSERT_TRUE(map.Stream(&env)) << (env.GetError() != nullptr ? env.GetError() : "");
  }
  CKelmoraScenarioMap loaded(*map.GetScenarioId());
  CKelStreamEnvFile env(path.c_str(), map.GetScenarioId());
  ASSERT_TRUE(loaded.Stream(&env)) << (env.GetError() != nullptr ? env.GetError() : "");
  ExpectSameObjects(map, loaded);
}

void ExpectSameObjects(const CKelmoraScenarioMap& expected, const CKelmoraScenarioMap& actual,
                       bool allLanguages)
{
  EXPECT_EQ(expected.GetObjectCount(), actual.GetObjectCount());
  // Looks up each expected object in the other map; together with the equal counts this also shows
  // that the other map has no extra ones.
  expected.ForEach(
      [&](IKelScenarioObject* object)
      {
        char text[11];
        object->GetId()->ToString(text);
        IKelScenarioObject* other = actual.FindObject(object->GetId());
        // Inside the lambda a failed ASSERT leaves only this call, so the remaining objects are
        // still compared.
        ASSERT_NE(other, nullptr) << text;
        EXPECT_EQ(ClassOf(object), ClassOf(other)) << text;
        const std::string bytes = ObjectBytes(expected, object);
        // Two failed streams would both be empty and compare as equal, hence the separate check.
        EXPECT_FALSE(bytes.empty()) << text;
        EXPECT_EQ(bytes, ObjectBytes(actual, other)) << text;
        auto* entries = dynamic_cast<CTestEntries*>(object);
        if (allLanguages && entries != nullptr)
        {
          auto* read = dynamic_cast<CTestEntries*>(other);
          ASSERT_NE(read, nullptr);
          EXPECT_TRUE(*entries == *read) << text;
        }
      });
}

std::string MakeScenarioDatabase(const TempDir& dir)
{
  // The test schemas are written to the temporary folder, and the paths of the game's own tables
  // are then added to the same list.
  std::vector<std::string> schemas = WriteTestSchemas((dir / "schemas").string());
  for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "Content" / "ScenTables"))
  {
    schemas.push_back(entry.path().string());
  }
  const std::string folder = (dir / "Scenarios").string();
  std::string error;
  EXPECT_TRUE(BuildScenarioDatabase(folder, schemas, false, error)) << error;
  return folder;
}

std::unique_ptr<CKelmoraScenarioMap> MakeStoredScenario(int scenarioIndex, int entries, int extra)
{
  std::unique_ptr<CKelmoraScenarioMap> map = MakeSavedScenario(scenarioIndex);
  const CKelmoraID id = ScenarioId(scenarioIndex, "TO", 1);
  auto* object = new CTestEntries(&id);
  object->other = ScenarioId(scenarioIndex, "UN", 1);
  object->flag = true;
  object->price.Parse("G0150:R0002:Y0003:E0004:W0005");
  // The explicit length keeps the leading zero byte; without it the string would end there and be
  // empty.
  object->data = std::string("\x00\x01\xFEzv", 5);
  const CKelmoraID player = ScenarioId(scenarioIndex, "PL", 2);
  for (int i = 0; i < entries; ++i)
  {
    const std::string n = std::to_string(i + 1);
    // Entries are numbered from 1 and every other one names the player: with three entries, 1 and
    // 3 have it and 2 has null.
    object->AddEntry(i % 2 == 0 ? &player : nullptr, static_cast<uint8_t>(i + 1), ("Lost host " + n).c_str(),
                     ("Verlorenes Heer " + n).c_str(), ("Armee perdue " + n).c_str());
  }
  map->InsertObject(object);
  for (int i = 0; i < extra; ++i)
  {
    // With extra = 2 this adds units 10 and 11 with the values 1000 and 1001.
    map->InsertObject(new CTestObject(ScenarioId(scenarioIndex, "UN", 10 + i), 1000 + i, "extra"));
  }
  return map;
}

int CountRows(const std::string& table, const std::string& label)
{
  int rows = 0;
  ForEachRow(table, [&](const CDbfCursor&, const std::string& value) { rows += value == label ? 1 : 0; });
  return rows;
}

int CountAllRows(const std::string& table)
{
  int rows = 0;
  ForEachRow(table, [&](const CDbfCursor&, const std::string&) { ++rows; });
  return rows;
}

std::vector<std::string> FieldValues(const std::string& table, const std::string& label, const char* field)
{
  std::vector<std::string> values;
  ForEachRow(table,
             [&](const CDbfCursor& cursor, const std::string& value)
             {
               const DbfField* column = cursor.FindField(field);
               // A field the table does not have yields no values and no failure.
               if (value == label && column != nullptr)
               {
                 values.emplace_back(DbfTrim(cursor.Raw(*column)));
               }
             });
  return values;
}

void RelabelRows(const std::string& table, const std::string& from, const std::string& to)
{
  const std::unique_ptr<CDbfCursor> cursor = CDbfCursor::Open(table);
  ASSERT_TRUE(cursor) << table;
  const DbfField* label = cursor->FindField("NO_SCEN");
  ASSERT_NE(label, nullptr);
  std::string bytes = to;
  // Fills the label with blanks to the full column width; a longer one is cut to it.
  bytes.resize(label->length, ' ');
  for (cursor->GoTop(); !cursor->Eof(); cursor->Skip(1))
  {
    if (!cursor->Deleted() && DbfTrim(cursor->Raw(*label)) == from)
    {
      // Stops at the first failed write; rows changed before it keep the new label.
      ASSERT_TRUE(cursor->Put(*label, bytes)) << table;
    }
  }
}
}
