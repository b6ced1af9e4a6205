// The encyclopedia's page factory and pages over the visitor tests'
// scenario: which page a subject gets, what a viewer without a spy is
// shown, and the texts the pages fill from the scenario and the game data.
#include "Base/CKelmoraID.h"
#include "IdTextTable.h"
#include "Interface/CInterface.h"
#include "PopupFixture.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutBag.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutCity.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutRod.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutRuin.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutSite.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutStack.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutTransformed.h"
#include "Popups/Encyclopedia/Pages/CEncLayoutUnit.h"
#include "Popups/Encyclopedia/Params/CEncParamID.h"
#include "Popups/Encyclopedia/Params/CEncParamIDPlayer.h"
#include "Popups/Encyclopedia/Params/CEncParamRaceCategory.h"
#include "Popups/Encyclopedia/Popup/CEncyclopediaPopup.h"
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Visitors/Players/CVisitorPlayerAddSpy.h"
#include "ScenarioFixture.h"
#include "VisitorFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// One text control's line of the dialog script: 192 pixels wide from x = 8 and 12 high from the
// given top.
std::string EncPagesText(const char* name, int top)
{
  return "\tTEXT\t" + std::string(name) + ",8," + std::to_string(top) + ",200," + std::to_string(top + 12) +
         ",224,208,160,0,0,0,LEFT_ALIGN,TOP_ALIGN\n";
}

// The same for a picture, 64 pixels wide, with its image fields left empty.
std::string EncPagesImage(const char* name, int top)
{
  return "\tIMAGE\t" + std::string(name) + ",8," + std::to_string(top) + ",72," + std::to_string(top + 12) +
         ",,,0,0,0\n";
}

// A dialog of the pages' names (every control inside its 480 by 400 pixels) with the controls of each name
// given and a panel of six pictures and names per pattern pair.
std::string EncPagesDialog(const char* name, std::initializer_list<const char*> texts,
                           std::initializer_list<std::pair<const char*, const char*>> panels = {},
                           int first = 1)
{
  std::string dialog = "DIALOG\t" + std::string(name) + ",0,0,480,400,1,BACK1\nBEGIN\n";
  // Each control first moves top down by 14 and is 12 high, which leaves a gap of 2. The city page
  // is the longest with 3 texts and 24 panel controls: the 27th starts at 378 and ends at 390,
  // still inside the dialog's 400.
  int top = 0;
  for (const char* text : texts)
    dialog += EncPagesText(text, top += 14);
  for (const auto& panel : panels)
    for (int i = first; i < first + 6; ++i)
    {
      // The pattern pairs are printf formats with one %d, so "IMG_UNIT_%d" with i = 1 gives
      // "IMG_UNIT_1". The longest name used here fits easily into 32 characters.
      char image[32];
      char label[32];
      std::snprintf(image, sizeof image, panel.first, i);
      std::snprintf(label, sizeof label, panel.second, i);
      dialog += EncPagesImage(image, top += 14);
      dialog += EncPagesText(label, top += 14);
    }
  return dialog + "END\n\n";
}

// Holds one dialog for each name the pages under test look up. The city's panels count from 0 to 5
// and those of the other pages from 1 to 6, and the bag's names have no underscore before the
// number. A control whose name differs from what the page asks for would not be found.
std::string EncPagesScript()
{
  return EncPagesDialog("DLG_R_C_STACK", {"TXT_NAME", "TXT_RACE"}, {{"IMG_UNIT_%d", "TXT_UNIT_%d"}}) +
         EncPagesDialog("DLG_R_C_STACK_NOSPY", {"TXT_INFO"}) +
         EncPagesDialog("DLG_R_C_CITY", {"TXT_INFO", "TXT_STACK_NAME", "TXT_REINF"},
                        {{"IMG_STACK_%d", "TXT_STACK_%d"}, {"IMG_DEFENSE_%d", "TXT_DEFENSE_%d"}}, 0) +
         EncPagesDialog("DLG_R_C_MISC", {"TXT_INFO"}) +
         EncPagesDialog("DLG_R_C_RUIN", {"TXT_NAME"}, {{"IMG_UNIT_%d", "TXT_UNIT_%d"}}) +
         EncPagesDialog("DLG_R_C_BAG", {"TXT_INFO"}, {{"IMG_ITEM%d", "TXT_ITEM%d"}}) +
         EncPagesDialog("DLG_R_C_ROD", {"TXT_INFO"}) + EncPagesDialog("DLG_R_C_TRANSFORM", {"TXT_INFO"}) +
         EncPagesDialog("DLG_R_C_UNIT", {"TXT_UNIT_INFO", "TXT_LABILITIES", "TXT_STATS", "TXT_ATTACK_INFO",
                                         "TXT_NEED_UPGRADE"});
}

