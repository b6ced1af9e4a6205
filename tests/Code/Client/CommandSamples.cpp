/*
 * Builds sample messages for the command and chat types, each paired with the size in bytes it
 * should have, and gathers them with the request and session samples into one list of lists.
 * Command samples share a base of a player and touched objects and add their own fields to it,
 * while the chat samples go without that base. Both lists are function statics built on the first
 * call, and a sample's maker creates its message only when it runs. Sizes are counted by hand, so
 * a changed argument may need a new count.
 */
#include "MessageSamples.h"

#include "Client/Chat/CKelChatMsg.h"
#include "Client/Chat/CNetChat.h"
#include "Client/Commands/CommandClassList.h"

namespace zvtest
{
namespace
{
// The base fields every command sample carries: a target player, a held and
// a plain touched object (1 + 4 + 4 + 2 * 5 bytes).
constexpr int kBase = 44 + 19;

// Takes over the raw pointer, so the caller must not delete the command. kBase counts exactly
// these two objects at 5 bytes each; one more AddObject would put the command sizes out.
template <class T> std::unique_ptr<CNetMsg> WithBase(T* command)
{
  command->SetPlayerId(Id(3));
  command->AddObject(Id(2), false);
  command->AddObject(Id(1), true);
  return std::unique_ptr<CNetMsg>(command);
}

template <class T, class... Args> MessageSample Cmd(int fieldBytes, Args... args)
{
  MessageSample sample = Sample<T>(kBase + fieldBytes);
  // The lambda copies the arguments, so it can run after Cmd has returned and gives a fresh
  // command each time. A pointer argument is copied only as a pointer, and what it points to must
  // outlive the sample.
  sample.make = [=] { return WithBase(new T(args...)); };
  return sample;
}

const ky_vector<POINT> kPath = {{3, 4}, {4, 5}};

NetIdSet Ids(std::initializer_list<int> numbers)
{
  NetIdSet ids;
  for (int n : numbers)
  {
    ids.Insert(Id(n));
  }
  return ids;
}

// A set counts as 4 bytes plus 4 for each value: {5, 2, 4} makes the 16 at the end of the
// CCmdBattleChooseActionMsg size.
NetIntSet Ints(std::initializer_list<int32_t> values)
{
  NetIntSet set;
  for (int32_t value : values)
  {
    set.Insert(value);
  }
  return set;
}

// A second entry would enlarge the 23 bytes that the CCmdBattleResultMsg sample counts for this
// record.
BattleResultRecord Result()
{
  BattleResultRecord record;
  record.actingUnitId = Id(20);
  record.actingIsAttacker = 1;
  record.action = 0;
  record.entries.push_back(BattleResultEntry{Id(21), 0, 1, 35});
  return record;
}

// A currency counts as 30 bytes whatever the amount, for 40 as for 1040.
CCurrency Gold(int amount)
{
  CCurrency currency;
  currency.Set(0, amount);
  return currency;
}

MessageSample EraseSample()
{
  // Id(1) is held already; Id(6) joins the touched objects as held.
  MessageSample sample = Sample<CCmdEraseObjMsg>(kBase + 5 + 4 + 8);
  sample.make = []
  {
    auto* command = new CCmdEraseObjMsg();
    // Both identifiers go in before WithBase adds Id(1) again, yet the size counts it once: three
    // touched objects (6, 1 and 2), one more than the base, hence the 5. The erased list itself is
    // 4 + 2 * 4.
    command->AddErasedId(Id(6));
    command->AddErasedId(Id(1));
    return WithBase(command);
  };
  return sample;
}

MessageSample TurnInfoSample()
{
  MessageSample sample = Sample<CCmdTurnInfoMsg>(kBase + 4 + 1 + 1 + 30 + 30);
  sample.make = []
  {
    // Income and bank are set after construction, which Cmd cannot do, so this sample has its own
    // maker.
    auto* command = new CCmdTurnInfoMsg(12, 0, 1);
    command->SetIncome(Gold(40));
    command->SetBank(Gold(1040));
    return WithBase(command);
  };
  return sample;
}
}

const std::vector<MessageSample>& CommandSamples()
{
  // Static because the makers keep its address and read it whenever they run.
  static const CKelmoraID owner = Id(30);
  // An identifier or an int counts 4 bytes, a point 8, a list 4 plus its elements, and an optional
  // owner 5 when given but 1 when null. CCmdMoveStackMsg thus adds 4 + 5 + 1 + 4 + 16 = 30 to the
  // base of 63, 93 in all.
  static const std::vector<MessageSample> samples = {
      Cmd<CCmdMoveStackMsg>(4 + 5 + 1 + 4 + 16, Id(10), &owner, kPath, uint8_t{1}),
      Cmd<CCmdStackVisitMsg>(8, Id(10), Id(11)),
      Cmd<CCmdStackEnterCityMsg>(4 + 5 + 1 + 4 + 16 + 4, Id(10), &owner, Id(12), kPath),
      Cmd<CCmdStackExitCityMsg>(4 + 1 + 1 + 4 + 16, Id(10), nullptr, kPath),
      Cmd<CCmdStackDestroyedMsg>(13, Id(10), POINT{7, -2}, uint8_t{1}),
      Cmd<CCmdStackAppearMsg>(4, Id(10)),
      Cmd<CCmdStackIllusionMsg>(8, Id(10), Id(11)),
      Cmd<CCmdCastSpellMsg>(17, Id(30), Id(13), POINT{9, 9}, uint8_t{1}),
      Cmd<CCmdBattleStartMsg>(316, BattleRecord(), int32_t{2}),
      Cmd<CCmdBattleChooseActionMsg>(312 + 4 + 4 + 12 + 16, BattleRecord(), Id(20), Ints({0, 1}), Id(22),
                                     Ints({5, 2, 4})),
      Cmd<CCmdBattleResultMsg>(312 + 23 + 5 + 12, BattleRecord(), Result(), &owner,
                               UnitUpgradeList{{Id(20), Id(23)}}),
      Cmd<CCmdTerrainChangeMsg>(8 + 5 + 4 + 4 + 16, kPath, LTerrainCategory(nullptr, 3), POINT{4, 4}, &owner),
      Cmd<CCmdOccupyCityMsg>(9, Id(12), Id(30), uint8_t{1}),
      Cmd<CCmdCityGrowMsg>(4, Id(12)),
      Cmd<CCmdLootRuinMsg>(4 + 4 + 1 + 30, Id(14), Id(30), nullptr, Gold(250)),
      Cmd<CCmdNobleActionMsg>(4 + 4 + 4 + 8, Id(15), Id(10), Ints({6, 2})),
      Cmd<CCmdNobleResultMsg>(16 + 4 + 1 + 4, Id(15), Id(30), Id(10), Id(16), int32_t{-5}, int32_t{2},
                              uint8_t{1}),
      Cmd<CCmdPickupBagMsg>(4 + 8 + 4 + 8, Id(10), POINT{1, 2}, Ids({17, 18})),
      Cmd<CCmdOpenBagMsg>(8, Id(19), Id(10)),
      Cmd<CCmdCloseBagMsg>(0),
      Cmd<CCmdProposeTradeMsg>(16, Id(30), Id(17), Id(10), int32_t{300}),
      Cmd<CCmdTradeAcceptMsg>(13, Id(31), Id(17), int32_t{300}, uint8_t{1}),
      Cmd<CCmdProposeAllianceMsg>(8, Id(30), Id(31)),
      Cmd<CCmdAcceptAllianceMsg>(9, Id(30), Id(31), uint8_t{1}),
      Cmd<CCmdBreakAllianceMsg>(8, Id(31), Id(30)),
      Cmd<CCmdGiveGoldMsg>(12, Id(30), Id(31), int32_t{75}),
      Cmd<CCmdDiscoverSpyMsg>(8, Id(30), Id(31)),
      Cmd<CCmdBeginTurnMsg>(4, Id(31)),
      TurnInfoSample(),
      Cmd<CCmdEndTurnMsg>(1, uint8_t{1}),
      Cmd<CCmdGameSavedMsg>(1 + 4 + 6, uint8_t{1}, easy_string("Keep3")),
      Cmd<CCmdScenarioEndMsg>(13, Id(40), Id(41), Id(30), uint8_t{1}),
      Cmd<CCmdCheatMsg>(0),
      EraseSample(),
      Cmd<CCmdUpdateObjMsg>(0),
      Cmd<CCmdChatMsg>(4 + 4 + 4 + 5, "Hail", LRaceCategory(nullptr, 2)),
  };
  return samples;
}

const std::vector<MessageSample>& ChatSamples()
{
  static const std::vector<MessageSample> samples = {
      Sample<CNetChat>(368, 7u, "Onward", "Tamsin"),
      Sample<CKelChatMsg>(384, ky_vector<LRaceCategory>{LRaceCategory(nullptr, 4), LRaceCategory(nullptr, 1)},
                          LRaceCategory(nullptr, 2), 7u, "Onward", "Tamsin"),
  };
  return samples;
}

std::vector<const std::vector<MessageSample>*> AllMessageSamples()
{
  // Holds pointers to the lists, not copies, so the samples are shared by all callers.
  return {&RequestSamples(), &SessionSamples(), &CommandSamples(), &ChatSamples()};
}
}
