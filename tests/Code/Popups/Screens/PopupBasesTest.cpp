// The game's screen bases: a popup lives exactly as long as the task that
// opened it, hears the client for that long, and closes by ending that
// task; the drag-and-drop base passes commands on to a task that hears
// them.
#include "../DragDrop/FakeDropManager.h"
#include "PopupFixture.h"

#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Session/CKelClientNotifier.h"
#include "Interface/CInterfManager.h"
#include "Interface/Tasks/CFreeTask.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Popups/Screens/CKelPopupInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Popups/Tasks/ClosePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using zvtest::CTestPhase;

int g_alive = 0;

class CProbePopup : public CKelPopupInterf
{
public:
  CProbePopup(ITask* task, CTestPhase* phase) : CKelPopupInterf("DLG_PROBE", task, phase) { ++g_alive; }
  ~CProbePopup() override { --g_alive; }
  void OnObjectChanged(IKelScenarioObject*) override { ++changes; }
  using CKelPopupInterf::Close;
  int changes = 0;
};

// A task that hears commands, as the map tasks do.
class CHearingTask : public CFreeTask, public CNotifyCommand
{
public:
  using CFreeTask::CFreeTask;
  void OnCommandStart(CCommandMsg*) override { heard += "start "; }
  void OnCommandEnd(CCommandMsg*) override { heard += "end "; }
  std::string heard;
};

class CProbeDragDrop : public CKelDragDropInterf
{
public:
  CProbeDragDrop(ITask* task, CTestPhase* phase) : CKelDragDropInterf("DLG_PROBE", task, phase) {}
  using CKelDragDropInterf::TakeLayoutRect;
};

using OpenTask = CTaskOpenInterf<CProbePopup, CTestPhase>;

class PopupBases : public zvtest::PopupFixture
{
protected:
  CInterface* Top() { return CInterfManager::Get()->GetTopInterface(); }
};

// However the opening task ends, the popup leaves the screen with it; ended
// from the popup's own button it is deleted only at the next loop pass, and
// from then on the client no longer calls it.
TEST_F(PopupBases, APopupEndsWithTheTaskThatOpenedIt)
{
  const struct
  {
    const char* how;
    std::function<void(CTaskManager&, CProbePopup&)> end;
    bool deferred;
    bool taskLeft;
  } cases[] = {
      {"its own close", [](CTaskManager&, CProbePopup& popup) { popup.Close(); }, true, false},
      {"a task in its place",
       [](CTaskManager& tasks, CProbePopup& popup)
       { ReplacePopupTask(popup.GetOpeningTask(), new CFreeTask(&tasks)); },
       true, true},
      {"its manager cleared", [](CTaskManager& tasks, CProbePopup&) { tasks.SetTask(nullptr); }, false,
       false},
  };
  for (const auto& c : cases)
  {
    CTaskManager tasks(nullptr);
    auto* task = new OpenTask(&tasks, m_phase.get());
    tasks.SetTask(task);
    CProbePopup* popup = task->GetScreen();
    CNotifyClient* asClient = popup;
    CNotifyCommand* asCommand = popup;
    CInterface* asScreen = popup;
    ASSERT_EQ(Top(), popup) << c.how;
    EXPECT_TRUE(HearsObjects(asClient));
    EXPECT_TRUE(HearsCommands(asCommand));
    m_client->GetNotifier()->NotifyObjectChanged(nullptr);
    EXPECT_EQ(popup->changes, 1);

    c.end(tasks, *popup);
    EXPECT_EQ(tasks.PeekTask() != nullptr, c.taskLeft) << c.how;
    EXPECT_EQ(g_alive, c.deferred ? 1 : 0) << c.how;
    DrainDeleteLater();
    EXPECT_EQ(g_alive, 0) << c.how;
    EXPECT_NE(Top(), asScreen) << c.how;
    EXPECT_FALSE(HearsObjects(asClient)) << c.how;
    EXPECT_FALSE(HearsCommands(asCommand)) << c.how;
    m_client->GetNotifier()->NotifyObjectChanged(nullptr);
  }
}

// A popup opened from a popup sits on the first one's task manager: closing
// it leaves the first one open.
TEST_F(PopupBases, APopupOpenedFromAPopupClosesAlone)
{
  CTaskManager tasks(nullptr);
  auto* first = new OpenTask(&tasks, m_phase.get());
  tasks.SetTask(first);
  CProbePopup* lower = first->GetScreen();
  auto* second = new OpenTask(lower->GetTaskManager(), m_phase.get());
  lower->GetTaskManager()->SetTask(second);
  CProbePopup* upper = second->GetScreen();
  EXPECT_EQ(Top(), upper);
  EXPECT_EQ(g_alive, 2);

  upper->Close();
  DrainDeleteLater();
  EXPECT_EQ(g_alive, 1);
  EXPECT_EQ(Top(), lower);
  EXPECT_EQ(tasks.PeekTask(), first);

  lower->Close();
  DrainDeleteLater();
  EXPECT_EQ(g_alive, 0);
}

