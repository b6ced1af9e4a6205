/*
 * Writes lobby messages to bytes, checks sizes and offsets in those bytes, then reads them back
 * into message objects to check that the fields survive. The checks rest on a shared layout: the
 * body starts at offset 44, numbers take four bytes, flags take one, and a text is a four-byte
 * length that counts the closing zero, followed by its characters. Where words are checked at
 * fixed offsets, ASSERT_EQ on the size comes first, so a short buffer ends the test before they
 * are read.
 */
#include "MessageBytes.h"
#include "MessageSamples.h"

#include "Client/Lobby/CJoinGameMsg.h"
#include "Client/Lobby/CMenusAnsInfoMsg.h"
#include "Client/Lobby/CNextScenarioMsg.h"
#include "Client/Lobby/CPlayerListMsg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace zvtest;

namespace
{
TEST(PlayerListMsg, AnEmptyListEmptiesTheReceiversList)
{
  CPlayerListMsg empty;
  const Bytes bytes = WriteMessage(empty);
  ASSERT_EQ(bytes.size(), 48u);
  EXPECT_EQ(Word(bytes, 44), 0u);

  CPlayerListMsg receiver;
  // The receiver starts with an entry, so the final check fails if reading a count of 0 leaves the
  // old list in place.
  receiver.AddEntry(LRaceCategory(nullptr, 1), 5, "Old", false, false);
  ReadMessage(receiver, bytes);
  EXPECT_TRUE(receiver.GetEntries().empty());
}

TEST(PlayerListMsg, EntriesTravelAsRaceNameClientFreeStarted)
{
  CPlayerListMsg list;
  list.AddEntry(LRaceCategory(nullptr, 3), 0x01020304u, "Ann", true, false);
  const Bytes bytes = WriteMessage(list);
  // One entry takes 18 bytes: race 4, name length 4, "Ann" with its zero 4, client 4 and two flag
  // bytes.
  ASSERT_EQ(bytes.size(), 48u + 18);
  EXPECT_EQ(Word(bytes, 48), 3u);
  EXPECT_EQ(Word(bytes, 52), 4u);
  EXPECT_EQ(std::memcmp(bytes.data() + 56, "Ann", 4), 0);
  EXPECT_EQ(Word(bytes, 60), 0x01020304u);
  EXPECT_EQ(bytes[64], 1);
  EXPECT_EQ(bytes[65], 0);

  const CPlayerListMsg received = ReadAs<CPlayerListMsg>(bytes);
  ASSERT_EQ(received.GetEntries().size(), 1u);
  const CPlayerListEntry& entry = received.GetEntries()[0];
  EXPECT_EQ(entry.race, 3);
  EXPECT_STREQ(entry.name.c_str(), "Ann");
  EXPECT_EQ(entry.client, 0x01020304u);
  EXPECT_EQ(entry.free, 1);
  EXPECT_EQ(entry.started, 0);
}

// A count larger than the entries the buffer holds, or an entry cut short,
// keeps only the whole entries.
TEST(PlayerListMsg, KeepsOnlyTheEntriesTheBufferHolds)
{
  CPlayerListMsg list;
  list.AddEntry(LRaceCategory(nullptr, 1), 7, "Ann", false, true);
  list.AddEntry(LRaceCategory(nullptr, 2), 8, "Bob", true, false);
  Bytes bytes = WriteMessage(list);

  // Two entries end at 48 + 18 + 18 = 84, so a cut to 83 takes the last byte of Bob's entry.
  EXPECT_EQ(ReadAs<CPlayerListMsg>(CutBody(bytes, 48 + 18 + 17)).GetEntries().size(), 1u);
  PutWord(bytes, 44, 0xFFFFFFFFu);
  EXPECT_EQ(ReadAs<CPlayerListMsg>(bytes).GetEntries().size(), 2u);
}

TEST(NextScenarioMsg, AbsentLeaderIsOneByteAndItemsAscend)
{
  NetIdSet items;
  // Inserted as 40, then 9, so the ascending order in the bytes cannot come from the order of
  // insertion.
  items.Insert(Id(40));
  items.Insert(Id(9));
  CNextScenarioMsg next(nullptr, items);
  const Bytes bytes = WriteMessage(next);
  // 44 + 1 leader byte + 4 for the count + 2 * 4 for the ids = 57; a null leader has no id after
  // its byte.
  ASSERT_EQ(bytes.size(), 57u);
  EXPECT_EQ(bytes[44], 0);
  EXPECT_EQ(Word(bytes, 45), 2u);
  EXPECT_EQ(Word(bytes, 49), Id(9).GetValue());
  EXPECT_EQ(Word(bytes, 53), Id(40).GetValue());

  const CNextScenarioMsg received = ReadAs<CNextScenarioMsg>(bytes);
  EXPECT_EQ(received.GetLeader(), nullptr);
  EXPECT_EQ(received.GetItems().Size(), 2u);
}

TEST(MenusAnsInfoMsg, FieldsFollowTheFreeRacesInOrder)
{
  ky_vector<LRaceCategory> races{LRaceCategory(nullptr, 4), LRaceCategory(nullptr, 1)};
  CMenusAnsInfoMsg info(races, "Map", "", LDifficultyLevel(nullptr, 2), 500, 80, 12, 3, 1);
  const Bytes bytes = WriteMessage(info);
  // count, 4, 1; "Map"; the empty description; five words; the byte
  ASSERT_EQ(bytes.size(), 44u + 12 + 8 + 5 + 20 + 1);
  EXPECT_EQ(Word(bytes, 48), 4u);
  EXPECT_EQ(Word(bytes, 52), 1u);
  // The empty description still has length 1 for its closing zero at offset 68, so the five words
  // start at 69.
  EXPECT_EQ(Word(bytes, 64), 1u);
  EXPECT_EQ(bytes[68], 0);
  const uint32_t words[] = {2, 500, 80, 12, 3};
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(Word(bytes, 69 + 4 * i), words[i]);
  }
  EXPECT_EQ(bytes.back(), 1);

  const CMenusAnsInfoMsg received = ReadAs<CMenusAnsInfoMsg>(bytes);
  EXPECT_EQ(received.GetFreeRaceIds(), (NetIntList{4, 1}));
  EXPECT_STREQ(received.GetScenarioName(), "Map");
  EXPECT_EQ(received.GetMaxPlayers(), 3);
  EXPECT_EQ(received.GetHostStarted(), 1);
}

// Texts hold at most 255 characters: a longer one arrives cut.
TEST(JoinGameMsg, LongNameArrivesAsItsFirst255Characters)
{
  const std::string name(300, 'x');
  CJoinGameMsg join(Id(1), name.c_str());
  const CJoinGameMsg received = ReadAs<CJoinGameMsg>(WriteMessage(join));
  EXPECT_EQ(std::string(received.GetName()), name.substr(0, 255));
  EXPECT_EQ(received.GetPlayer(), Id(1));
}
}
