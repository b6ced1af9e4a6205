/*
 * Exercises the scenario map with small counted test objects: inserting, finding, sharing,
 * replacing and erasing them, then streaming whole maps to memory fields and back. A successful
 * insertion hands the object to the map while a refused one leaves it with the caller, and the
 * fixture's count of live objects catches a slip in either direction. The streaming tests take the
 * fields from Save and then reload, reorder or damage them by position, so they depend on the
 * exact layout of one count followed by six fields per object.
 */
#include "Scenario/CKelmoraScenarioMap.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using zvtest::CMemoryStreamEnv;
using zvtest::CTestObject;
using zvtest::ScenarioId;
using Fields = std::vector<CMemoryStreamEnv::Field>;

namespace
{
class ObjectMap : public testing::Test
{
protected:
  // The count is compared with its value at the start of the test, so objects alive before it do
  // not matter. Maps and stack objects of a test body are destroyed before TearDown runs, so a
  // difference there means lost or doubly released ownership.
  void SetUp() override { m_live = CTestObject::LiveCount(); }
  void TearDown() override { EXPECT_EQ(CTestObject::LiveCount(), m_live) << "an object leaked or was lost"; }

  static CKelmoraID Unit(int index) { return ScenarioId(1, "UN", index); }
  // The returned object has no owner yet: it must either be inserted with success or be deleted by
  // the test.
  static CTestObject* Make(int index, int value = 0, const char* name = "")
  {
    return new CTestObject(Unit(index), value, name);
  }

