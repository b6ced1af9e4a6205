/*
 * Sends framed requests through a dispatcher and checks which handler each one reaches. The owner
 * registers one member function per message class in its map, and each handler appends a line of
 * text to a shared log. The test compares that whole log at the end, so it checks the handler, the
 * decoded fields, the sender and the order of the calls together.
 */
#include "MessageBytes.h"
#include "MessageSamples.h"

#include "Client/Requests/CSiteBuyItemMsg.h"
#include "Client/Requests/CSiteSellItemMsg.h"
#include "Client/Requests/CStackBattleMsg.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// An owner that registers handlers the way the server logic does and keeps
// what reached them.
class RequestOwner
{
public:
  explicit RequestOwner(CNetMsgDispatcher& dispatcher) : m_map(&dispatcher)
  {
    // The purchase handler is registered before the sale handler, so a sale that was matched as a
    // purchase would show up as a "buy" line.
    m_map.AddEntry(new CNetMsgMapEntry_member<CSiteBuyItemMsg, RequestOwner>(this, &RequestOwner::OnBuy));
    m_map.AddEntry(new CNetMsgMapEntry_member<CSiteSellItemMsg, RequestOwner>(this, &RequestOwner::OnSell));
    m_map.AddEntry(new CNetMsgMapEntry_member<CStackBattleMsg, RequestOwner>(this, &RequestOwner::OnBattle));
  }

  bool OnBuy(const CSiteBuyItemMsg* msg, uint32_t sender)
  {
    calls.push_back("buy " + std::to_string(msg->GetValue()) + " from " + std::to_string(sender));
    return true;
  }
  bool OnSell(const CSiteSellItemMsg* msg, uint32_t sender)
  {
    calls.push_back("sell " + std::to_string(msg->GetValue()) + " from " + std::to_string(sender));
    return true;
  }
  bool OnBattle(const CStackBattleMsg* msg, uint32_t)
  {
    // Logs only whether each identifier is valid, which is what a shortened body changes.
    calls.push_back(std::string("battle ") + (msg->GetStack().IsValid() ? "stack" : "-") + " " +
                    (msg->GetTarget().IsValid() ? "target" : "-"));
    return true;
  }

  std::vector<std::string> calls;

private:
  CNetMsgMap m_map;
};

// A derived request reaches the handler of its own class, not its base's; a
// request cut short reaches its handler with the missing identifiers invalid.
TEST(RequestDispatch, EachRequestReachesTheHandlerOfItsClass)
{
  // Declared before the owner so that it is destroyed after it: the owner's map was built with the
  // dispatcher's address.
  CNetMsgDispatcher dispatcher;
  RequestOwner owner(dispatcher);
  CSiteSellItemMsg sell(Id(1), Id(2), Id(3));
  CSiteBuyItemMsg buy(Id(1), Id(2), Id(3), 40);
  CStackBattleMsg battle(Id(1), Id(2));
  const Bytes sellBytes = WriteMessage(sell);
  const Bytes buyBytes = WriteMessage(buy);
  // 48 bytes are the header and the first identifier, so the stack arrives and the target does
  // not.
  const Bytes shortBattle = CutBody(WriteMessage(battle), 48);

  EXPECT_EQ(dispatcher.Dispatch(sellBytes.data(), 0x00FFFFFF, static_cast<int>(sellBytes.size())), 1);
  EXPECT_EQ(dispatcher.Dispatch(buyBytes.data(), 7, static_cast<int>(buyBytes.size())), 1);
  EXPECT_EQ(dispatcher.Dispatch(shortBattle.data(), 7, static_cast<int>(shortBattle.size())), 1);
  EXPECT_EQ(owner.calls,
            (std::vector<std::string>{"sell -1 from 16777215", "buy 40 from 7", "battle stack -"}));
}
}