// Gives the tests a text table, the dialogs, a host interface and a fresh scenario, and builds
// pages through the same factory the popup uses.
class EncPages : public zvtest::PopupFixture
{
protected:
  EncPages()
      : m_texts({{"X005TA0155", ""},
                 {"X005TA0409", ""},
                 {"X005TA0429", "%NAME% %RACE% %LEVEL% %HP%"},
                 {"X005TA0095", ""},
                 {"X005TA0663", "%LEVEL%"},
                 {"X005TA0431", "%LEADER%"},
                 {"X005TA0619", ""},
                 {"X005TA0432", ""},
                 {"X005TA0433", "%NAME% %RACE%"},
                 {"X005TA0186", "%RUINNAME%"},
                 {"X005TA0187", "%RUINNAME%"},
                 {"X005TA0171", ""},
                 {"X005TA0652", ""},
                 {"X005TA0658", "%NAME%"},
                 {"X005TA0541", "%RACE% %NOW% %TOTAL% %PERCENT%"},
                 {"X005TA0422", "%NAME% %DESC%"}}),
        m_host(nullptr, RECT{0, 0, 640, 480})
  {
    // The dialogs have to be loaded before a test makes its first page, since the pages are laid
    // out from them.
    Load(EncPagesScript());
  }

  void SetUp() override
  {
    ASSERT_TRUE(zvtest::LoadProcessGlobalData());
    ASSERT_TRUE(m_texts.IsLoaded()) << m_texts.Error();
    // The scenario is made anew for each test, so a spy added in one test cannot show up in
    // another.
    m_map = zvtest::MakeSiteVisitorScenario();
    ASSERT_TRUE(m_map);
  }

  // Takes ownership of the page the factory returns, which is null for a subject that has no page.
  // A page held by a test is a local there and so is destroyed before the host and the map it was
  // given.
  std::unique_ptr<IEncLayout> Page(const IEncParam& param, int flags = 0)
  {
    return std::unique_ptr<IEncLayout>(CreateEncLayout(&m_host, m_host.GetRect(), param, m_map.get(), flags));
  }
  // A null viewer asks for the page without any player looking at it, which is not the same as a
  // player who has no spy.
  std::unique_ptr<IEncLayout> PageFor(const CKelmoraID& subject, const CKelmoraID* viewer, int flags = 0)
  {
    return Page(CEncParamIDPlayer(subject, viewer), flags);
  }

  zvtest::IdTextTable m_texts;
  CInterface m_host;
  // The scenario the pages read from. Tests may change it and then build another page to see the
  // effect.
  std::unique_ptr<CKelmoraScenarioMap> m_map;
};

template <class Page> bool IsPage(const std::unique_ptr<IEncLayout>& page)
{
  // The cast of a null pointer is null, so a missing page counts as a mismatch and does not crash
  // the test.
  return dynamic_cast<Page*>(page.get()) != nullptr;
}

