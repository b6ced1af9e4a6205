#include "MessageBytes.h"
#include "MessageSamples.h"
#include "ScenarioFixture.h"

#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdChatMsg.h"
#include "Client/Commands/CCmdCloseBagMsg.h"
#include "Client/Commands/CCmdGiveGoldMsg.h"
#include "Client/Commands/CCmdNobleResultMsg.h"
#include "Client/Commands/CCmdStackVisitMsg.h"
#include "Client/Commands/CCmdTerrainChangeMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CCmdUpdateObjMsg.h"
#include "Client/Commands/CommandFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
std::unique_ptr<CCommandMsg> Made(int type)
{
  return std::unique_ptr<CCommandMsg>(CreateCommandMsg(type));
}

// The factory makes each class from its number; a command it makes reads a
// sample of its class and writes the same bytes again. The end of a turn and
// numbers outside the table give nothing.
TEST(CommandFactory, MakesEveryTypeThatReadsItsSampleBackByteIdentical)
{
  ASSERT_TRUE(LoadProcessGlobalData());
  std::set<int> types;
  for (const MessageSample& sample : CommandSamples())
  {
    const auto blank = sample.blank();
    const int type = dynamic_cast<CCommandMsg&>(*blank).GetType();
    EXPECT_TRUE(types.insert(type).second) << sample.name;
    const auto made = Made(type);
    if (type == kCmdEndTurn)
    {
      EXPECT_EQ(made, nullptr);
      continue;
    }
    ASSERT_NE(made, nullptr) << sample.name;
    EXPECT_STREQ(made->GetMsgName(), sample.name.c_str());
    EXPECT_EQ(made->GetType(), type);
    const Bytes bytes = WriteMessage(*sample.make());
    ReadMessage(*made, bytes);
    EXPECT_EQ(WriteMessage(*made), bytes) << sample.name;
  }
  EXPECT_EQ(types.size(), std::size_t(kCommandTypeCount));
  EXPECT_EQ(*types.begin(), 0);
  EXPECT_EQ(*types.rbegin(), kCommandTypeCount - 1);
  for (int type : {-1, int(kCommandTypeCount), 1000})
  {
    EXPECT_EQ(Made(type), nullptr) << type;
  }
}

// The acknowledgement, blocking and group columns of the command table.
TEST(CommandFactory, ClassesAnswerTheirRoles)
{
  struct Row
  {
    int type;
    bool acknowledge;
    bool blocking;
    int role;
  };
  const Row rows[] = {
      {kCmdMoveStack, false, true, kGroupPlain},      {kCmdStackVisit, true, false, kGroupPlain},
      {kCmdStackIllusion, true, true, kGroupPlain},   {kCmdBattleStart, false, true, kGroupOpens},
      {kCmdBattleResult, true, true, kGroupPlain},    {kCmdNobleAction, false, true, kGroupOpens},
      {kCmdNobleResult, true, true, kGroupCloses},    {kCmdOpenBag, false, true, kGroupOpens},
      {kCmdCloseBag, false, true, kGroupCloses},      {kCmdProposeTrade, true, true, kGroupOpens},
      {kCmdTradeAccept, true, true, kGroupCloses},    {kCmdProposeAlliance, true, true, kGroupOpens},
      {kCmdAcceptAlliance, true, true, kGroupCloses}, {kCmdBreakAlliance, true, true, kGroupOpens},
      {kCmdBeginTurn, false, true, kGroupPlain},      {kCmdScenarioEnd, true, true, kGroupPlain},
      {kCmdEraseObj, false, true, kGroupPlain},       {kCmdChat, true, true, kGroupPlain},
  };
  for (const Row& row : rows)
  {
    const auto command = Made(row.type);
    ASSERT_NE(command, nullptr) << row.type;
    EXPECT_EQ(command->NeedsAcknowledge(), row.acknowledge) << row.type;
    EXPECT_EQ(command->IsBlocking(), row.blocking) << row.type;
    EXPECT_EQ(command->GetGroupRole(), row.role) << row.type;
  }
  const CKelmoraID winner = Id(9);
  CCmdBattleResultMsg over(BattleRecord(), BattleResultRecord(), &winner, {});
  EXPECT_EQ(over.GetGroupRole(), kGroupCloses);
}

