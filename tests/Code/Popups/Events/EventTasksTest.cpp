// The tasks that tell the player of an event of the map: what each shows,
// that its button ends it, and that the held command goes back to the
// queue exactly once, also when the task is replaced before the button.
#include "PopupFixture.h"

#include "App/Startup/LoadInterfText.h"
#include "Base/CCurrency.h"
#include "Base/CLogFile.h"
#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCmdLootRuinMsg.h"
#include "Client/Commands/CCmdOccupyCityMsg.h"
#include "Client/Commands/CCmdPickupBagMsg.h"
#include "Client/Commands/CCmdStackIllusionMsg.h"
#include "IdTextTable.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Events/CCaptureCityInterf.h"
#include "Popups/Events/CTaskIllusion.h"
#include "Popups/Events/CTaskLootRuin.h"
#include "Popups/Events/CTaskOccupyCity.h"
#include "Popups/Events/CTaskPickupBag.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// A command of the kind that counts how often it was given back.
template <class Command> class CCounted : public Command
{
public:
  using Command::Command;
  void Acknowledge() override { ++acknowledged; }
  int acknowledged = 0;
};

// The text of the first text box found among the interface's descendants.
std::string ShownText(CInterface* shown)
{
  if (shown == nullptr)
    return "<nothing>";
  if (auto* text = dynamic_cast<CTextBoxInterf*>(shown))
    return text->GetText();
  for (int i = 0; i < shown->GetChildCount(); ++i)
  {
    const std::string found = ShownText(shown->GetChild(i));
    if (found != "<nothing>")
      return found;
  }
  return "<nothing>";
}

CCurrency Gold(int gold)
{
  CCurrency amount;
  amount.Clear();
  amount.Set(0, gold);
  return amount;
}

class EventTasks : public zvtest::PopupFixture
{
protected:
  zvtest::IdTextTable m_texts{{{"X005TA0408", "%KILLER%|%ILLUSION%"},
                               {"X005TA0042", ""},
                               {"X005TA0044", "%CURRENCY%"},
                               {"X005TA0458", ""},
                               {"X005TA0401", ""},
                               {"X005TA0516", "%QTY% %ITEM%"},
                               {"X005TA0283", ""}}};
};

// The popups over the game's own interface texts, loaded while the test
// runs.
class PopupFixtureWithShippedTexts : public zvtest::PopupFixture
{
protected:
  void SetUp() override
  {
    m_log = std::make_unique<CLogFile>((m_dir.Path() / "texts.log").string().c_str());
    m_loaded = LoadInterfText("Tapp.dbf", (zvtest::RootDir() / "Interf").string().c_str(), 0, m_log.get()).ok;
  }
  void TearDown() override { ReleaseInterfText(); }

  zvtest::TempDir m_dir;
  std::unique_ptr<CLogFile> m_log;
  bool m_loaded = false;
};

// Each event's first look: the box's text, or the village's own popup when
// the leader takes it. Names of stacks the map does not know are empty.
TEST_F(EventTasks, EachEventShowsItsBoxOrPopup)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const CKelmoraID player("S001PL0001");
  CCounted<CCmdStackIllusionMsg> illusion(CKelmoraID("S001KC0001"), CKelmoraID("S001KC0002"));
  CCounted<CCmdLootRuinMsg> poorLoot(CKelmoraID("S001RU0001"), player, nullptr, Gold(0));
  CCounted<CCmdLootRuinMsg> richLoot(CKelmoraID("S001RU0001"), player, nullptr, Gold(150));
  CCounted<CCmdOccupyCityMsg> refused(CKelmoraID("S001FT0001"), player, 0);
  CCounted<CCmdOccupyCityMsg> taken(CKelmoraID("S001FT0001"), player, 1);
  CCounted<CCmdPickupBagMsg> unknownItems(CKelmoraID("S001KC0001"), POINT{3, 4}, NetIdSet());
  using Make = std::function<CTaskEventNotice*(CTaskManager*)>;
  CPhase* phase = m_phase.get();
  const struct
  {
    const char* event;
    Make make;
    const char* text; // the start of the box's text; null for a popup
    bool capture;
  } cases[] = {
      {"an illusion unmasked", [&](CTaskManager* m) { return new CTaskIllusion(m, phase, &illusion); },
       "X005TA0408 |", false},
      {"a ruin without gold", [&](CTaskManager* m) { return new CTaskLootRuin(m, phase, &poorLoot); },
       "X005TA0042", false},
      {"a village the leader may not take",
       [&](CTaskManager* m) { return new CTaskOccupyCity(m, phase, &refused); }, "X005TA0458", false},
      {"a village taken", [&](CTaskManager* m) { return new CTaskOccupyCity(m, phase, &taken); }, nullptr,
       true},
      {"a bag of nothing known", [&](CTaskManager* m) { return new CTaskPickupBag(m, phase, &unknownItems); },
       "X005TA0401", false},
  };
  for (const auto& c : cases)
  {
    CTaskManager tasks(nullptr);
    CTaskEventNotice* task = c.make(&tasks);
    tasks.SetTask(task);
    CInterface* shown = task->GetShown();
    ASSERT_NE(shown, nullptr) << c.event;
    EXPECT_EQ(CInterfManager::Get()->GetTopInterface(), shown) << c.event;
    EXPECT_EQ(dynamic_cast<CCaptureCityInterf*>(shown) != nullptr, c.capture) << c.event;
    if (c.text != nullptr)
    {
      ASSERT_NE(dynamic_cast<CKelmoraMsgBox*>(shown), nullptr) << c.event;
      EXPECT_EQ(ShownText(shown).rfind(c.text, 0), 0u) << c.event << ": " << ShownText(shown);
    }
    tasks.SetTask(nullptr);
    DrainDeleteLater();
  }
}