// Each subject's page; a stack inside a village shows the village.
TEST_F(EncPages, EachSubjectGetsItsPage)
{
  const CKelmoraID viewer = zvtest::VisitorPlayer(1);
  const struct
  {
    const char* name;
    CKelmoraID subject;
    // Holds a different instantiation of IsPage per row, so that one loop can check for different
    // page classes.
    std::function<bool(const std::unique_ptr<IEncLayout>&)> fits;
  } cases[] = {
      {"a stack", zvtest::VisitorStack(1), IsPage<CEncLayoutStack>},
      {"a stack inside a village", zvtest::VisitorStack(3), IsPage<CEncLayoutCity>},
      {"a village", zvtest::VisitorVillage(2), IsPage<CEncLayoutCity>},
      {"a bag", zvtest::VisitorBag(1), IsPage<CEncLayoutBag>},
      {"a site", zvtest::VisitorSite(1), IsPage<CEncLayoutSite>},
      {"a ruin", zvtest::VisitorRuin(1), IsPage<CEncLayoutRuin>},
      {"a rod", zvtest::VisitorRod(MapPosition{44, 44}), IsPage<CEncLayoutRod>},
      {"a unit type", zvtest::VisitorLeaderType(), IsPage<CEncLayoutUnit>},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(c.fits(PageFor(c.subject, &viewer))) << c.name;
  // This page belongs to a race category and not to an object, so it takes its own parameter class
  // and no viewer.
  EXPECT_TRUE(IsPage<CEncLayoutTransformed>(Page(CEncParamRaceCategory(LRaceCategory::L_UNDEAD))));
  // An invalid identifier leads to no page at all.
  EXPECT_EQ(PageFor(CKelmoraID::Invalid(), &viewer), nullptr);
}

// Another player's stack is restricted unless the viewer spies on its
// owner; the owner and a page without viewer see it whole.
TEST_F(EncPages, AStackOfAnotherPlayerIsRestrictedWithoutASpy)
{
  const CKelmoraID first = zvtest::VisitorPlayer(1);
  const CKelmoraID second = zvtest::VisitorPlayer(2);
  const CKelmoraID stack = zvtest::VisitorStack(2);
  // Builds a new page on each call, so the call after the spy was added sees the changed scenario.
  const auto restricted = [&](const CKelmoraID* viewer)
  {
    std::unique_ptr<IEncLayout> page = PageFor(stack, viewer);
    auto* shown = dynamic_cast<CEncLayoutStack*>(page.get());
    return shown != nullptr && shown->IsRestricted();
  };
  // The first player has no spy yet, the second owns the stack, and null stands for no viewer.
  EXPECT_TRUE(restricted(&first));
  EXPECT_FALSE(restricted(&second));
  EXPECT_FALSE(restricted(nullptr));
  std::unique_ptr<IEncLayout> page = PageFor(stack, &first);
  const std::string info = page->GetControlText("TXT_INFO");
  // Just the end of the text is checked, because the name and race before it come from the
  // scenario. The blank line is the one EncStackNoSpyText puts before X005TA0409.
  EXPECT_NE(info.find("\n\nX005TA0409"), std::string::npos) << info;
  // Gives the first player a spy on the second. The check after it depends on this change, so the
  // test stops here if it fails.
  ASSERT_TRUE(ApplyPlayerAddSpy(first, second, m_map.get(), zvtest::kChange));
  EXPECT_FALSE(restricted(&first));
}

TEST_F(EncPages, ANeutralVillageNamesNoOwnerAndItsSize)
{
  const CKelmoraID viewer = zvtest::VisitorPlayer(2);
  std::unique_ptr<IEncLayout> page = PageFor(zvtest::VisitorVillage(2), &viewer);
  ASSERT_TRUE(IsPage<CEncLayoutCity>(page));
  // The viewer does not own the neutral village, yet the page is not restricted.
  EXPECT_FALSE(dynamic_cast<CEncLayoutCity*>(page.get())->IsRestricted());
  const std::string info = page->GetControlText("TXT_INFO");
  // X005TA0155 stands where the owner's race would be, and "X005TA0663 1" is a village of size 1.
  // The name before them and the regeneration after them are not checked.
  EXPECT_NE(info.find("X005TA0155 X005TA0663 1"), std::string::npos) << info;
  EXPECT_STREQ(page->GetControlText("TXT_STACK_NAME"), "X005TA0619");
}

TEST_F(EncPages, RuinsShowTheirGuardsOnlyToVisitorsWhileNotLooted)
{
  const CKelmoraID first = zvtest::VisitorPlayer(1);
  const CKelmoraID second = zvtest::VisitorPlayer(2);
  // The page is a temporary that dies with this statement, so the control's text is copied into a
  // string before it is returned.
  const auto text = [&](int ruin, const CKelmoraID* viewer, const char* control)
  { return std::string(PageFor(zvtest::VisitorRuin(ruin), viewer)->GetControlText(control)); };
  // Player 1 has not visited ruin 1 and gets the closed text. The space after the identifier makes
  // sure that the whole identifier matches and that a placeholder follows.
  EXPECT_EQ(text(1, &first, "TXT_INFO").rfind("X005TA0187 ", 0), 0u);
  // With no viewer the ruin is shown open: the name then stands in TXT_NAME, a control of the
  // ruin's own dialog.
  EXPECT_FALSE(text(1, nullptr, "TXT_NAME").empty());
  // The looter visited the looted ruin, and still sees only that it is looted.
  EXPECT_EQ(text(2, &second, "TXT_INFO").rfind("X005TA0186 ", 0), 0u);
}

TEST_F(EncPages, BagsShowTheirItemsOnlyWithTheContentsFlag)
{
  const CKelmoraID viewer = zvtest::VisitorPlayer(1);
  std::unique_ptr<IEncLayout> plain = PageFor(zvtest::VisitorBag(1), &viewer);
  // Without the flag the page gives the closed bag's text, whatever lies in it.
  EXPECT_STREQ(plain->GetControlText("TXT_INFO"), "X005TA0171");
  std::unique_ptr<IEncLayout> contents = PageFor(zvtest::VisitorBag(1), &viewer, EncFlags::kBagContents);
  // Few items need no text of their own, so TXT_INFO is empty, as EncBagText gives for up to six.
  // The item shows in the first slot and the second stays blank.
  EXPECT_STREQ(contents->GetControlText("TXT_INFO"), "");
  EXPECT_STRNE(contents->GetControlText("TXT_ITEM1"), "");
  EXPECT_STREQ(contents->GetControlText("TXT_ITEM2"), "");
}

// Scenario objects change while the popup shows them; types do not.
TEST_F(EncPages, OnlyAPopupOfAScenarioObjectFollowsTheClient)
{
  // Both popups get the same parameter class and flags, so the identifier alone decides whether
  // the popup listens. The popup's own answer and the fixture's check of its registration have to
  // agree.
  CEncyclopediaPopup stack(CEncParamID(zvtest::VisitorStack(1)), *m_phase, 0);
  EXPECT_TRUE(stack.IsListening());
  EXPECT_TRUE(HearsObjects(&stack));
  CEncyclopediaPopup type(CEncParamID(zvtest::VisitorLeaderType()), *m_phase, 0);
  EXPECT_FALSE(type.IsListening());
  EXPECT_FALSE(HearsObjects(&type));
}
}