// Touched objects: the first flag of an identifier stays, the invalid
// identifier is refused, and the wire holds them ascending by unsigned value.
TEST(CommandBase, TouchedObjectsAreUniqueAndWrittenAscending)
{
  CCmdCloseBagMsg command;
  const CKelmoraID high = CKelmoraID::FromValue(0xC1000005u);
  EXPECT_TRUE(command.AddObject(high, false));
  EXPECT_TRUE(command.AddObject(Id(7), true));
  EXPECT_FALSE(command.AddObject(Id(7), false));
  EXPECT_FALSE(command.AddObject(CKelmoraID(), true));
  // The low identifier sorts before the invalid one and is added; the
  // invalid one stops the rest.
  const CKelmoraID low = CKelmoraID::FromParts(0, 0, 1, 1);
  NetIdSet withInvalid;
  withInvalid.Insert(low);
  withInvalid.Insert(Id(8));
  withInvalid.Insert(CKelmoraID());
  EXPECT_FALSE(command.AddObjects(withInvalid, true));

  CCommandMsg::ObjectList objects;
  command.GetObjects(objects);
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0], std::make_pair(low, true));
  EXPECT_EQ(objects[1], std::make_pair(Id(7), true));
  EXPECT_EQ(objects[2], std::make_pair(high, false));

  const Bytes bytes = WriteMessage(command);
  ASSERT_EQ(bytes.size(), 44u + 1 + 4 + 15);
  EXPECT_EQ(bytes[44], 0); // no target player
  EXPECT_EQ(Word(bytes, 45), 3u);
  EXPECT_EQ(Word(bytes, 49), low.GetValue());
  EXPECT_EQ(bytes[53], 1);
  EXPECT_EQ(Word(bytes, 54), Id(7).GetValue());
  EXPECT_EQ(Word(bytes, 59), high.GetValue());
  EXPECT_EQ(bytes[63], 0);

  CCmdUpdateObjMsg bare;
  EXPECT_EQ(WriteMessage(bare).size(), 44u + 1 + 4);
}

// Wire orders that differ from the order of the fields.
TEST(CommandBase, FieldsTravelInTheirWireOrder)
{
  const int body = 44 + 1 + 4;
  CCmdNobleResultMsg noble(Id(1), Id(2), Id(3), Id(4), -9, 6, 1);
  const Bytes nobleBytes = WriteMessage(noble);
  EXPECT_EQ(Word(nobleBytes, body + 16), 6u);                        // action
  EXPECT_EQ(nobleBytes[body + 20], 1);                               // success
  EXPECT_EQ(Word(nobleBytes, body + 21), static_cast<uint32_t>(-9)); // value last

  CCmdTerrainChangeMsg terrain({}, LTerrainCategory(nullptr, 4), POINT{5, 6}, nullptr);
  const Bytes terrainBytes = WriteMessage(terrain);
  ASSERT_EQ(terrainBytes.size(), std::size_t(body + 8 + 1 + 4 + 4));
  EXPECT_EQ(Word(terrainBytes, body), 5u);
  EXPECT_EQ(terrainBytes[body + 8], 0); // no player
  EXPECT_EQ(Word(terrainBytes, body + 9), 4u);
  EXPECT_EQ(Word(terrainBytes, body + 13), 0u);

  CCmdChatMsg empty("", LRaceCategory(nullptr, 3));
  const Bytes chat = WriteMessage(empty);
  ASSERT_EQ(chat.size(), std::size_t(body + 4 + 4 + 4 + 1));
  EXPECT_EQ(Word(chat, body), 3u);
  EXPECT_EQ(Word(chat, body + 4), 1u);
  EXPECT_EQ(Word(chat, body + 8), 1u);
  EXPECT_EQ(chat[body + 12], 0);
}

