/*
 * Drives a receiver by hand, one step at a time, against a player that plays back a script of
 * results. Each step takes the next result: an error goes to the log, a message travels through
 * the dispatcher and the map to the owner's handler, and a system event is just used up. The
 * step's answer says whether more is waiting, and a step started inside a handler must do nothing.
 */
#include "TestMessages.h"

#include "Base/CLogFile.h"
#include "Network2/CNetMsgDispatcher.h"
#include "Network2/CNetMsgMap.h"
#include "Network2/CNetMsgMapEntry_member.h"
#include "Network2/CNetMsgReceiver.h"
#include "Network2/IKyNetPlayer.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <string>

namespace
{
// A player that answers a scripted list of reception results.
class CScriptedPlayer : public IKyNetPlayer
{
public:
  ky_string GetName() const override { return ky_string(); }
  uint32_t GetId() const override { return 1; }
  IKyNetSession* GetSession() const override { return nullptr; }
  int32_t GetMessageCount() const override { return int32_t(results.size()); }
  bool SendMessage(uint32_t, const void*) override { return false; }
  int32_t ReceiveMessage(uint32_t& sender, void* buffer) override
  {
    ++calls;
    if (results.empty())
    {
      return kReceiveNothing;
    }
    const int32_t result = results.front();
    // Taken off the script before returning, so GetMessageCount already tells what is left after
    // this one.
    results.pop_front();
    if (result == kReceiveMessage)
    {
      // The caller's buffer must have room for the whole frame, since no size is passed in.
      std::memcpy(buffer, frame.data(), frame.size());
      sender = 0x00FFFFFF;
    }
    return result;
  }
  void SetSystemHandler(IKyNetSystem*) override {}
  void SetTrafficHandler(IKyNetTraffic*) override {}

  std::deque<int32_t> results;
  std::vector<uint8_t> frame;
  int calls = 0;
};

struct COwner
{
  bool OnOther(const CTestOtherMsg* msg, uint32_t sender)
  {
    values.push_back(std::to_string(msg->value) + "@" + std::to_string(sender));
    if (inside)
    {
      inside();
    }
    return true;
  }
  std::vector<std::string> values;
  std::function<void()> inside;
};
}

TEST(Receiver, OneItemPerStepErrorsLoggedAndReentryDeferred)
{
  zvtest::TempDir dir;
  const auto logPath = dir / "game.log";
  std::ofstream(logPath).close(); // the log writes only into a file that exists
  CLogFile log(logPath.string().c_str());

  CNetMsgDispatcher dispatcher;
  COwner owner;
  // Map and receiver get the dispatcher's address, so it is declared first and outlives them.
  CNetMsgMap map(&dispatcher);
  map.AddEntry(new CNetMsgMapEntry_member<CTestOtherMsg, COwner>(&owner, &COwner::OnOther));
  CNetMsgReceiver receiver(&dispatcher, &log, "client: error checking messages");

  CScriptedPlayer player;
  CTestOtherMsg msg(5);
  player.frame = Frame(msg);
  player.results = {IKyNetPlayer::kReceiveError, IKyNetPlayer::kReceiveMessage, IKyNetPlayer::kReceiveSystem};
  // A step run again from inside a handler does nothing and leaves the rest
  // to the outer step's answer.
  owner.inside = [&] { EXPECT_FALSE(receiver.Step(&player)); };

  EXPECT_TRUE(receiver.Step(&player));  // the error: two more wait
  EXPECT_TRUE(receiver.Step(&player));  // the message: one more waits
  EXPECT_FALSE(receiver.Step(&player)); // the event: nothing left
  EXPECT_FALSE(receiver.Step(nullptr));
  // Three results, three calls: neither the nested step nor the one without a player reached
  // ReceiveMessage.
  EXPECT_EQ(player.calls, 3);
  // 16777215 is the sender 0x00FFFFFF the player reports.
  EXPECT_EQ(owner.values, (std::vector<std::string>{"5@16777215"}));

  std::ifstream in(logPath);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "client: error checking messages");
}
