// The turn and event popups: what the begin-turn report shows, and how
// each popup answers OK, Enter and Esc.
#include "PopupFixture.h"

#include "Base/CCurrency.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "IdTextTable.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Tasks/CFreeTask.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Popups/Events/CBeginTurnInterf.h"
#include "Popups/Events/CCaptureCityInterf.h"
#include "Popups/Events/CItemInterf.h"
#include "Popups/Events/CTaskBeginTurn.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
using zvtest::CTestPhase;

// The task an event popup is opened by: it shows the popup made for it and
// hides and deletes it when it ends.
class CEventTask : public CFreeTask
{
public:
  CEventTask(CTaskManager* manager, const std::function<CEventPopup*(ITask*)>& make) : CFreeTask(manager)
  {
    m_popup.reset(make(this));
    CInterfManager::Get()->ShowInterface(m_popup.get());
  }
  ~CEventTask() override { CInterfManager::Get()->HideInterface(m_popup.get()); }
  CEventPopup* GetPopup() const { return m_popup.get(); }

private:
  std::unique_ptr<CEventPopup> m_popup;
};

struct CConfirmCount
{
  int calls = 0;
  void OnClick() { ++calls; }
};

class EventPopups : public zvtest::PopupFixture
{
protected:
  std::string Text(CEventPopup& popup, const char* name)
  {
    auto* box = dynamic_cast<CTextBoxInterf*>(popup.GetDialog()->FindControl(name));
    return box != nullptr ? box->GetText() : "<missing>";
  }

  zvtest::IdTextTable m_texts{{{"X005TA0047", "%NUMBER%"},
                               {"X005TA0051", ""},
                               {"X005TA0508", "%QTY% %REQUIRED% %PERCENT%"},
                               {"X005TA0516", "%QTY% %ITEM%"},
                               {"X005TA0283", ""},
                               {"X005TA0079", "%NUMBER%"},
                               {"X006TA0009", "%NUMBER%"}}};
};

CCmdTurnInfoMsg TurnInfo(int turn, int gold, int red, int yellow, int earth, int white)
{
  CCmdTurnInfoMsg command(turn, 0, 1);
  CCurrency income;
  income.Clear();
  const int amounts[] = {gold, red, yellow, earth, white};
  for (int kind = 0; kind < 5; ++kind)
    income.Set(kind, amounts[kind]);
  command.SetIncome(income);
  return command;
}

// Each kind of income in its own box, a kind without income as "0"; the
// objective box keeps its script's text unless the land is to be turned.
TEST_F(EventPopups, TheBeginTurnReportShowsTheTurnAndEveryIncome)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const struct
  {
    CCmdTurnInfoMsg command;
    std::vector<std::pair<const char*, std::string>> boxes;
  } cases[] = {
      {TurnInfo(7, 120, 0, 5, 0, 3),
       {{"TXT_TURN_NUMBER", "X005TA0047 7"},
        {"TXT_INCOME", "X005TA0051"},
        {"TXT_INCOME_GOLD", "120"},
        {"TXT_INCOME_ROUGE", "0"},
        {"TXT_INCOME_JAUNE", "5"},
        {"TXT_INCOME_ORANGE", "0"},
        {"TXT_INCOME_BLANC", "3"},
        {"TXT_OBJECTIVE", ""}}},
      {TurnInfo(1, 0, 0, 0, 0, 0),
       {{"TXT_TURN_NUMBER", "X005TA0047 1"}, {"TXT_INCOME_GOLD", "0"}, {"TXT_INCOME_BLANC", "0"}}},
      {TurnInfo(250, 9999, 1, 2, 3, 4),
       {{"TXT_TURN_NUMBER", "X005TA0047 250"},
        {"TXT_INCOME_GOLD", "9999"},
        {"TXT_INCOME_ROUGE", "1"},
        {"TXT_INCOME_JAUNE", "2"},
        {"TXT_INCOME_ORANGE", "3"},
        {"TXT_INCOME_BLANC", "4"}}},
  };
  for (const auto& c : cases)
  {
    CTaskManager tasks(nullptr);
    auto* task = new CEventTask(&tasks, [&](ITask* opener)
                                { return new CBeginTurnInterf(opener, m_phase.get(), c.command); });
    tasks.SetTask(task);
    for (const auto& [name, text] : c.boxes)
      EXPECT_EQ(Text(*task->GetPopup(), name), text) << name;
    tasks.SetTask(nullptr);
  }
}