// The chat command's second length is what is read: one beyond the message
// or 0 reads nothing, and the text ends at its first NUL.
TEST(CommandBase, ChatLengthIsCheckedAgainstTheMessage)
{
  const int lengthAt = 44 + 1 + 4 + 4 + 4;
  CCmdChatMsg sent("Rise up", LRaceCategory(nullptr, 1));
  const Bytes bytes = WriteMessage(sent);
  struct Case
  {
    uint32_t count;
    const char* text;
  };
  const Case cases[] = {{8, "Rise up"}, {9, ""}, {0xFFFFFFFFu, ""}, {0, ""}, {4, "Rise"}, {3, "Ris"}};
  for (const Case& c : cases)
  {
    Bytes damaged = bytes;
    PutWord(damaged, lengthAt, c.count);
    if (c.count == 3)
    {
      damaged[lengthAt + 4 + 1] = 0; // a NUL inside the text
      PutWord(damaged, lengthAt, 8);
    }
    const auto received = ReadAs<CCmdChatMsg>(damaged);
    EXPECT_STREQ(received.GetText().c_str(), c.count == 3 ? "R" : c.text) << c.count;
  }
}

// Counts the calls of Finish and in which half of the latch they came.
template <class Command> class CLatchSpy : public Command
{
public:
  void Finish() override { finishedIn.push_back(m_inside); }
  void Execute() override
  {
    m_inside = "execute";
    Command::Execute();
    m_inside = "";
  }
  void Acknowledge() override
  {
    const char* outer = m_inside;
    m_inside = *outer ? outer : "acknowledge";
    Command::Acknowledge();
    m_inside = outer;
  }
  std::vector<std::string> finishedIn;

private:
  const char* m_inside = "";
};

// A command finishes exactly once: a plain one inside Execute even without
// an acknowledgement, an exclusive one in whichever of Execute and
// Acknowledge comes second.
TEST(CommandBase, LatchFinishesOnceOnTheSecondHalf)
{
  using Calls = std::vector<std::string>;
  CLatchSpy<CCmdUpdateObjMsg> plain;
  plain.Execute();
  EXPECT_EQ(plain.finishedIn, Calls{"execute"});

  CLatchSpy<CCmdGiveGoldMsg> acknowledgedFirst;
  acknowledgedFirst.Acknowledge();
  EXPECT_TRUE(acknowledgedFirst.finishedIn.empty());
  acknowledgedFirst.Execute();
  EXPECT_EQ(acknowledgedFirst.finishedIn, Calls{"execute"});

  CLatchSpy<CCmdGiveGoldMsg> executedFirst;
  executedFirst.Execute();
  EXPECT_TRUE(executedFirst.finishedIn.empty());
  executedFirst.Acknowledge();
  EXPECT_EQ(executedFirst.finishedIn, Calls{"acknowledge"});
}
}

namespace
{
// Values a command starts with before the server sets them: a turn's
// income and bank start at nothing (not the invalid value), and a terrain
// that the game data does not know reads as the empty constant and is
// written on as that.
TEST(CommandValues, StartAndUnknownValuesAreThoseOfTheRules)
{
  ASSERT_TRUE(LoadProcessGlobalData());
  const CCmdTurnInfoMsg info(3, 0, 1);
  EXPECT_TRUE(info.GetIncome().IsValid() && info.GetIncome().IsZero());
  EXPECT_TRUE(info.GetBank().IsValid() && info.GetBank().IsZero());
  CCmdTurnInfoMsg copy = ReadAs<CCmdTurnInfoMsg>(WriteMessage(const_cast<CCmdTurnInfoMsg&>(info)));
  EXPECT_TRUE(copy.GetBank().IsValid() && copy.GetBank().IsZero());

  CCmdTerrainChangeMsg known({}, LTerrainCategory::L_HU, POINT{1, 2}, nullptr);
  EXPECT_EQ(ReadAs<CCmdTerrainChangeMsg>(WriteMessage(known)).GetTerrainId(), LTerrainCategory::L_HU.GetId());
  CCmdTerrainChangeMsg unknown({}, LTerrainCategory(nullptr, 77), POINT{1, 2}, nullptr);
  CCmdTerrainChangeMsg read = ReadAs<CCmdTerrainChangeMsg>(WriteMessage(unknown));
  EXPECT_FALSE(read.GetTerrain().IsBound());
  EXPECT_EQ(read.GetTerrainId(), LTerrainCategory().GetId());
  EXPECT_EQ(Word(WriteMessage(read), 44 + 1 + 4 + 8 + 1), static_cast<uint32_t>(LTerrainCategory().GetId()));
}
}
