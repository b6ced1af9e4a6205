/*
 * Checks how the controller hands out registration ids and passes idle, quit, message and timer
 * events to the handlers registered for them. Each handler wraps a ControllerProbe method, and the
 * probes append their names to a shared log, whose order shows who was called. Probes can also
 * remove handlers from inside a call, which tests that a walk copes with its list changing
 * underneath it. The probes live in the test itself, so they outlast the handler objects that
 * point to them.
 */
#include "Base/Shell/CKyUIController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Owner of handlers that writes what happens into a shared log.
struct ControllerProbe
{
  std::string name;
  std::vector<std::string>* log = nullptr;
  CKyUIController* controller = nullptr;
  int removeIdleId = 0;  // idle id to remove when called
  int removeMsgId = 0;   // message handler id to remove when called
  bool busy = false;     // idle answer
  bool allowQuit = true; // quit answer

  bool Idle()
  {
    log->push_back(name);
    // Ids count from 1, so 0 can stand for removing nothing.
    if (removeIdleId)
      controller->RemoveIdleHandler(removeIdleId);
    // The handler may have removed itself by now, but busy belongs to the probe, which is still
    // there.
    return busy;
  }
  bool Quit()
  {
    log->push_back(name);
    return allowQuit;
  }
  void Message(WPARAM wParam, LPARAM)
  {
    // The number tells the messages apart: probe a called with wParam 1 logs a1.
    log->push_back(name + std::to_string(wParam));
    if (removeMsgId)
      controller->RemoveMsgHandler(0xC123, removeMsgId);
  }
  void Paint(HDC) { log->push_back(name); }
  void Key(std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t) { log->push_back(name); }
  void Timer() { log->push_back(name); }
};
}

TEST(KyUIController, RegistrationIdsAreSharedAcrossKindsButNotTimers)
{
  std::vector<std::string> log;
  CKyUIController controller(nullptr);
  ControllerProbe p{"p", &log, &controller};
  EXPECT_EQ(controller.AddIdleHandler(new CIdleHandlerTempl<ControllerProbe>(&p, &ControllerProbe::Idle)), 1);
  EXPECT_EQ(controller.AddPaintHandler(new CPaintHandlerTempl<ControllerProbe>(&p, &ControllerProbe::Paint)),
            2);
  EXPECT_EQ(controller.AddKeyHandler(new CKeyHandlerTempl<ControllerProbe>(&p, &ControllerProbe::Key)), 3);
  EXPECT_EQ(
      controller.AddMsgHandler(0xC123, new CMsgHandlerTempl<ControllerProbe>(&p, &ControllerProbe::Message)),
      4);

  // Timer ids come from the caller; a taken id is refused and the caller
  // keeps the handler.
  EXPECT_EQ(
      controller.AddTimerHandler(1, new CTimerHandlerTempl<ControllerProbe>(&p, &ControllerProbe::Timer)), 1);
  // This handler is on the stack, so a controller that took it over and deleted it would cause
  // undefined behaviour.
  CTimerHandlerTempl<ControllerProbe> second(&p, &ControllerProbe::Timer);
  EXPECT_EQ(controller.AddTimerHandler(1, &second), 0);
  controller.OnTimer(1);
  controller.OnTimer(2);
  // Timer 1 logs its one handler; timer 2 has none and adds nothing.
  EXPECT_EQ(log, std::vector<std::string>{"p"});
}

TEST(KyUIController, WalksSurviveRemovalsDuringDispatch)
{
  std::vector<std::string> log;
  CKyUIController controller(nullptr);
  ControllerProbe a{"a", &log, &controller}, b{"b", &log, &controller}, c{"c", &log, &controller},
      d{"d", &log, &controller};
  const int idA =
      controller.AddIdleHandler(new CIdleHandlerTempl<ControllerProbe>(&a, &ControllerProbe::Idle));
  const int idB =
      controller.AddIdleHandler(new CIdleHandlerTempl<ControllerProbe>(&b, &ControllerProbe::Idle));
  const int idC =
      controller.AddIdleHandler(new CIdleHandlerTempl<ControllerProbe>(&c, &ControllerProbe::Idle));
  controller.AddIdleHandler(new CIdleHandlerTempl<ControllerProbe>(&d, &ControllerProbe::Idle));
  b.removeIdleId = idB; // b removes itself
  c.busy = true;
  a.removeIdleId = 0;
  // One busy answer makes the result true but does not end the walk: d is still called after c.
  EXPECT_TRUE(controller.OnIdle());
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));

  log.clear();
  a.removeIdleId = idC; // a removes a handler the walk has not reached yet
  // b went in the first round and c goes before its turn, which leaves a and d, neither of them
  // busy.
  EXPECT_FALSE(controller.OnIdle());
  EXPECT_EQ(log, (std::vector<std::string>{"a", "d"}));
  (void)idA;
}

TEST(KyUIController, QuitStopsAtTheFirstRefusal)
{
  std::vector<std::string> log;
  CKyUIController controller(nullptr);
  EXPECT_TRUE(controller.OnQuit()); // nobody objects
  ControllerProbe first{"first", &log, &controller}, second{"second", &log, &controller};
  first.allowQuit = false;
  controller.AddQuitHandler(new CQuitHandlerTempl<ControllerProbe>(&first, &ControllerProbe::Quit));
  controller.AddQuitHandler(new CQuitHandlerTempl<ControllerProbe>(&second, &ControllerProbe::Quit));
  // Unlike the idle walk, this one ends early: the second handler is not asked.
  EXPECT_FALSE(controller.OnQuit());
  EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST(KyUIController, MessagesGoToTheirHandlersInOrderAndHandlersMayRemoveThemselves)
{
  std::vector<std::string> log;
  CKyUIController controller(nullptr);
  LRESULT result = 5;
  EXPECT_TRUE(controller.OnMessage(result, 0xC123, 0, 0)); // nobody registered: pass it on
  // The old value 5 is overwritten even though no handler took the message.
  EXPECT_EQ(result, 0);

  ControllerProbe a{"a", &log, &controller}, b{"b", &log, &controller};
  const int idA =
      controller.AddMsgHandler(0xC123, new CMsgHandlerTempl<ControllerProbe>(&a, &ControllerProbe::Message));
  // Ids go up by one with each registration, so this one is idA + 1, the number used below to
  // remove it.
  controller.AddMsgHandler(0xC123, new CMsgHandlerTempl<ControllerProbe>(&b, &ControllerProbe::Message));
  a.removeMsgId = idA;
  EXPECT_FALSE(controller.OnMessage(result, 0xC123, 1, 0));  // taken, whatever the handlers do
  EXPECT_FALSE(controller.OnMessage(result, 0x1C123, 2, 0)); // only the low 16 bits count
  // a removes itself during message 1, yet b still gets that message; message 2 reaches b alone.
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));

  // The number's registry stays after its last handler goes: still taken.
  controller.RemoveMsgHandler(0xC123, idA + 1);
  EXPECT_FALSE(controller.OnMessage(result, 0xC123, 3, 0));
  EXPECT_TRUE(controller.OnMessage(result, 0xC124, 3, 0));
}
