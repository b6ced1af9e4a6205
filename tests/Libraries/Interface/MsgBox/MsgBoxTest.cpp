// The message box, the task that waits for it and the screen bases: answers
// by key, tasks that end themselves, the grey copy behind a popup.
#include "Base/Shell/CMemberScope.h"
#include "Base/Shell/DeleteLater.h"
#include "Dialogs/DialogFixture.h"
#include "Engine/Display/SystemPalette.h"
#include "Engine/Images/CImageFill.h"
#include "Engine/Palette/PaletteFunctions.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandlerStd.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Interface/Screens/CFullScreenInterf.h"
#include "Interface/Screens/CPopupInterf.h"
#include "Interface/Tasks/CNullTask.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Utils/InterfUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace zvtest;

namespace
{
const char* const kMessageBox = "DIALOG\tDLG_MESSAGE_BOX,0,0,200,100,1,BACK1\nBEGIN\n"
                                "\tTEXT\tTXT_INFO,10,10,190,60,0,0,0,0,0,0,HCENTER_ALIGN,TOP_ALIGN\n"
                                "\tBUTTON\tBTN_OK,80,70,100,80,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                                "\tBUTTON\tBTN_YES,40,70,60,80,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                                "\tBUTTON\tBTN_NO,140,70,160,80,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                                "END\n"
                                "DIALOG\tDLG_QUESTION_BOX,0,0,200,100,1,BACK1\nBEGIN\n"
                                "\tTEXT\tTXT_INFO,10,10,190,60,0,0,0,0,0,0,HCENTER_ALIGN,TOP_ALIGN\n"
                                "\tBUTTON\tBTN_YES,40,70,60,80,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                                "\tBUTTON\tBTN_NO,80,70,100,80,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                                "\tBUTTON\tBTN_CANCEL,140,70,160,80,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
                                "END\n";

// Records the answers it is told, and the cancels.
struct SAnswers
{
  std::vector<bool> answers;
  int cancels = 0;
  void OnButton(CKelmoraMsgBox*, bool ok) { answers.push_back(ok); }
  void OnCancel(CKelmoraMsgBox*) { ++cancels; }
};

// A full-screen screen that records what reaches its own controls.
class CRecordingScreen : public CFullScreenInterf
{
public:
  int OnKey(std::uint16_t key, std::uint16_t keyData) override
  {
    keys.push_back(key);
    return CFullScreenInterf::OnKey(key, keyData);
  }
  std::vector<int> keys;
};

// A task that takes every key.
class CKeyTask : public CFreeTask
{
public:
  using CFreeTask::CFreeTask;
  bool OnKey(std::uint16_t, std::uint16_t) override { return true; }
};

// Answers a box by setting a new task on the screen, as a screen does.
struct SNextTask
{
  CTaskManager* tasks = nullptr;
  int calls = 0;
  void OnButton(CKelmoraMsgBox* box, bool)
  {
    EXPECT_EQ(box, nullptr);
    ++calls;
    tasks->SetTask(new CKeyTask(tasks));
  }
};

class MsgBoxTest : public DialogFixture
{
protected:
  MsgBoxTest() : DialogFixture(true)
  {
    std::uint8_t palette[1024];
    GetSystemPalette(palette);
    InitInterfUtils(m_dialogs.get(), palette);
    SetInterfErrorOutput(false, m_log.get());
    Load(kMessageBox);
  }
  ~MsgBoxTest() override { InitInterfUtils(nullptr, nullptr); }
};
}