// With the game's own texts, a leader who may not take the village he
// entered is told so: the box does not tell him the city is his.
TEST_F(PopupFixtureWithShippedTexts, AVillageTheLeaderMayNotTakeIsNotSaidToBeTaken)
{
  ASSERT_TRUE(m_loaded);
  CCounted<CCmdOccupyCityMsg> refused(CKelmoraID("S001FT0001"), CKelmoraID("S001PL0001"), 0);
  CTaskManager tasks(nullptr);
  auto* task = new CTaskOccupyCity(&tasks, m_phase.get(), &refused);
  tasks.SetTask(task);
  const std::string text = ShownText(task->GetShown());
  EXPECT_NE(text.find("cannot take"), std::string::npos) << text;
  EXPECT_EQ(text.find("yours"), std::string::npos) << text;
  tasks.SetTask(nullptr);
  DrainDeleteLater();
}

// The gold of a loot follows on a line of its own; no gold, no line.
TEST_F(EventTasks, TheLootNamesItsGoldOnlyWhenThereIsSome)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  const CKelmoraID player("S001PL0001");
  const struct
  {
    int gold;
    bool line;
  } cases[] = {{0, false}, {-5, false}, {1, true}, {150, true}};
  for (const auto& c : cases)
  {
    const CCmdLootRuinMsg loot(CKelmoraID("S001RU0001"), player, nullptr, Gold(c.gold));
    const std::string text = CTaskLootRuin::MakeText(loot);
    EXPECT_EQ(text.find("X005TA0044") != std::string::npos, c.line) << c.gold << ": " << text;
    EXPECT_EQ(text.rfind("X005TA0042", 0), 0u) << text;
  }
}

// The box's button ends the task: the task and its box go at the next
// pass, and the command goes back then, once. A task replaced before the
// button gives its command back all the same.
TEST_F(EventTasks, TheCommandGoesBackOnceWhenTheTaskEnds)
{
  ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
  for (const bool pressed : {true, false})
  {
    CCounted<CCmdStackIllusionMsg> command(CKelmoraID("S001KC0001"), CKelmoraID("S001KC0002"));
    CTaskManager tasks(nullptr);
    auto* task = new CTaskIllusion(&tasks, m_phase.get(), &command);
    tasks.SetTask(task);
    if (pressed)
    {
      task->GetShown()->OnKey(13, 0);
      EXPECT_EQ(tasks.PeekTask(), nullptr);
      EXPECT_EQ(command.acknowledged, 0);
      // A second press before the task has gone changes nothing.
      task->GetShown()->OnKey(13, 0);
    }
    else
    {
      tasks.SetTask(nullptr);
    }
    DrainDeleteLater();
    EXPECT_EQ(command.acknowledged, 1) << (pressed ? "pressed" : "replaced");
    EXPECT_EQ(CInterfManager::Get()->GetTopInterface(), nullptr);
  }
}
}
