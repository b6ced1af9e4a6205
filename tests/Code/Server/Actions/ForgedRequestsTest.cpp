#include "PlayerActionsGame.h"

#include "Base/Streams/CStreamBits.h"
#include "Base/Streams/LittleEndian.h"
#include "Client/Requests/CAcceptAllianceMsg.h"
#include "Client/Requests/CAcceptTradeMsg.h"
#include "Client/Requests/CBreakAllianceMsg.h"
#include "Client/Requests/CCastWandScrollMsg.h"
#include "Client/Requests/CGiveResourceMsg.h"
#include "Client/Requests/CNobleActionCancelMsg.h"
#include "Client/Requests/CNobleActionMsg.h"
#include "Client/Requests/CProposeAllianceMsg.h"
#include "Client/Requests/CProposeTradeMsg.h"
#include "Client/Requests/CSpellCastMsg.h"
#include "Client/Requests/CSpellResearchMsg.h"
#include "Client/Requests/CStackDismissLeaderMsg.h"
#include "Client/Requests/CStackDismissUnitMsg.h"
#include "Client/Requests/CStackEnrollLeaderMsg.h"
#include "Client/Requests/CStackEnrollUnitMsg.h"
#include "Client/Requests/CStackEquipItemMsg.h"
#include "Client/Requests/CStackExchangeItemMsg.h"
#include "Client/Requests/CStackHealUnitMsg.h"
#include "Client/Requests/CStackReviveUnitMsg.h"
#include "Client/Requests/CStackSwapUnitMsg.h"
#include "Client/Requests/CStackUpgLeaderMsg.h"
#include "Client/Requests/CStackUsePotionMsg.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFraming.h"
#include "Server/Logic/PlayerSlot.h"
#include "Server/Thread/CKelServer.h"

#include <memory>

using namespace zvtest;