TEST_F(MsgBoxTest, KindsAndTheirKeys)
{
  struct Case
  {
    int kind;
    std::uint16_t key;
    std::optional<bool> answer;
    std::vector<const char*> buttons;
    int cancels = 0;
  };
  // Kind 3 is a question with a way back: Esc gives neither answer.
  const Case cases[] = {
      {0, 13, true, {"BTN_OK"}},
      {0, 27, true, {"BTN_OK"}},
      {1, 13, true, {"BTN_YES", "BTN_NO"}},
      {1, 27, false, {"BTN_YES", "BTN_NO"}},
      {2, 13, std::nullopt, {}},
      {2, 27, std::nullopt, {}},
      {0, 32, std::nullopt, {"BTN_OK"}},
      {3, 13, true, {"BTN_YES", "BTN_NO", "BTN_CANCEL"}},
      {3, 27, std::nullopt, {"BTN_YES", "BTN_NO", "BTN_CANCEL"}, 1},
  };
  for (const Case& c : cases)
  {
    SAnswers answers;
    CKelmoraMsgBox box(
        "Hello", c.kind,
        new CKelMsgBoxButtonHandlerTempl<SAnswers>(&answers, &SAnswers::OnButton, &SAnswers::OnCancel),
        nullptr, false);
    ASSERT_TRUE(box.GetDialog());
    EXPECT_EQ(box.GetDialog()->GetName(), std::string(c.kind == 3 ? "DLG_QUESTION_BOX" : "DLG_MESSAGE_BOX"));
    for (const char* name : {"BTN_OK", "BTN_YES", "BTN_NO", "BTN_CANCEL"})
    {
      const bool kept = std::find(c.buttons.begin(), c.buttons.end(), std::string(name)) != c.buttons.end() ||
                        std::count_if(c.buttons.begin(), c.buttons.end(),
                                      [name](const char* b) { return std::string(b) == name; }) > 0;
      EXPECT_EQ(box.GetDialog()->FindControl(name) != nullptr, kept) << c.kind << " " << name;
    }
    box.OnKey(c.key, 0);
    if (c.answer)
      EXPECT_EQ(answers.answers, std::vector<bool>{*c.answer}) << c.kind << " " << c.key;
    else
      EXPECT_TRUE(answers.answers.empty()) << c.kind << " " << c.key;
    EXPECT_EQ(answers.cancels, c.cancels) << c.kind << " " << c.key;
  }
}

TEST_F(MsgBoxTest, TheStandardHandlerClosesTheBox)
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  CTestScreen screen;
  manager->ShowInterface(&screen);
  // The one button, and the way back of a question.
  for (const auto& [kind, key] : {std::pair{0, 13}, std::pair{3, 27}})
  {
    auto* box = new CKelmoraMsgBox("Bye", kind, new CKelMsgBoxButtonHandlerStd, nullptr, true);
    manager->ShowInterface(box);
    EXPECT_EQ(manager->GetTopInterface(), box);
    manager->OnKey(0x100, static_cast<std::uint16_t>(key), 0, 0);
    EXPECT_EQ(manager->GetTopInterface(), &screen) << kind;
    // The box answered from its own member: it goes when the loop comes back.
    EXPECT_EQ(PendingDeletes(), 1u);
    EXPECT_EQ(DrainDeleteLater(), 1u);
  }
  manager->HideInterface(&screen);
}

// Cancel closes the question and leaves its caller waiting; asked again, the
// answer comes.
TEST_F(MsgBoxTest, AQuestionWithAWayBackTellsNothingOnCancel)
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  CTestScreen screen;
  manager->ShowInterface(&screen);
  CQuestionBox question;
  std::vector<bool> answers;
  for (const std::uint16_t key : {27, 13})
  {
    question.AskOrCancel("Save?", [&answers](bool yes) { answers.push_back(yes); });
    ASSERT_TRUE(question.IsOpen());
    EXPECT_EQ(manager->GetTopInterface(), question.GetBox());
    manager->OnKey(0x100, key, 0, 0);
    EXPECT_FALSE(question.IsOpen()) << key;
    EXPECT_EQ(manager->GetTopInterface(), &screen) << key;
    DrainDeleteLater();
  }
  EXPECT_EQ(answers, std::vector<bool>{true});
  manager->HideInterface(&screen);
}

TEST_F(MsgBoxTest, TheTaskEndsBeforeTheAnswerReachesTheCaller)
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  CRecordingScreen screen;
  manager->ShowInterface(&screen);
  CTaskManager* tasks = screen.GetTaskManager();
  SNextTask next{tasks};
  tasks->SetTask(new CTaskMsgBox(tasks, "Sure?", 1,
                                 new CKelMsgBoxButtonHandlerTempl<SNextTask>(&next, &SNextTask::OnButton),
                                 nullptr, false));
  ASSERT_NE(manager->GetTopInterface(), &screen);
  // The box is on top: the key goes to it and answers No.
  manager->OnKey(0x100, 27, 0, 0);
  EXPECT_EQ(next.calls, 1);
  EXPECT_EQ(manager->GetTopInterface(), &screen);
  // The answered task and its box are deleted when the loop comes back.
  EXPECT_EQ(PendingDeletes(), 1u);
  EXPECT_EQ(DrainDeleteLater(), 1u);
  // The new task takes the keys: the screen's own handling never sees them.
  ASSERT_TRUE(dynamic_cast<CKeyTask*>(tasks->GetTask()));
  manager->OnKey(0x100, 65, 0, 0);
  EXPECT_EQ(screen.keys, std::vector<int>{65});
  EXPECT_EQ(screen.OnKey(65, 0), 1);
  // After a task ended itself with no successor, a null task comes back.
  tasks->SetTask(nullptr);
  EXPECT_TRUE(dynamic_cast<CNullTask*>(tasks->GetTask()));
  manager->HideInterface(&screen);
}

