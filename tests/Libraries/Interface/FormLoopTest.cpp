// A form driven through the real message loop: typed text arrives from SDL
// text input as Windows-1252, keys and clicks as the player gives them.
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CCaretManagement.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Lists/CListBoxInterfImpl.h"
#include "InterfaceFixture.h"
#include "LoopScript.h"
#include "SampleScreens.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// Asks the fixture for the shell as well, because the test runs its script on it.
class FormLoopTest : public InterfaceFixture
{
protected:
  FormLoopTest() : InterfaceFixture(true) {}
};
}

TEST_F(FormLoopTest, EditBoxesTakeTypedTextAndTheListItsDoubleClicks)
{
  SmartPtr<CUIManager> shell = CUIManager::Get();
  ASSERT_TRUE(shell);
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  CTestScreen screen;
  SFormModel model;
  const SFormScreen form = BuildFormScreen(screen, Font(), model);
  CEditBoxInterf* name = form.name;
  CEditBoxInterf* words = form.words;
  CListBoxInterfImpl* list = form.list;
  ASSERT_TRUE(manager->ShowInterface(&screen));

  // The steps hold the locals above and the script itself by reference, so Run has to come while
  // they are all in scope.
  LoopScript script;
  script.Add("typing with accents into the first box",
             [&]
             {
               // Input is pushed only at the start of a step, so asking the condition again does
               // not type the text twice.
               if (script.IsStepStart())
                 PushText("Jos\xC3\xA9~\xC3\xB1"); // José, a tilde and ñ in UTF-8
               // The two UTF-8 bytes of é arrive as the single byte E9. Neither the tilde nor the
               // ñ may reach the box.
               return std::string(name->GetText()) == "Jos\xE9";
             });
  script.Add("the maximum length",
             [&]
             {
               if (script.IsStepStart())
                 PushText("abcdefgh");
               // Four characters are there already, so only four of the eight typed fit. The
               // literal is split because a to d are hex digits and would be read as part of the
               // \xE9 escape.
               return std::string(name->GetText()) == "Jos\xE9"
                                                      "abcd";
             });
  script.Add("Tab moves the focus",
             [&]
             {
               if (script.IsStepStart())
               {
                 PushKey(true, SDLK_TAB);
                 PushKey(false, SDLK_TAB);
                 PushText("ab cd");
               }
               return words->HasFocus() && std::string(words->GetText()) == "ab cd";
             });
  script.Add("Ctrl+Left goes back a word",
             [&]
             {
               if (script.IsStepStart())
               {
                 PushKey(true, SDLK_LCTRL);
                 PushKey(true, SDLK_LEFT, KMOD_LCTRL);
                 PushKey(false, SDLK_LEFT, KMOD_LCTRL);
               }
               // The caret goes from column 5, after the typed text, to 3, the start of "cd".
               return words->GetCaret().GetColumn() == 3;
             });
  script.Add("Ctrl+Right goes to the end of a word",
             [&]
             {
               if (script.IsStepStart())
               {
                 PushKey(true, SDLK_HOME, KMOD_LCTRL);
                 PushKey(true, SDLK_RIGHT, KMOD_LCTRL);
                 PushKey(false, SDLK_RIGHT, KMOD_LCTRL);
               }
               // Home put the caret at 0; the stop is 2, the end of "ab", and not 3, where "cd"
               // starts.
               return words->GetCaret().GetColumn() == 2;
             });
  script.Add("Ctrl is let go",
             [&]
             {
               // Ctrl has been down since the Ctrl+Left step and must be up before plain text is
               // typed again.
               PushKey(false, SDLK_LCTRL);
               return true;
             });
  script.Add("typing inserts at the caret",
             [&]
             {
               if (script.IsStepStart())
                 PushText("X");
               return std::string(words->GetText()) == "abX cd";
             });
  script.Add("a double click on a row",
             [&]
             {
               if (script.IsStepStart())
               {
                 PushMouseButton(true, 320, 125);
                 PushMouseButton(false, 320, 125);
                 PushMouseButton(true, 320, 125);
                 PushMouseButton(false, 320, 125);
               }
               // Two full clicks must give exactly one double click, on the row with index 1.
               return model.doubleClicks == std::vector<int>{1} && list->GetSelectedIndex() == 1;
             });
  EXPECT_EQ(script.Run(*shell), "");
  // The screen is a local object, so it is taken from the manager before it goes out of scope.
  manager->HideInterface(&screen);
}