namespace
{
using ForgedRequests = PlayerActionsGame;

// A seat of another person: the computer player's slot answers to this
// client while a case runs.
constexpr uint32_t kOtherClient = 4242;

// Every request a client may send, forged: naming what is not the
// sender's, an amount out of 1..9999, an answer to no proposal, or sent out
// of turn. Each is refused with its action's failure line and the whole
// scenario stays as it was. Extend this table with every new request.
TEST_F(ForgedRequests, AreRefusedAndChangeNothing)
{
  MakePeace();
  GiveHealers();
  const CKelmoraID foreign = BotStack();
  ASSERT_TRUE(foreign.IsValid());
  const CKelmoraID foreignLeader =
      OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map) { return *Stack(map, foreign)->GetLeaderId(); });
  const CKelmoraID potion = MakeItem(m_walker, kHealPotion);
  const CKelmoraID foreignSword = MakeItem(foreign, kSword);
  const CKelmoraID botSword = MakeItem(m_botCapital, kSword);
  const CKelmoraID mySword = MakeItem(m_capital, kSword);
  Change([&](CKelmoraScenarioMap& map) { ASSERT_TRUE(ApplyChangeUnitHP(foreignLeader, -5, &map, 1)); },
         {foreignLeader});
  // A noble beside the computer player's stack that was offered nothing.
  const CKelmoraID noble = NobleBeside(foreign);
  const CKelmoraID anySpell("G000SS0001");
  const POINT cell{10, 10};
  const LNobleActionCat spy = LNobleActionCat::L_SPY;

  struct Case
  {
    const char* what;
    std::shared_ptr<CNetMsg> request;
    const char* action;
    bool outOfTurn = false;
  };
  using std::make_shared;
  const Case cases[] = {
      {"another's stack swapped", make_shared<CStackSwapUnitMsg>(foreign, foreign, 0, 1), "StackSwapUnit"},
      {"a unit swapped into another's stack", make_shared<CStackSwapUnitMsg>(m_walker, foreign, 0, 1),
       "StackSwapUnit"},
      {"another's stack equipped", make_shared<CStackEquipItemMsg>(foreign, foreign, foreignSword, 0, 1),
       "StackEquipItem"},
      {"another's item equipped on mine",
       make_shared<CStackEquipItemMsg>(foreign, m_walker, foreignSword, 0, 1), "StackEquipItem"},
      {"another's leader dismissed", make_shared<CStackDismissLeaderMsg>(foreign), "StackDismissLeader"},
      {"another's unit dismissed", make_shared<CStackDismissUnitMsg>(foreignLeader, foreign),
       "StackDismissUnit"},
      {"another's unit dismissed from my stack", make_shared<CStackDismissUnitMsg>(foreignLeader, m_walker),
       "StackDismissUnit"},
      {"another's unit healed", make_shared<CStackHealUnitMsg>(foreign, foreignLeader), "StackHealUnit"},
      {"another's unit revived", make_shared<CStackReviveUnitMsg>(foreign, foreignLeader), "StackReviveUnit"},
      {"another's unit given my potion",
       make_shared<CStackUsePotionMsg>(m_walker, foreignLeader, m_walker, potion), "StackUsePotion"},
      {"another's stack upgraded", make_shared<CStackUpgLeaderMsg>(foreign, kWarriorUpgrade),
       "StackUpgLeader"},
      {"a leader enrolled in another's city",
       make_shared<CStackEnrollLeaderMsg>(kHumanRodLeader, m_botCapital, "Thief"), "StackEnrollLeader"},
      {"a unit enrolled in another's city",
       make_shared<CStackEnrollUnitMsg>(kHumanRodLeader, m_botCapital, 0, ""), "StackEnrollUnit"},
      {"another's item taken", make_shared<CStackExchangeItemMsg>(foreign, m_walker, foreignSword),
       "StackExchangeItem"},
      {"an item given to another", make_shared<CStackExchangeItemMsg>(m_capital, foreign, mySword),
       "StackExchangeItem"},
      {"a gift of no gold", make_shared<CGiveResourceMsg>(m_bot, 0), "GiveResource"},
      {"a gift of negative gold", make_shared<CGiveResourceMsg>(m_bot, -500), "GiveResource"},
      {"a gift above the bank's limit", make_shared<CGiveResourceMsg>(m_bot, 10000), "GiveResource"},
      {"a gift to oneself", make_shared<CGiveResourceMsg>(m_host, 10), "GiveResource"},
      {"a trade at a negative price", make_shared<CProposeTradeMsg>(m_bot, mySword, m_capital, -1),
       "ProposeTrade"},
      {"a trade at no price", make_shared<CProposeTradeMsg>(m_bot, mySword, m_capital, 0), "ProposeTrade"},
      {"a trade of another's item", make_shared<CProposeTradeMsg>(m_bot, botSword, m_botCapital, 10),
       "ProposeTrade"},
      {"a trade of an item from the wrong holder",
       make_shared<CProposeTradeMsg>(m_bot, mySword, m_walker, 10), "ProposeTrade"},
      {"an accepted trade nobody proposed",
       make_shared<CAcceptTradeMsg>(m_bot, botSword, m_botCapital, 10, 1), "AcceptTrade"},
      {"a refused trade nobody proposed", make_shared<CAcceptTradeMsg>(m_bot, botSword, m_botCapital, 10, 0),
       "AcceptTrade"},
      {"an accept at a negative price", make_shared<CAcceptTradeMsg>(m_bot, botSword, m_botCapital, -10, 1),
       "AcceptTrade"},
      {"an alliance nobody proposed", make_shared<CAcceptAllianceMsg>(m_bot, 1), "AcceptAlliance"},
      {"an alliance with oneself", make_shared<CProposeAllianceMsg>(m_host), "ProposeAlliance"},
      {"an alliance broken that never was", make_shared<CBreakAllianceMsg>(m_bot), "BreakAlliance"},
      {"a noble action with another's stack", make_shared<CNobleActionMsg>(foreign, m_walker, nullptr, spy),
       "NobleAction"},
      {"a noble action with a stack no noble leads",
       make_shared<CNobleActionMsg>(m_walker, foreign, nullptr, spy), "NobleAction"},
      {"a noble action far from its target", make_shared<CNobleActionMsg>(m_planter, foreign, nullptr, spy),
       "NobleAction"},
      {"a noble action cancelled for another's stack", make_shared<CNobleActionCancelMsg>(foreign),
       "NobleActionCancel"},
      {"a noble action not offered", make_shared<CNobleActionMsg>(noble, foreign, nullptr, spy),
       "NobleAction"},
      {"a noble action cancelled with no offer", make_shared<CNobleActionCancelMsg>(noble),
       "NobleActionCancel"},
      {"a noble action out of turn", make_shared<CNobleActionMsg>(noble, foreign, nullptr, spy),
       "NobleAction", true},
      {"a spell cast without its mana", make_shared<CSpellCastMsg>(anySpell, cell), "SpellCast"},
      {"another's stack casts a scroll",
       make_shared<CCastWandScrollMsg>(foreign, foreign, foreignSword, cell), "CastWandScroll"},
      {"a research out of turn", make_shared<CSpellResearchMsg>(anySpell), "SpellResearch", true},
      {"a swap out of turn", make_shared<CStackSwapUnitMsg>(foreign, foreign, 0, 1), "StackSwapUnit", true},
      {"a potion out of turn", make_shared<CStackUsePotionMsg>(foreign, foreignLeader, foreign, potion),
       "StackUsePotion", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::string line = std::string("Action ") + c.action + " failed.\n";
    const int before = CountLines(line);
    const std::string snapshot = Snapshot();
    if (c.outOfTurn)
    {
      // The computer player's seat, taken by a person for the case, sends
      // while the host has the turn.
      uint32_t seat = 0;
      ASSERT_TRUE(m_game.RunOnServer(
          [&]
          {
            PlayerSlot* slot = Logic()->FindSlotByPlayer(m_bot);
            seat = slot->clientId;
            slot->clientId = kOtherClient;
          }));
      EXPECT_TRUE(m_game.DeliverToServer(*c.request, kOtherClient));
      ASSERT_TRUE(m_game.RunOnServer([&] { Logic()->FindSlotByPlayer(m_bot)->clientId = seat; }));
    }
    else
    {
      ASSERT_TRUE(m_game.SendToServer(*c.request));
    }
    ASSERT_TRUE(m_game.Settle());
    EXPECT_EQ(CountLines(line), before + 1);
    EXPECT_EQ(Snapshot(), snapshot);
  }
}