// Closing twice in one pass (Enter and Esc in the same pass) ends the task
// once.
TEST_F(PopupBases, ASecondCloseInTheSamePassDoesNothing)
{
  CTaskManager tasks(nullptr);
  auto* task = new OpenTask(&tasks, m_phase.get());
  tasks.SetTask(task);
  CProbePopup* popup = task->GetScreen();
  popup->Close();
  auto* next = new CFreeTask(&tasks);
  tasks.SetTask(next);
  popup->Close();
  EXPECT_EQ(tasks.PeekTask(), next);
  DrainDeleteLater();
  EXPECT_EQ(g_alive, 0);
}

TEST_F(PopupBases, DragAndDropScreensPassCommandsOnlyToTasksThatHearThem)
{
  CCmdTurnInfoMsg command(3, 0, 1);
  const struct
  {
    bool hearing;
    std::string heard;
  } cases[] = {{false, ""}, {true, "start end "}};
  for (const auto& c : cases)
  {
    CTaskManager tasks(nullptr);
    auto* task = new CTaskOpenInterf<CProbeDragDrop, CTestPhase>(&tasks, m_phase.get());
    tasks.SetTask(task);
    CProbeDragDrop* screen = task->GetScreen();
    CHearingTask* hearing = c.hearing ? new CHearingTask(screen->GetTaskManager()) : nullptr;
    if (hearing != nullptr)
      screen->GetTaskManager()->SetTask(hearing);
    EXPECT_TRUE(HearsCommands(screen));
    screen->OnCommandStart(&command);
    screen->OnCommandEnd(&command);
    if (hearing != nullptr)
      EXPECT_EQ(hearing->heard, c.heard);
    else
      EXPECT_NE(screen->GetTaskManager()->PeekTask(), nullptr);

    // The unit groups' hooks answer neutrally.
    std::vector<CKelmoraID> list{CKelmoraID("G000UU0001")};
    screen->ListEnrollUnits(list, 1);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(screen->EnrollUnit(CKelmoraID("G000UU0001"), 0, RECT{}, 0));
    EXPECT_TRUE(screen->ResetStack(0, 0));
    EXPECT_FALSE(screen->CanTakeLastUnit());
    EXPECT_EQ(screen->GetPhaseGame(), nullptr);
    tasks.SetTask(nullptr);
  }
}

// A display that takes the drag of the one it replaces when that one drags
// something.
class CCarriedSource : public zvtest::FakeSource<>
{
public:
  bool CarryDragFrom(CCarriedSource& previous)
  {
    carried = previous.dragging;
    previous.dragging = false;
    return carried;
  }
  void OnDragCancelled() override { ++cancels; }
  bool dragging = false;
  bool carried = false;
  int cancels = 0;
};

// A display shown anew while it is dragged goes on with the drag when it
// takes it over; when it cannot, the drag ends.
TEST_F(PopupBases, AReplacedDisplayCarriesItsDragOn)
{
  CTaskManager tasks(nullptr);
  auto* task = new CTaskOpenInterf<CProbeDragDrop, CTestPhase>(&tasks, m_phase.get());
  tasks.SetTask(task);
  CProbeDragDrop* screen = task->GetScreen();
  for (const bool dragging : {true, false})
  {
    SCOPED_TRACE(dragging);
    auto old = std::make_unique<CCarriedSource>();
    CCarriedSource* before = old.get();
    old->dragging = dragging;
    screen->AddDropSource(before);
    screen->BeginDrag(before, 1);
    auto* replacement = new CCarriedSource;
    screen->ReplaceDropElement(old, replacement, true);
    EXPECT_EQ(old.get(), replacement);
    EXPECT_EQ(replacement->carried, dragging);
    EXPECT_EQ(screen->GetDragSource(), dragging ? replacement : nullptr);
    screen->RemoveDropElement(old);
  }
  tasks.SetTask(nullptr);
}

// A layout picture the dialog script lacks leaves an empty place and one
// line in the interface's log, however often it is asked for.
TEST_F(PopupBases, AMissingLayoutPictureIsLoggedOnce)
{
  CTaskManager tasks(nullptr);
  auto* task = new CTaskOpenInterf<CProbeDragDrop, CTestPhase>(&tasks, m_phase.get());
  tasks.SetTask(task);
  CProbeDragDrop* screen = task->GetScreen();
  for (int ask = 0; ask < 2; ++ask)
  {
    const RECT rect = screen->TakeLayoutRect("IMG_NOWHERE");
    EXPECT_TRUE(rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0);
  }
  const std::vector<std::string> lines = LogLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       std::string("InterfUtils: Can't find picture IMG_NOWHERE in interface DLG_PROBE")),
            1);
  tasks.SetTask(nullptr);
}
}