// Debug builds stop at a box or a task deleted while one of its own members
// runs, where the delete-later list should have taken it.
TEST_F(MsgBoxTest, DeletionsFromInsideAMemberAreCaught)
{
#ifdef NDEBUG
  GTEST_SKIP() << "the check is a debug build's";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct SDeleter
  {
    void OnButton(CKelmoraMsgBox* box, bool) { delete box; }
  } deleter;
  EXPECT_DEATH(
      {
        auto* box = new CKelmoraMsgBox(
            "Bye", 0, new CKelMsgBoxButtonHandlerTempl<SDeleter>(&deleter, &SDeleter::OnButton), nullptr,
            false);
        box->OnKey(13, 0);
      },
      "delete-later");
  EXPECT_DEATH(
      {
        CTaskManager tasks(nullptr);
        auto* task = new CKeyTask(&tasks);
        tasks.SetTask(task);
        CMemberScope running(task);
        tasks.SetTask(nullptr);
      },
      "EndTask");
#endif
}

// A task that ends itself from its own member stops being the screen's task
// at once and is deleted when the loop comes back.
TEST_F(MsgBoxTest, ATaskEndedFromItsOwnMemberIsDeletedLater)
{
  CTaskManager tasks(nullptr);
  auto* task = new CKeyTask(&tasks);
  tasks.SetTask(task);
  CKeyTask other(&tasks);
  tasks.EndTask(&other);
  EXPECT_EQ(tasks.PeekTask(), task) << "only the current task ends";
  {
    CMemberScope running(task);
    tasks.EndTask(task);
  }
  EXPECT_EQ(tasks.PeekTask(), nullptr);
  EXPECT_EQ(PendingDeletes(), 1u);
  EXPECT_EQ(DrainDeleteLater(), 1u);
}

TEST_F(MsgBoxTest, DeletingTheScreenWhileTheBoxWaitsNeverCallsTheCaller)
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  int answers = 0;
  struct SCount
  {
    int* count;
    void OnButton(CKelmoraMsgBox*, bool) { ++*count; }
  } counter{&answers};
  {
    auto screen = std::make_unique<CFullScreenInterf>();
    manager->ShowInterface(screen.get());
    CTaskManager* tasks = screen->GetTaskManager();
    tasks->SetTask(new CTaskMsgBox(tasks, "Wait", 0,
                                   new CKelMsgBoxButtonHandlerTempl<SCount>(&counter, &SCount::OnButton),
                                   nullptr, false));
    manager->HideInterface(screen.get());
  }
  EXPECT_TRUE(manager->IsEmpty());
  EXPECT_EQ(answers, 0);
}

TEST_F(MsgBoxTest, APopupShowsTheScreenBeneathInGreyAndItsDialog)
{
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  CTestScreen screen;
  const std::uint8_t red = 249; // bright red of the system palette
  screen.AddChild(new CPictureInterf(&screen, RECT{0, 0, 640, 480}, new CImageFill(640, 480, red)));
  manager->ShowInterface(&screen);
  CPopupInterf popup("DLG_MESSAGE_BOX", 7);
  EXPECT_EQ(popup.GetParam(), 7u);
  manager->ShowInterface(&popup);
  IDisplay* background = popup.GetBackground();
  ASSERT_TRUE(background);
  const std::vector<std::uint8_t> grey = Pixels(background);
  EXPECT_EQ(PixelAt(grey, 5, 5), GetGreyRemapTable()[red]);
  EXPECT_NE(PixelAt(grey, 5, 5), red);
  // The dialog, centred on the screen, shows its background image there.
  EXPECT_EQ(PixelAt(grey, 220 + 5, 190 + 5), ColourOf("BACK1"));
  manager->HideInterface(&popup);
  manager->HideInterface(&screen);
}

TEST_F(MsgBoxTest, ScreensWithoutACursorShowTheDefaultOne)
{
  CFullScreenInterf screen;
  CInterfCursor* cursor = nullptr;
  screen.FindCursor(&cursor, POINT{1, 1});
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor, screen.GetCursor());
  CPopupInterf popup("DLG_MESSAGE_BOX", 0);
  CInterfCursor* none = nullptr;
  popup.FindCursor(&none, POINT{1, 1});
  EXPECT_EQ(none, nullptr);
}