// OK, Enter and Esc confirm alike. The begin-turn and village popups hand
// their handler over at the first confirmation, the item popup calls its
// own at each; a popup without a handler closes itself.
TEST_F(EventPopups, ConfirmingCallsTheTasksHandlerAsEachPopupKeepsIt)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const CCmdTurnInfoMsg command = TurnInfo(2, 10, 0, 0, 0, 0);
  using Make = std::function<CEventPopup*(ITask*, CTestPhase*, CButtonIntHandler*)>;
  const struct
  {
    const char* popup;
    Make make;
    bool withHandler;
    int calls;
    bool closed;
  } cases[] = {
      {"begin turn",
       [&](ITask* t, CTestPhase* p, CButtonIntHandler* h) { return new CBeginTurnInterf(t, p, command, h); },
       true, 1, false},
      {"begin turn alone",
       [&](ITask* t, CTestPhase* p, CButtonIntHandler*) { return new CBeginTurnInterf(t, p, command); },
       false, 0, true},
      {"village",
       [](ITask* t, CTestPhase* p, CButtonIntHandler* h)
       { return new CCaptureCityInterf(CKelmoraID("S001FT0001"), t, p, h); },
       true, 1, false},
      {"item",
       [](ITask* t, CTestPhase* p, CButtonIntHandler* h)
       { return new CItemInterf(t, p, CKelmoraID("G000IG0001"), 2, h); },
       true, 3, false},
  };
  const std::uint16_t keys[] = {13, 27};
  for (const auto& c : cases)
  {
    CConfirmCount count;
    CTaskManager tasks(nullptr);
    auto* task = new CEventTask(&tasks,
                                [&](ITask* opener)
                                {
                                  return c.make(opener, m_phase.get(),
                                                c.withHandler ? new CButtonIntHandlerTempl<CConfirmCount>(
                                                                    &count, &CConfirmCount::OnClick)
                                                              : nullptr);
                                });
    tasks.SetTask(task);
    CEventPopup* popup = task->GetPopup();
    popup->OnOk();
    for (std::uint16_t key : keys)
      EXPECT_EQ(popup->OnKey(key, 0), 1) << c.popup << " key " << key;
    EXPECT_EQ(count.calls, c.calls) << c.popup;
    EXPECT_EQ(tasks.PeekTask() == nullptr, c.closed) << c.popup;
    DrainDeleteLater();
    tasks.SetTask(nullptr);
  }
}

// The turn information command, counting its acknowledgements.
class CCountedTurnInfo : public CCmdTurnInfoMsg
{
public:
  CCountedTurnInfo(int turn, uint8_t resumed, uint8_t popup) : CCmdTurnInfoMsg(turn, resumed, popup) {}
  void Acknowledge() override { ++acknowledged; }
  int acknowledged = 0;
};

// A resumed game shows the turn in a box, a turn's start its report, a
// joining player a box of its own; each ends at its button (no hints in an
// empty game), and the command is given back once, when the task ends.
TEST_F(EventPopups, TheBeginTurnTaskShowsItsReportOrABoxAndGivesTheCommandBack)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const struct
  {
    uint8_t resumed;
    uint8_t popup;
    bool report;
  } cases[] = {{1, 1, false}, {0, 1, true}, {0, 0, false}};
  for (const auto& c : cases)
  {
    CCountedTurnInfo command(4, c.resumed, c.popup);
    CTaskManager tasks(nullptr);
    auto* task = new CTaskBeginTurn(&tasks, m_phase.get(), &command);
    tasks.SetTask(task);
    CInterface* shown = task->GetShown();
    EXPECT_EQ(dynamic_cast<CBeginTurnInterf*>(shown) != nullptr, c.report) << int(c.resumed) << int(c.popup);
    EXPECT_EQ(dynamic_cast<CKelmoraMsgBox*>(shown) != nullptr, !c.report);
    EXPECT_EQ(CInterfManager::Get()->GetTopInterface(), shown);
    shown->OnKey(13, 0);
    EXPECT_EQ(tasks.PeekTask(), nullptr);
    EXPECT_EQ(command.acknowledged, 0);
    DrainDeleteLater();
    EXPECT_EQ(command.acknowledged, 1);
  }
}
}