// Bytes that do not make a whole request, or claim more than a message may
// hold, are dropped by the server's dispatch: no handler runs and nothing
// changes.
TEST_F(ForgedRequests, MalformedMessagesAreDropped)
{
  CGiveResourceMsg gift(m_bot, 100);
  CStreamBits stream;
  ASSERT_TRUE(WriteNetMsg(gift, stream));
  const std::vector<unsigned char> whole(stream.GetData(), stream.GetData() + stream.GetSize());
  // The header claims fewer bytes than the body needs.
  std::vector<unsigned char> shortBody = whole;
  PutLE32(shortBody.data() + CNetMsg::kSizeOffset, static_cast<uint32_t>(CNetMsg::kHeaderSize + 1));
  // The header claims more than any message may hold.
  std::vector<unsigned char> oversized(CNetMsg::kMaxSize + 64, 0);
  std::copy(whole.begin(), whole.end(), oversized.begin());
  PutLE32(oversized.data() + CNetMsg::kSizeOffset, static_cast<uint32_t>(CNetMsg::kMaxSize + 64));
  struct Case
  {
    const char* what;
    std::vector<unsigned char> bytes;
    int available;
  };
  const Case cases[] = {
      {"cut inside the header", whole, 6},
      {"cut inside the body", whole, static_cast<int>(whole.size()) - 2},
      {"a body shorter than its fields", shortBody, static_cast<int>(shortBody.size())},
      {"larger than any message", oversized, static_cast<int>(oversized.size())},
  };
  const std::string snapshot = Snapshot();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(m_game.RunOnServer(
        [&]
        { m_game.GetServer()->GetDispatcher()->Dispatch(c.bytes.data(), kNetSingleClientId, c.available); }));
    ASSERT_TRUE(m_game.Settle());
    EXPECT_EQ(Snapshot(), snapshot);
  }
  EXPECT_FALSE(m_environment->HasLine("Action GiveResource failed.\n"));
}
}
