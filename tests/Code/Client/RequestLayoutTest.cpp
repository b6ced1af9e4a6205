/*
 * Pins the wire layout of request messages by comparing single words and bytes at fixed offsets
 * with the values put in. Bodies start at offset 44, behind the header, and the offsets in each
 * test are counted from there. Most tests then read the bytes back, some after cutting or patching
 * them, to check that the reader agrees with the writer and respects the limits of the buffer. A
 * changed field order or width therefore fails here even if writing and reading still match each
 * other.
 */
#include "MessageBytes.h"
#include "MessageSamples.h"

#include "Client/Requests/CNobleActionMsg.h"
#include "Client/Requests/CSiteBuyItemMsg.h"
#include "Client/Requests/CSiteBuyUnitMsg.h"
#include "Client/Requests/CSiteSellItemMsg.h"
#include "Client/Requests/CStackBattleActionMsg.h"
#include "Client/Requests/CStackEnrollLeaderMsg.h"
#include "Client/Requests/CStackEnrollUnitMsg.h"
#include "Client/Requests/CStackMoveMsg.h"
#include "Client/Requests/CStackSwapUnitMsg.h"

#include <gtest/gtest.h>

#include <string>

using namespace zvtest;

namespace
{
// The last point has a negative third value, so the tests also cover the sign on the wire.
CStackMoveMsg ThreePointMove()
{
  return CStackMoveMsg(Id(1), POINT{3, 4}, POINT{5, 6},
                       ky_vector<CPathPoint>{{3, 4, 0}, {4, 5, 2}, {5, 6, -7}});
}

TEST(StackMoveMsg, CarriesStackCellsAndEveryPathPoint)
{
  CStackMoveMsg move = ThreePointMove();
  const Bytes bytes = WriteMessage(move);
  ASSERT_EQ(bytes.size(), 104u);
  // In order: the stack at 44, the start cell at 48, the destination at 56, the count at 64 and
  // the points from 68. The last word is -7 in two's complement. Fifteen words of 4 bytes fill the
  // 60 bytes behind the header.
  const uint32_t expected[] = {Id(1).GetValue(), 3, 4, 5, 6, 3, 3, 4, 0, 4, 5, 2, 5, 6, 0xFFFFFFF9u};
  for (int i = 0; i < 15; ++i)
  {
    EXPECT_EQ(Word(bytes, 44 + 4 * i), expected[i]) << "word " << i;
  }
  const CStackMoveMsg received = ReadAs<CStackMoveMsg>(bytes);
  EXPECT_EQ(received.GetPath(), move.GetPath());
  EXPECT_EQ(received.GetDestination().y, 6);
}

// The count is bounded by the points the buffer holds, and a point cut short
// is left out rather than half read.
TEST(StackMoveMsg, ReadsOnlyThePointsTheBufferHolds)
{
  CStackMoveMsg move = ThreePointMove();
  Bytes bytes = WriteMessage(move);

  // The points begin at 68, so 102 leaves 34 bytes: two points of 12 and 10 bytes of the third,
  // which is dropped.
  const CStackMoveMsg cut = ReadAs<CStackMoveMsg>(CutBody(bytes, 102));
  ASSERT_EQ(cut.GetPath().size(), 2u);
  EXPECT_EQ(cut.GetPath()[1], (CPathPoint{4, 5, 2}));

  // Offset 64 holds the point count. The size word and the points stay as they were, so the buffer
  // still holds three.
  PutWord(bytes, 64, 1000000000u);
  EXPECT_EQ(ReadAs<CStackMoveMsg>(bytes).GetPath().size(), 3u);
}

// A path too long for one message is refused rather than sent cut.
TEST(StackMoveMsg, APathBeyondTheMessageLimitIsNotFramed)
{
  // 68 is the header, the stack, two cells and the count, and each point adds 12 bytes. The
  // division rounds down, so this is the largest count that stays within the limit and one more
  // point exceeds it.
  const int fits = (CNetMsg::kMaxSize - 68) / 12;
  for (int points : {fits, fits + 1})
  {
    ky_vector<CPathPoint> path;
    path.resize(static_cast<std::size_t>(points), CPathPoint{1, 2, 3});
    CStackMoveMsg move(Id(1), POINT{1, 2}, POINT{1, 2}, path);
    EXPECT_EQ(WriteMessage(move).empty(), points > fits) << points << " points";
  }
}

TEST(NobleActionMsg, OptionalObjectTakesAPresenceByteBeforeTheCategory)
{
  const CKelmoraID object = Id(9);
  struct Case
  {
    const CKelmoraID* object;
    std::size_t size;
    int categoryOffset;
  };
  // Two identifiers end at 52, where the presence byte stands. Without an object the category
  // follows at 53 and the message ends at 57; with one, its 4 bytes move both to 57 and 61.
  for (const Case& c : {Case{nullptr, 57, 53}, Case{&object, 61, 57}})
  {
    CNobleActionMsg action(Id(1), Id(2), c.object, LNobleActionCat(nullptr, 6));
    const Bytes bytes = WriteMessage(action);
    ASSERT_EQ(bytes.size(), c.size);
    EXPECT_EQ(bytes[52], c.object ? 1 : 0);
    EXPECT_EQ(Word(bytes, c.categoryOffset), 6u);

    const CNobleActionMsg received = ReadAs<CNobleActionMsg>(bytes);
    EXPECT_EQ(received.GetCategoryId(), 6);
    EXPECT_EQ(received.GetTarget(), Id(2));
    // Both sides are pointers, so a plain == would compare addresses instead of identifiers.
    EXPECT_TRUE(CKelmoraID::Equal(received.GetObject(), c.object));
  }
}

TEST(NobleActionMsg, DefaultCategoryIsNone)
{
  EXPECT_EQ(CNobleActionMsg().GetCategoryId(), -1);
  EXPECT_EQ(CNobleActionMsg().GetObject(), nullptr);
}

TEST(StackBattleActionMsg, CarriesTheBattleRecordAsItsBytes)
{
  CBattleStateBlock record;
  for (int i = 0; i < CBattleStateBlock::kSize; ++i)
  {
    // Counts down from 255 and wraps after 256 bytes, so offset 256 holds 255 again.
    record.GetBytes()[i] = static_cast<uint8_t>(255 - i);
  }
  CStackBattleActionMsg action(record, 4, Id(3));
  const Bytes bytes = WriteMessage(action);
  ASSERT_EQ(bytes.size(), 364u);
  // The record fills 312 bytes from 44, which puts the two fields behind it at 356 and 360.
  EXPECT_TRUE(std::equal(record.GetBytes(), record.GetBytes() + 312, bytes.begin() + 44));
  EXPECT_EQ(Word(bytes, 356), 4u);
  EXPECT_EQ(Word(bytes, 360), Id(3).GetValue());
  EXPECT_EQ(ReadAs<CStackBattleActionMsg>(bytes).GetRecord(), record);
}

// Selling is a purchase body with the value -1 under its own name; a unit
// purchase adds its position behind that body.
TEST(SiteMessages, SellAndUnitPurchaseShareThePurchaseBody)
{
  CSiteBuyItemMsg buy(Id(1), Id(2), Id(3), -1);
  CSiteSellItemMsg sell(Id(1), Id(2), Id(3));
  CSiteBuyUnitMsg unit(Id(1), Id(2), Id(3), 5);
  const Bytes buyBytes = WriteMessage(buy);
  const Bytes sellBytes = WriteMessage(sell);
  const Bytes unitBytes = WriteMessage(unit);

  EXPECT_EQ(WireName(sellBytes), ".?AVCSiteSellItemMsg@@");
  // Giving both end iterators makes the comparison fail on different lengths as well. The
  // comparison with the unit purchase below leaves out the second end because that body is 4 bytes
  // longer, and its size is asserted first so that the comparison stays inside the buffer.
  EXPECT_TRUE(std::equal(buyBytes.begin() + 44, buyBytes.end(), sellBytes.begin() + 44, sellBytes.end()));
  ASSERT_EQ(unitBytes.size(), 64u);
  EXPECT_TRUE(std::equal(buyBytes.begin() + 44, buyBytes.end(), unitBytes.begin() + 44));
  EXPECT_EQ(Word(unitBytes, 60), 5u);

  const CSiteBuyUnitMsg received = ReadAs<CSiteBuyUnitMsg>(unitBytes);
  EXPECT_EQ(received.GetUnitType(), Id(3));
  EXPECT_EQ(received.GetValue(), -1);
  EXPECT_EQ(received.GetPosition(), 5);
}

TEST(StackSwapUnitMsg, PutsTheGroupsFirst)
{
  // The two numbers differ, so writing them in the wrong order would be noticed.
  CStackSwapUnitMsg swap(Id(1), Id(2), 4, 1);
  const Bytes bytes = WriteMessage(swap);
  EXPECT_EQ(Word(bytes, 44), Id(1).GetValue());
  EXPECT_EQ(Word(bytes, 48), Id(2).GetValue());
  EXPECT_EQ(Word(bytes, 52), 4u);
  EXPECT_EQ(Word(bytes, 56), 1u);
}

// Names hold up to 499 characters: a longer one is cut when sent, and a
// received length beyond 500 leaves the name empty without reading on.
TEST(EnrollMessages, NamesAreBoundedTo499Characters)
{
  const std::string longName(600, 'n');
  CStackEnrollLeaderMsg leader(Id(1), Id(2), longName.c_str());
  const Bytes bytes = WriteMessage(leader);
  // The name field is a 4 byte length at 52 followed by 499 characters and a NUL. The length
  // counts the NUL, hence 500 and not 499.
  ASSERT_EQ(bytes.size(), 44u + 8 + 4 + 500);
  EXPECT_EQ(Word(bytes, 52), 500u);
  EXPECT_EQ(std::string(ReadAs<CStackEnrollLeaderMsg>(bytes).GetName()), longName.substr(0, 499));

  // Exactly 499 characters is the longest name that passes uncut.
  const std::string fullName(499, 'm');
  CStackEnrollUnitMsg unit(Id(1), Id(2), 3, fullName.c_str());
  Bytes unitBytes = WriteMessage(unit);
  EXPECT_EQ(ReadAs<CStackEnrollUnitMsg>(unitBytes).GetName(), fullName);

  // The position comes before the name, which puts the length word at 56. 501 is the first length
  // beyond the limit, and the position, already read by then, keeps its value.
  PutWord(unitBytes, 56, 501);
  const CStackEnrollUnitMsg refused = ReadAs<CStackEnrollUnitMsg>(unitBytes);
  EXPECT_STREQ(refused.GetName(), "");
  EXPECT_EQ(refused.GetPosition(), 3);
}
}
