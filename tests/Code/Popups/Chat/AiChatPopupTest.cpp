// A computer player's message: what it says, and that the command queue
// waits for it until it is closed, by OK, Enter or Esc alike.
#include "PopupFixture.h"

#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdChatMsg.h"
#include "IdTextTable.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Popups/Chat/CAIChatInterf.h"
#include "Popups/Tasks/CTaskOpenInterf.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The chat command, counting how often the interface lets it go.
class CCountedChat : public CCmdChatMsg
{
public:
  using CCmdChatMsg::CCmdChatMsg;
  void Acknowledge() override { ++acknowledged; }
  int acknowledged = 0;
};

class AiChatPopup : public zvtest::PopupFixture
{
protected:
  AiChatPopup()
  {
    Load("DIALOG\tDLG_CHAT_AI,0,0,480,388,1,BACK1\nBEGIN\n"
         "\tBUTTON\tBTN_OK,8,8,104,32,BTN_N,BTN_H,BTN_P,BTN_D,,0\n"
         "\tTEXT\tTXT_MESSAGE,108,8,408,72,224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN\n"
         "\tIMAGE\tIMG_FACE,8,76,72,140,,,0,0,0\nEND\n");
  }

  zvtest::IdTextTable m_texts{{{"X005TA0606", "%NAME%|%RACE%|%MSG%"}}};
};
}

TEST_F(AiChatPopup, TheMessageShowsAndTheQueueWaitsUntilItCloses)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const struct
  {
    const char* how;
    std::uint16_t key; // 0: the OK button
  } cases[] = {{"OK", 0}, {"Enter", 13}, {"Esc", 27}};
  for (const auto& c : cases)
  {
    CCountedChat command("Your walls will fall.", LRaceCategory());
    SAiChatContext context{m_phase.get(), &command};
    CTaskManager tasks(nullptr);
    auto* task = new CTaskOpenInterf<CAIChatInterf, SAiChatContext>(&tasks, &context);
    tasks.SetTask(task);
    CAIChatInterf* popup = task->GetScreen();
    auto* text = dynamic_cast<CTextBoxInterf*>(popup->GetDialog()->FindControl("TXT_MESSAGE"));
    ASSERT_NE(text, nullptr);
    // No player of the scenario has the race here: no name, no race.
    EXPECT_EQ(std::string(text->GetText()), "X005TA0606 ||Your walls will fall.") << c.how;
    EXPECT_FALSE(popup->GetSpeaker().IsValid());
    EXPECT_EQ(command.acknowledged, 0) << "the queue waits while the message shows";
    if (c.key == 0)
      popup->OnOk();
    else
      popup->OnKey(c.key, 0);
    DrainDeleteLater();
    EXPECT_EQ(tasks.PeekTask(), nullptr) << c.how << " closes the message";
    EXPECT_EQ(command.acknowledged, 1) << c.how << " lets the command go once";
  }
}
