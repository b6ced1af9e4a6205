// The diplomacy box answers through its handler once, by its one button or
// its two; the answer to a trade offer: the task shows its box, the box's
// button ends the task, and the box and the held command go with the task
// once, also when the task is replaced before the button.
#include "PopupFixture.h"

#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdTradeAcceptMsg.h"
#include "IdTextTable.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBox.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBoxHandler.h"
#include "Popups/Diplomacy/Tasks/CTaskTradeAccept.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class CCountedTradeAnswer : public CCmdTradeAcceptMsg
{
public:
  using CCmdTradeAcceptMsg::CCmdTradeAcceptMsg;
  void Acknowledge() override { ++acknowledged; }
  int acknowledged = 0;
};

// Writes down each answer of a box.
struct DiploAnswers
{
  void OnAnswer(CDiploMsgBox*, bool accepted) { answers.push_back(accepted ? "yes" : "no"); }
  std::vector<std::string> answers;
};

class DiploTasks : public zvtest::PopupFixture
{
protected:
  zvtest::IdTextTable m_texts{{{"X005TA0302", "%PLAYER%"}, {"X005TA0037", ""}, {"X005TA0038", ""}}};
};

TEST_F(DiploTasks, TheTradeAnswerOwnsItsBoxAndGivesTheCommandBackOnce)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  for (const bool pressed : {true, false})
  {
    CCountedTradeAnswer command(CKelmoraID("S001PL0002"), CKelmoraID("S001IM0001"), 100, 1);
    CTaskManager tasks(nullptr);
    auto* task = new CTaskTradeAccept(&tasks, m_phase.get(), &command);
    tasks.SetTask(task);
    auto* box = dynamic_cast<CKelmoraMsgBox*>(task->GetShown());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(CInterfManager::Get()->GetTopInterface(), box);
    if (pressed)
    {
      box->OnKey(13, 0);
      EXPECT_EQ(tasks.PeekTask(), nullptr);
      // A second press before the task has gone changes nothing.
      box->OnKey(13, 0);
    }
    else
    {
      tasks.SetTask(nullptr);
    }
    DrainDeleteLater();
    EXPECT_EQ(command.acknowledged, 1) << (pressed ? "pressed" : "replaced");
    EXPECT_EQ(CInterfManager::Get()->GetTopInterface(), nullptr) << (pressed ? "pressed" : "replaced");
  }
}

TEST_F(DiploTasks, TheBoxAnswersOnceByItsButtonsAndNotWithoutAHandler)
{
  const struct
  {
    bool oneButton;
    bool handler;
    int key;
    std::vector<std::string> answers;
  } cases[] = {
      {true, true, 13, {"yes"}}, {true, true, 27, {"yes"}}, {false, true, 13, {"yes"}},
      {false, true, 27, {"no"}}, {true, false, 13, {}},     {false, false, 27, {}},
  };
  for (const auto& c : cases)
  {
    DiploAnswers owner;
    CDiploMsgBox box(nullptr, nullptr, CKelmoraID("S001PL0002"), "words", c.oneButton,
                     c.handler ? new CDiploMsgBoxHandlerTempl<DiploAnswers>(&owner, &DiploAnswers::OnAnswer)
                               : nullptr);
    CDialogInterf* dialog = box.GetDialog();
    ASSERT_NE(dialog, nullptr);
    // The one-button form keeps only its confirming button.
    EXPECT_EQ(dialog->FindControl("BTN_OK2") != nullptr, c.oneButton);
    EXPECT_EQ(dialog->FindControl("BTN_OK") != nullptr, !c.oneButton);
    EXPECT_EQ(dialog->FindControl("BTN_CANCEL") != nullptr, !c.oneButton);
    box.OnKey(static_cast<std::uint16_t>(c.key), 0);
    box.OnKey(static_cast<std::uint16_t>(c.key), 0);
    EXPECT_EQ(owner.answers, c.answers) << c.oneButton << " " << c.handler << " " << c.key;
  }
}
}
