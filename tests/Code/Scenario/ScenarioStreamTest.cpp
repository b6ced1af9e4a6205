/*
 * Checks the layer through which scenario objects reach their stored fields: keys that tell
 * streams apart, numbered count names, holders that open and close streams, and helpers that carry
 * one value in either direction. The in-memory environment collects fields when it is built empty
 * and supplies them when it is built from a list, so the same helper call is tested for writing
 * and for reading. The helpers need an open stream and an entered record, which InRecord arranges
 * for its callers.
 */
#include "Data/Modifiers/CPercent.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/StreamCountTypes.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "TestObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using zvtest::CMemoryStreamEnv;

namespace
{
TEST(StreamKey, EntriesAreBoundedAndPrintedInOrder)
{
  const CKelmoraID unit("S001UN0002");
  CStreamKey key;
  key.AddId("UNIT_ID", &unit);
  // Both parts are cut instead of refused: the name from 16 to 10 characters, the value from 300
  // to 256.
  key.AddText("A_VERY_LONG_NAME", std::string(300, 'v').c_str());
  // A null text still makes an entry, which is why the count below is 3 and the valid indices are
  // 0 to 2.
  key.AddText("TYPE", nullptr);
  ASSERT_EQ(key.GetCount(), 3);
  EXPECT_STREQ(key.GetEntry(1)->name, "A_VERY_LON");
  EXPECT_EQ(std::strlen(key.GetEntry(1)->value), 256u);
  EXPECT_EQ(key.GetEntry(-1), nullptr);
  EXPECT_EQ(key.GetEntry(3), nullptr);

  CStreamKey small;
  small.AddId("UNIT_ID", &unit);
  small.AddText("TYPE", "COUNTSTREAM");
  // Each pair ends with a space, the last one too, so the text of a key without entries is empty.
  EXPECT_STREQ(small.ToText().c_str(), "UNIT_ID=S001UN0002 TYPE=COUNTSTREAM ");
  EXPECT_STREQ(CStreamKey().ToText().c_str(), "");
}

TEST(StreamKey, ValuesDecideEqualityAndOrderNamesDoNot)
{
  auto make = [](std::initializer_list<std::pair<const char*, const char*>> entries)
  {
    CStreamKey key;
    for (const auto& [name, value] : entries)
    {
      key.AddText(name, value);
    }
    return key;
  };
  EXPECT_EQ(make({{"A", "x"}}), make({{"B", "x"}}));
  EXPECT_LT(make({}), make({{"A", "x"}}));
  // Fewer entries first, whatever the values.
  EXPECT_LT(make({{"A", "z"}}), make({{"A", "a"}, {"B", "a"}}));
  // With equal counts and equal first values the second value decides, b before c.
  EXPECT_LT(make({{"A", "a"}, {"B", "b"}}), make({{"A", "a"}, {"B", "c"}}));
  EXPECT_FALSE(make({{"A", "b"}}) < make({{"A", "a"}}));
  // Bytes compare unsigned.
  EXPECT_LT(make({{"A", "a"}}), make({{"A", "\xE9"}}));
}

TEST(StreamCountTypes, NumbersAndNamesMatchBothWays)
{
  // These rows pin single numbers to names. The round trip below cannot do that, because it would
  // also succeed with two names exchanged in the table.
  const std::pair<int, const char*> rows[] = {
      {0, "MAP_OBJECT"},         {2, "TEXT"},         {8, "MAPEL_COUNT"}, {9, "MAPEL_SIZE"},
      {20, "INVENTORY_CONTENT"}, {27, "COUNTSTREAM"}, {28, "HINTS"}};
  for (const auto& [number, name] : rows)
  {
    EXPECT_STREQ(GetCountTypeName(number), name);
  }
  for (int number = 0; number < StreamCountTypes::Count; ++number)
  {
    // The answer is a pointer so that null can mean an unknown name; 0 is a real number, that of
    // MAP_OBJECT.
    const int* back = GetCountTypeNumber(GetCountTypeName(number));
    ASSERT_NE(back, nullptr) << number;
    EXPECT_EQ(*back, number);
  }
  EXPECT_EQ(GetCountTypeName(-1), nullptr);
  // 28 is the last number, so 29 is the first one past the end.
  EXPECT_EQ(GetCountTypeName(29), nullptr);
  EXPECT_EQ(GetCountTypeNumber("map_object"), nullptr);
  EXPECT_EQ(GetCountTypeNumber(""), nullptr);
  EXPECT_EQ(GetCountTypeNumber(nullptr), nullptr);
}

TEST(StreamHolder, NestedHoldersOpenOnceAndTheOuterCloses)
{
  CMemoryStreamEnv env;
  {
    CScenarioStreamHolder outer(&env, "SUnit.dbf", nullptr);
    ASSERT_FALSE(outer.Failed());
    {
      // The name and the key match those of the outer holder, so this one shares the stream that
      // is already open and leaves closing it to the outer holder.
      CScenarioStreamHolder inner(&env, "SUnit.dbf", nullptr);
      EXPECT_FALSE(inner.Failed());
      EXPECT_EQ(inner.Get(), outer.Get());
    }
    EXPECT_EQ(env.closed, 0);
    // Another key is another stream.
    CStreamKey key;
    key.AddText("UNIT_ID", "S001UN0001");
    CScenarioStreamHolder keyed(&env, "SUnit.dbf", &key);
    EXPECT_NE(keyed.Get(), outer.Get());
  }
  // Three holders existed but only two streams: one without a key, shared by outer and inner, and
  // one with the UNIT_ID key. Leaving the block closed both.
  EXPECT_EQ(env.opened, 2);
  EXPECT_EQ(env.closed, 2);
  EXPECT_EQ(env.FindStream("SUnit.dbf", nullptr), nullptr);
}

TEST(StreamHolder, FailsWithoutStreamOrWithAPendingError)
{
  CMemoryStreamEnv env;
  env.refusedStreams = {"SBad.dbf"};
  CScenarioStreamHolder refused(&env, "SBad.dbf", nullptr);
  EXPECT_TRUE(refused.Failed());
  CScenarioStreamHolder none(nullptr, "SUnit.dbf", nullptr);
  EXPECT_TRUE(none.Failed());
  CScenarioStreamHolder good(&env, "SUnit.dbf", nullptr);
  EXPECT_FALSE(good.Failed());
  // The holder opened without trouble, yet it counts as failed from here on: Failed also looks at
  // the environment's present error and not just at the result of opening.
  env.SetError("broken");
  EXPECT_TRUE(good.Failed());
}

class FieldHelpers : public testing::Test
{
protected:
  // Runs f in one record of a stream of env; answers f's result.
  static bool InRecord(CMemoryStreamEnv& env, const std::function<bool(IKelmoraStream*)>& f)
  {
    CScenarioStreamHolder holder(&env, "STest.dbf", nullptr);
    // The holder is tested first, so EnterRecord is not called through one that failed.
    if (holder.Failed() || !holder->EnterRecord())
    {
      return false;
    }
    // The result is kept until the record has been left, so LeaveRecord also runs when f fails.
    // The stream given to f belongs to the holder and must not be used after this function
    // returns.
    bool ok = f(holder.Get());
    holder->LeaveRecord();
    return ok;
  }
};

TEST_F(FieldHelpers, PositionKeepsTheLowBytes)
{
  CMemoryStreamEnv writer;
  int x = 300, y = 2;
  ASSERT_TRUE(
      InRecord(writer, [&](IKelmoraStream* s) { return StreamPosition(s, "POS_X", "POS_Y", &x, &y); }));
  // 300 is 256 + 44, so 44 remains. Writing also stores the reduced value in the caller's
  // variable, not just in the stream.
  EXPECT_EQ(x, 44);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(writer.Fields(), (std::vector<CMemoryStreamEnv::Field>{{"POS_X", "44"}, {"POS_Y", "2"}}));

  CMemoryStreamEnv reader({{"POS_X", "511"}, {"POS_Y", "7"}});
  int rx = 0, ry = 0;
  ASSERT_TRUE(
      InRecord(reader, [&](IKelmoraStream* s) { return StreamPosition(s, "POS_X", "POS_Y", &rx, &ry); }));
  // 511 is 256 + 255, so reading reduces a stored number in the same way.
  EXPECT_EQ(rx, 255);
  EXPECT_EQ(ry, 7);

  CMemoryStreamEnv cellReader({{"POS_X", "3"}, {"POS_Y", "4"}});
  MapPosition cell{-1, -1};
  ASSERT_TRUE(
      InRecord(cellReader, [&](IKelmoraStream* s) { return StreamPosition(s, "POS_X", "POS_Y", &cell); }));
  EXPECT_EQ(cell, (MapPosition{3, 4}));
}

TEST_F(FieldHelpers, RangedIntegersInBothDirections)
{
  struct Case
  {
    int value, min, max;
    bool ok;
  };
  // Both bounds belong to the range, and a range of one value, -5 to -5, is valid.
  const Case cases[] = {
      {1, 1, 10, true}, {10, 1, 10, true}, {11, 1, 10, false}, {0, 1, 4, false}, {-5, -5, -5, true}};
  for (const Case& c : cases)
  {
    CMemoryStreamEnv writer;
    int value = c.value;
    EXPECT_EQ(InRecord(writer, [&](IKelmoraStream* s)
                       { return StreamIntInRange(s, "MAX_LEADER", &value, c.min, c.max); }),
              c.ok)
        << c.value;
    CMemoryStreamEnv reader({{"MAX_LEADER", std::to_string(c.value)}});
    // 99 lies outside every range above, so finding it unchanged shows that a refused value was
    // not stored.
    int read = 99;
    EXPECT_EQ(InRecord(reader, [&](IKelmoraStream* s)
                       { return StreamIntInRange(s, "MAX_LEADER", &read, c.min, c.max); }),
              c.ok);
    EXPECT_EQ(read, c.ok ? c.value : 99);
    if (!c.ok)
    {
      const std::string expected = "Id 'MAX_LEADER', Value '" + std::to_string(c.value) + "' out of bound [" +
                                   std::to_string(c.min) + "," + std::to_string(c.max) + "]";
      EXPECT_NE(writer.Error().find(expected), std::string::npos) << writer.Error();
      EXPECT_NE(reader.Error().find(expected), std::string::npos) << reader.Error();
      EXPECT_TRUE(writer.Fields().empty());
    }
  }
  // An empty range fails without streaming anything.
  CMemoryStreamEnv writer;
  int value = 3;
  EXPECT_FALSE(InRecord(writer, [&](IKelmoraStream* s) { return StreamIntInRange(s, "V", &value, 5, 4); }));
  EXPECT_TRUE(writer.Fields().empty());
  // Unlike a value out of bounds, an empty range leaves no error text, so callers must look at the
  // result and not just at the error.
  EXPECT_EQ(writer.GetError(), nullptr);
}

TEST_F(FieldHelpers, TurnsAndPercentsAreSetOnlyWhenValid)
{
  struct Case
  {
    int value;
    bool turnOk, percentOk;
  };
  // Turns run from -1 to 999 and percents from -100 to 100, so the same number can pass one check
  // and fail the other: 999 is a turn but no percent, -2 a percent but no turn.
  const Case cases[] = {{-1, true, true},     {0, true, true},    {999, true, false},
                        {1000, false, false}, {-2, false, true},  {100, true, true},
                        {-100, false, true},  {101, true, false}, {-101, false, false}};
  for (const Case& c : cases)
  {
    CMemoryStreamEnv turnReader({{"CUR_TURN", std::to_string(c.value)}});
    // The starting values, 5 here and 7 for the percent, match no case, so an unwanted assignment
    // would show.
    CTurnNumber turn(5);
    EXPECT_EQ(InRecord(turnReader, [&](IKelmoraStream* s) { return StreamTurn(s, "CUR_TURN", &turn); }),
              c.turnOk)
        << c.value;
    EXPECT_EQ(turn.Get(), c.turnOk ? c.value : 5);
    if (!c.turnOk)
    {
      EXPECT_NE(turnReader.Error().find("Invalid turn '" + std::to_string(c.value) + "', field 'CUR_TURN'"),
                std::string::npos);
    }
    CMemoryStreamEnv percentReader({{"BONUS", std::to_string(c.value)}});
    CPercent percent(7);
    EXPECT_EQ(InRecord(percentReader, [&](IKelmoraStream* s) { return StreamPercent(s, "BONUS", &percent); }),
              c.percentOk)
        << c.value;
    EXPECT_EQ(percent.Get(), c.percentOk ? c.value : 7);
    if (!c.percentOk)
    {
      EXPECT_NE(
          percentReader.Error().find("Invalid percent '" + std::to_string(c.value) + "', field 'BONUS'"),
          std::string::npos);
    }
  }
  // Writing refuses an invalid value before it is written.
  CMemoryStreamEnv writer;
  CTurnNumber bad(1000);
  EXPECT_FALSE(InRecord(writer, [&](IKelmoraStream* s) { return StreamTurn(s, "CUR_TURN", &bad); }));
  EXPECT_TRUE(writer.Fields().empty());
}

TEST_F(FieldHelpers, BoundedStringsHoldAtMost256Characters)
{
  const std::string fits(256, 'a');
  CMemoryStreamEnv writer;
  easy_string text = fits.c_str();
  ASSERT_TRUE(InRecord(writer, [&](IKelmoraStream* s) { return StreamBoundedString(s, "NAME", &text); }));
  EXPECT_EQ(writer.Fields().back().value, fits);

  CMemoryStreamEnv tooLong;
  // One character over the limit: the helper refuses the whole text and writes nothing, where
  // CStreamKey would cut it.
  easy_string longText = std::string(257, 'a').c_str();
  EXPECT_FALSE(
      InRecord(tooLong, [&](IKelmoraStream* s) { return StreamBoundedString(s, "NAME", &longText); }));
  EXPECT_TRUE(tooLong.Fields().empty());
  EXPECT_NE(tooLong.GetError(), nullptr);

  CMemoryStreamEnv nullText;
  EXPECT_FALSE(
      InRecord(nullText, [&](IKelmoraStream* s) { return StreamBoundedString(s, "NAME", nullptr); }));

  // Reading replaces the text; a stored text longer than the buffer fails
  // and leaves the text empty.
  CMemoryStreamEnv reader({{"NAME", fits}});
  easy_string read = "old";
  ASSERT_TRUE(InRecord(reader, [&](IKelmoraStream* s) { return StreamBoundedString(s, "NAME", &read); }));
  EXPECT_EQ(std::string(read.c_str()), fits);
  CMemoryStreamEnv longReader({{"NAME", std::string(257, 'b')}});
  EXPECT_FALSE(
      InRecord(longReader, [&](IKelmoraStream* s) { return StreamBoundedString(s, "NAME", &read); }));
  // The string held 256 characters from the read before, so being empty shows that the failed read
  // cleared it.
  EXPECT_TRUE(read.IsEmpty());
}

TEST_F(FieldHelpers, EveryHelperFailsOnAPendingError)
{
  CMemoryStreamEnv writer;
  auto all = [](IKelmoraStream* s)
  {
    // Each value is valid for its helper, which leaves the pending error as the only cause of
    // failure.
    easy_string text = "x";
    int value = 1, x = 1, y = 1;
    CPercent percent(1);
    CTurnNumber turn(1);
    // With || the next helper runs only after the one before it has failed, so a false result
    // means that all five ran and failed. With && the first failure would hide the other four.
    return StreamBoundedString(s, "A", &text) || StreamIntInRange(s, "B", &value, 0, 5) ||
           StreamPosition(s, "C", "D", &x, &y) || StreamPercent(s, "E", &percent) ||
           StreamTurn(s, "F", &turn);
  };
  CScenarioStreamHolder holder(&writer, "STest.dbf", nullptr);
  ASSERT_TRUE(holder->EnterRecord());
  // Set only after the record was entered, so the failure comes from the helpers and not from
  // opening the stream.
  writer.SetError("earlier");
  EXPECT_FALSE(all(holder.Get()));
  EXPECT_TRUE(writer.Fields().empty());
}
}