  const CKelmoraID m_scenario = ScenarioId(1, "SC", 0);

private:
  int m_live = 0;
};

TEST_F(ObjectMap, InsertFindAndErase)
{
  CKelmoraScenarioMap map(m_scenario);
  EXPECT_EQ(*map.GetScenarioId(), m_scenario);
  CTestObject* first = Make(1, 10);
  ASSERT_TRUE(map.InsertObject(first));
  const CKelmoraID id1 = Unit(1);
  EXPECT_EQ(map.FindObject(&id1), first);

  // A duplicate, null and an invalid identifier are refused; the old object stays.
  CTestObject duplicate(Unit(1), 20, "");
  // The refused objects live on the stack, so the map must not keep them; one it took over would
  // later be released as if it came from new.
  EXPECT_FALSE(map.InsertObject(&duplicate));
  EXPECT_FALSE(map.InsertObject(nullptr));
  CTestObject invalid(CKelmoraID(), 0, "");
  EXPECT_FALSE(map.InsertObject(&invalid));
  EXPECT_EQ(map.FindObject(&id1), first);
  EXPECT_EQ(map.GetObjectCount(), 1);

  EXPECT_FALSE(map.EraseObject(CKelmoraID()));
  EXPECT_FALSE(map.EraseObject(Unit(2)));
  EXPECT_TRUE(map.EraseObject(id1));
  EXPECT_EQ(map.FindObject(&id1), nullptr);
  EXPECT_EQ(map.FindObject(nullptr), nullptr);
  EXPECT_EQ(map.GetObjectCount(), 0);
}

TEST_F(ObjectMap, SharedObjectsOutliveTheirRemoval)
{
  CKelmoraScenarioMap map(m_scenario);
  ASSERT_TRUE(map.InsertObject(Make(1, 10)));
  const CKelmoraID id1 = Unit(1);
  {
    // The handle sits in an inner scope so that its share is gone before the later RemoveShared,
    // which succeeds only when the map is the sole holder.
    CKelmoraScenarioMap::ObjectPtr held = map.FindShared(&id1);
    ASSERT_TRUE(map.EraseObject(id1));
    // Erasing gave up the map's share alone, so the object is still readable through the handle.
    EXPECT_EQ(static_cast<CTestObject*>(held.Get())->value, 10);
    // Shared once more, it goes into the map without a new count.
    EXPECT_TRUE(map.InsertShared(held));
    // The call before put the object back, so this one meets its own identifier as a duplicate.
    EXPECT_FALSE(map.InsertShared(held));
    EXPECT_FALSE(map.InsertShared(CKelmoraScenarioMap::ObjectPtr()));
    // Sole ownership cannot pass while another holder shares the object.
    IKelScenarioObject* out = nullptr;
    // A refused removal changes nothing: the output pointer stays null and the object can still be
    // found.
    EXPECT_FALSE(map.RemoveShared(id1, &out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(map.FindObject(&id1), held.Get());
  }
  IKelScenarioObject* out = nullptr;
  ASSERT_TRUE(map.RemoveShared(id1, &out));
  EXPECT_EQ(map.GetObjectCount(), 0);
  EXPECT_EQ(static_cast<CTestObject*>(out)->value, 10);
  // The identifier left the map with the first removal, so there is nothing to hand out twice.
  EXPECT_FALSE(map.RemoveShared(id1, &out));
  // The caller owns it now and can insert it again.
  ASSERT_TRUE(map.InsertObject(out));
  EXPECT_EQ(map.FindObject(&id1), out);
}

TEST_F(ObjectMap, ReplaceNeedsThePresentIdentifier)
{
  CKelmoraScenarioMap map(m_scenario);
  ASSERT_TRUE(map.InsertObject(Make(1, 10)));
  // Taken with one object in the map. A successful replacement brings one object and destroys the
  // old one, so the count must return to this value.
  int live = CTestObject::LiveCount();
  CTestObject* absent = Make(2);
  EXPECT_FALSE(map.ReplaceObject(absent));
  EXPECT_EQ(map.GetObjectCount(), 1);
  // The refused object still belongs to the test; without this delete TearDown would count one too
  // many.
  delete absent;
  EXPECT_FALSE(map.ReplaceObject(nullptr));

  CTestObject* replacement = Make(1, 20);
  ASSERT_TRUE(map.ReplaceObject(replacement));
  const CKelmoraID id1 = Unit(1);
  EXPECT_EQ(map.FindObject(&id1), replacement);
  EXPECT_EQ(CTestObject::LiveCount(), live);
  // Replacing the object by itself keeps it alive and in place.
  EXPECT_TRUE(map.ReplaceObject(replacement));
  EXPECT_EQ(map.FindObject(&id1), replacement);
  EXPECT_EQ(replacement->value, 20);
  EXPECT_EQ(CTestObject::LiveCount(), live);
}

TEST_F(ObjectMap, ManyObjectsStayFoundWhileTheTableGrows)
{
  CKelmoraScenarioMap map(m_scenario);
  // Far more than the 1013 buckets the table starts with, so lookups must survive both long chains
  // and growth.
  const int count = 5000;
  for (int i = 1; i <= count; ++i)
  {
    ASSERT_TRUE(map.InsertObject(Make(i, i)));
  }
  EXPECT_EQ(map.GetObjectCount(), count);
  for (int i = 1; i <= count; ++i)
  {
    const CKelmoraID id = Unit(i);
    auto* object = FindObjectAs<CTestObject>(&map, &id);
    ASSERT_NE(object, nullptr) << i;
    EXPECT_EQ(object->value, i);
  }
  int visited = 0;
  map.ForEach([&](const IKelScenarioObject*) { ++visited; });
  EXPECT_EQ(visited, count);
}

// Saves a map into memory fields.
Fields Save(const CKelmoraScenarioMap& source, bool* ok)
{
  CMemoryStreamEnv env;
  *ok = const_cast<CKelmoraScenarioMap&>(source).Stream(&env);
  // Success and the absence of an error must go together. The flag travels out through ok so that
  // the calling test can stop on it with ASSERT_TRUE.
  EXPECT_EQ(env.GetError() == nullptr, *ok) << env.Error();
  return env.Fields();
}

TEST_F(ObjectMap, AnEmptyMapSavesOnlyItsCount)
{
  CKelmoraScenarioMap map(m_scenario);
  bool ok = false;
  Fields fields = Save(map, &ok);
  ASSERT_TRUE(ok);
  // The count is stored under an identifier of the map's own scenario, with type OB and index 0,
  // rather than under a fixed word.
  EXPECT_EQ(fields, (Fields{{"S001OB0000", "0"}}));

  CKelmoraScenarioMap loaded(m_scenario);
  CMemoryStreamEnv reader(fields);
  EXPECT_TRUE(loaded.Stream(&reader));
  EXPECT_EQ(loaded.GetObjectCount(), 0);
}

TEST_F(ObjectMap, SavesAndLoadsEveryObject)
{
  CKelmoraScenarioMap map(m_scenario);
  for (int i = 1; i <= 3; ++i)
  {
    ASSERT_TRUE(map.InsertObject(Make(i, i * 100, ("unit " + std::to_string(i)).c_str())));
  }
  bool ok = false;
  Fields fields = Save(map, &ok);
  ASSERT_TRUE(ok);
  // The count, then per object WHAT, OBJ_ID, the markers around its fields.
  ASSERT_EQ(fields.size(), 1u + 3u * 6u);
  // The first object spans indexes 1 to 6: WHAT, OBJ_ID, BEGOBJECT, two fields of its own and
  // ENDOBJECT. The next object therefore begins at index 7.
  EXPECT_EQ(fields[0], (CMemoryStreamEnv::Field{"S001OB0000", "3"}));
  EXPECT_EQ(fields[1], (CMemoryStreamEnv::Field{"WHAT", ".?AVCTestObject@@"}));
  EXPECT_EQ(fields[2].name, "OBJ_ID");
  EXPECT_EQ(fields[3].name, "BEGOBJECT");
  EXPECT_EQ(fields[6].name, "ENDOBJECT");

  CKelmoraScenarioMap loaded(m_scenario);
  CMemoryStreamEnv reader(fields);
  ASSERT_TRUE(loaded.Stream(&reader)) << reader.Error();
  ASSERT_EQ(loaded.GetObjectCount(), 3);
  for (int i = 1; i <= 3; ++i)
  {
    const CKelmoraID id = Unit(i);
    auto* object = FindObjectAs<CTestObject>(&loaded, &id);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->value, i * 100);
    EXPECT_EQ(std::string(object->name.c_str()), "unit " + std::to_string(i));
  }
}

// The list follows the table: bucket by bucket, each chain from its most
// recent insertion, so a loaded map holds one bucket's objects reversed.
TEST_F(ObjectMap, SavesInTheOrderOfItsTable)
{
  const uint32_t bucket = (Unit(1).GetValue() & 0x7FFFFFFF) % CKelmoraScenarioMap::kInitialBuckets;
  // Object 2 belongs in the bucket after object 1. Were object 1 in the last bucket, object 2
  // would wrap round to bucket 0 and be saved first, which would upset the expected order.
  ASSERT_LT(bucket + 1, CKelmoraScenarioMap::kInitialBuckets);
  // One full turn of the table further: 1 + 1013 = 1014, shown as 03f6 in the identifier text,
  // leaves the same remainder as index 1.
  const int sameBucket = 1 + static_cast<int>(CKelmoraScenarioMap::kInitialBuckets);
  auto order = [](const Fields& fields)
  {
    std::vector<std::string> ids;
    for (const auto& field : fields)
    {
      if (field.name == "OBJ_ID")
      {
        ids.push_back(field.value);
      }
    }
    return ids;
  };
  CKelmoraScenarioMap map(m_scenario);
  for (int index : {2, 1, sameBucket})
  {
    ASSERT_TRUE(map.InsertObject(Make(index)));
  }
  bool ok = false;
  const Fields saved = Save(map, &ok);
  ASSERT_TRUE(ok);
  // Object 1014 went in after object 1 and so heads their chain. Object 2 went in first but sits
  // in the next bucket, so it comes last.
  EXPECT_EQ(order(saved), (std::vector<std::string>{"S001UN03f6", "S001UN0001", "S001UN0002"}));

  CKelmoraScenarioMap loaded(m_scenario);
  CMemoryStreamEnv reader(saved);
  ASSERT_TRUE(loaded.Stream(&reader)) << reader.Error();
  // Loading inserted 1014 and then 1, which puts 1 at the head of the chain this time.
  EXPECT_EQ(order(Save(loaded, &ok)), (std::vector<std::string>{"S001UN0001", "S001UN03f6", "S001UN0002"}));
}

// Each damage of a saved list fails the load with a reason; the objects
// read before stay in the map for the caller to discard.
TEST_F(ObjectMap, DamagedListsFailWithAReason)
{
  CKelmoraScenarioMap map(m_scenario);
  ASSERT_TRUE(map.InsertObject(Make(1, 1)));
  ASSERT_TRUE(map.InsertObject(Make(2, 2)));
  bool ok = false;
  const Fields saved = Save(map, &ok);
  ASSERT_TRUE(ok);
  // The count takes index 0 and the first object indexes 1 to 6.
  const std::size_t second = 7; // WHAT of the second object

  struct Case
  {
    const char* what;
    std::function<void(Fields&)> damage;
    const char* reason;
    // How many objects the map holds after the failed load.
    int loaded;
  };
  // Five cases spoil the second object, when the first is already in the map. Breaking the first
  // end marker also leaves one, because an object is inserted before its end marker is checked. A
  // count of -1 stops before any object, and a count of 3 loads both objects before the third WHAT
  // is found missing.
  const Case cases[] = {
      {"unknown class", [&](Fields& f) { f[second].value = ".?AVCNothing@@"; },
       "Unknown class '.?AVCNothing@@'", 1},
      {"class of another type", [&](Fields& f) { f[second + 1].value = "S001KC0002"; },
       "Class '.?AVCTestObject@@' does not match object 'S001KC0002'", 1},
      {"duplicate", [&](Fields& f) { f[second + 1].value = f[2].value; }, "Duplicate object", 1},
      {"end marker", [&](Fields& f) { f[6].name = "ENDOBJECX"; }, "Invalid field id 'ENDOBJECT'", 1},
      {"bad identifier", [&](Fields& f) { f[second + 1].value = "S001UN"; }, "Invalid id 'S001UN'", 1},
      {"negative count", [&](Fields& f) { f[0].value = "-1"; }, "Invalid object count '-1'", 0},
      {"count beyond the list", [&](Fields& f) { f[0].value = "3"; }, "Invalid field id 'WHAT'", 2},
      {"name longer than its buffer", [&](Fields& f) { f[second].value = std::string(300, 'N'); },
       "Error reading string 'WHAT'", 1},
  };
  for (const Case& c : cases)
  {
    Fields damaged = saved;
    c.damage(damaged);
    CKelmoraScenarioMap loaded(m_scenario);
    CMemoryStreamEnv reader(damaged);
    EXPECT_FALSE(loaded.Stream(&reader)) << c.what;
    EXPECT_NE(reader.Error().find(c.reason), std::string::npos) << c.what << ": " << reader.Error();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(reader.Error().rfind("StreamTest: ", 0), 0u) << c.what;
    EXPECT_EQ(loaded.GetObjectCount(), c.loaded) << c.what;
  }
}

TEST_F(ObjectMap, AFailedSaveAlwaysGivesAReason)
{
  struct Case
  {
    const char* what;
    std::function<void(CKelmoraScenarioMap&)> prepare;
    const char* reason;
    bool refuseEndMarker = false;
  };
  // An object that fails without setting an error is the reason for the second case: the map must
  // then supply a message of its own that names the object.
  const Case cases[] = {
      {"unregistered class",
       [](CKelmoraScenarioMap& m) { m.InsertObject(new zvtest::CTestUnregistered(Unit(3), 0, "")); },
       "Unregistered class of object 'S001UN0003'"},
      {"silent object failure",
       [](CKelmoraScenarioMap& m)
       {
         CTestObject* object = Make(3);
         object->failSilently = true;
         m.InsertObject(object);
       },
       "Error streaming object 'S001UN0003'"},
      {"last end marker", [](CKelmoraScenarioMap& m) { m.InsertObject(Make(3)); },
       "Error with marker end of object 'S001UN0003'", true},
  };
  for (const Case& c : cases)
  {
    CKelmoraScenarioMap map(m_scenario);
    c.prepare(map);
    CMemoryStreamEnv writer;
    // Set before streaming, and true for the last case only, where the object itself is written
    // without trouble.
    writer.refuseEndMarker = c.refuseEndMarker;
    EXPECT_FALSE(map.Stream(&writer)) << c.what;
    EXPECT_NE(writer.Error().find(c.reason), std::string::npos) << c.what << ": " << writer.Error();
  }

  // A pending error stops the save before anything is written.
  CKelmoraScenarioMap map(m_scenario);
  CMemoryStreamEnv writer;
  writer.SetError("earlier");
  EXPECT_FALSE(map.Stream(&writer));
  EXPECT_TRUE(writer.Fields().empty());
  EXPECT_FALSE(map.Stream(nullptr));
}

TEST_F(ObjectMap, LookupsCheckTheClass)
{
  CKelmoraScenarioMap map(m_scenario);
  ASSERT_TRUE(map.InsertObject(Make(1)));
  const CKelmoraID id1 = Unit(1);
  EXPECT_NE(FindObjectAs<CTestObject>(&map, &id1), nullptr);
  // The object exists but is not a CTestDerived, so the typed lookup answers null instead of
  // handing out a wrong cast.
  EXPECT_EQ(FindObjectAs<zvtest::CTestDerived>(&map, &id1), nullptr);
  EXPECT_EQ(FindObjectAs<CTestObject>(nullptr, &id1), nullptr);
  EXPECT_EQ(FindObjectAs<CTestObject>(&map, nullptr), nullptr);
}
}
