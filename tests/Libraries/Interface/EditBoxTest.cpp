#include "Interface/CInterfManager.h"
#include "Interface/Controls/CCaretManagement.h"
#include "Interface/Controls/CEditBoxFocus.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Controls/ControlDrawing.h"
#include "Interface/Controls/EditFilter.h"
#include "Interface/Handlers/CEditBoxHandler.h"
#include "InterfaceFixture.h"
#include "Platform/Input/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvtest;

TEST(EditFilterTest, ModesAcceptTheirCharacters)
{
  struct Case
  {
    int mode;
    std::uint8_t character;
    bool accepted;
  };
  const Case cases[] = {
      {1, 'a', true},   {1, ' ', true},   {1, '1', false},  {1, '.', false},  {1, 0xE9, true},
      {2, 'a', true},   {2, '7', true},   {2, '.', true},   {2, '~', false},  {2, '`', false},
      {2, '^', false},  {2, 0xA8, false}, {2, 0xB8, false}, {2, 0xE9, true},  {2, 0xF1, false},
      {2, 0xC2, false}, {2, 0xDC, true},  {3, '5', true},   {3, 'a', false},  {3, ' ', false},
      {4, ':', true},   {4, '\\', true},  {4, '/', false},  {4, '+', false},  {4, '\'', false},
      {4, 0x01, false}, {4, 0xE9, true},  {5, ':', false},  {5, '\\', false}, {5, 'a', true},
      {6, '\'', true},  {6, ':', false},  {6, '\\', false}, {6, '+', false},  {0, 0x01, true},
      {9, '/', true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsCharacterAccepted(c.mode, c.character), c.accepted) << c.mode << " " << int(c.character);
}

namespace
{
// An edit box 100 pixels wide: letters advance 5 pixels, blanks 3.
class EditBoxTest : public InterfaceFixture
{
protected:
  EditBoxTest() { manager = CInterfManager::Get(); }
  ~EditBoxTest() override { manager->HideInterface(&screen); }

  CEditBoxInterf* AddBox(const RECT& rect, int maxLength = 20)
  {
    auto* box = new CEditBoxInterf(&screen, rect, maxLength, nullptr);
    box->SetFont(Font());
    screen.AddChild(box);
    return box;
  }
  void Type(const std::string& text)
  {
    for (const char c : text)
    {
      screen.OnKey(static_cast<std::uint16_t>(std::toupper(static_cast<unsigned char>(c))), 1);
      for (CEditBoxInterf* box : boxes)
        box->OnCharacter(static_cast<std::uint8_t>(c), 1);
    }
  }

  SmartPtr<CInterfManager> manager;
  CTestScreen screen;
  std::vector<CEditBoxInterf*> boxes;
};
}

TEST_F(EditBoxTest, TabMovesTheFocusAndTypingFollowsIt)
{
  boxes = {AddBox(RECT{10, 10, 110, 30}), AddBox(RECT{10, 40, 110, 60}), AddBox(RECT{10, 70, 110, 90})};
  manager->ShowInterface(&screen);
  EXPECT_TRUE(boxes[0]->HasFocus()) << "the first box has the focus";
  Type("ab");
  EXPECT_STREQ(boxes[0]->GetText(), "ab");
  screen.OnKey(VK_TAB, 1);
  EXPECT_TRUE(boxes[1]->HasFocus());
  Type("cd");
  EXPECT_STREQ(boxes[1]->GetText(), "cd");
  EXPECT_STREQ(boxes[0]->GetText(), "ab");

  // Disabling a box moves the focus on from the focused box, skipping
  // disabled boxes, whichever box was disabled.
  boxes[2]->SetState(IS_DISABLED);
  EXPECT_TRUE(boxes[0]->HasFocus()) << "from box 1 past the disabled box 2";
  screen.OnKey(VK_TAB, 1);
  EXPECT_TRUE(boxes[1]->HasFocus());
  screen.OnKey(VK_TAB, 1);
  EXPECT_TRUE(boxes[0]->HasFocus()) << "Tab skips the disabled box";
  boxes[1]->SetState(IS_DISABLED);
  EXPECT_TRUE(boxes[0]->HasFocus());
  screen.OnKey(VK_TAB, 1);
  EXPECT_TRUE(boxes[0]->HasFocus()) << "no other enabled box: the focus stays";

  boxes[1]->SetState(IS_NORMAL);
  boxes[2]->SetState(IS_NORMAL);
  // A click focuses a box; the caret goes to the end of its text.
  screen.OnMouseButton(WM_LBUTTONDOWN, POINT{20, 45});
  EXPECT_TRUE(boxes[1]->HasFocus());
  EXPECT_EQ(boxes[1]->GetCaret().GetPosition(), 2);

  // Deleting a box removes it from its group.
  std::int32_t index = -1;
  screen.GetChildIndex(index, boxes[2]);
  screen.DeleteChild(index);
  boxes.pop_back();
  EXPECT_TRUE(boxes[0]->HasFocus()) << "a removal gives the focus back to the first box";
}

TEST_F(EditBoxTest, FilterLengthBackspaceDeleteAndTheHandler)
{
  boxes = {AddBox(RECT{10, 10, 110, 30}, 8)};
  CEditBoxInterf* box = boxes[0];
  manager->ShowInterface(&screen);
  box->SetFilter(3);
  Type("1a2b3");
  EXPECT_STREQ(box->GetText(), "123");
  box->SetFilter(2);
  Type("45678~9");
  EXPECT_STREQ(box->GetText(), "12345678") << "eight characters at most";
  screen.OnKey(VK_BACK, 1);
  EXPECT_STREQ(box->GetText(), "1234567");
  screen.OnKey(VK_HOME, 1);
  screen.OnKey(VK_BACK, 1);
  EXPECT_STREQ(box->GetText(), "1234567") << "Backspace at the start changes nothing";
  screen.OnKey(VK_DELETE, 1);
  EXPECT_STREQ(box->GetText(), "234567");
  screen.OnKey(VK_END, 1);
  EXPECT_EQ(screen.OnKey(VK_DELETE, 1), 1);
  EXPECT_STREQ(box->GetText(), "234567");
  box->SetMaxLength(0);
  Type("x");
  EXPECT_STREQ(box->GetText(), "234567");
  box->SetText("a\\b");
  EXPECT_STREQ(box->GetText(), "a\\b") << "SetText shows any text";

  struct Owner
  {
    std::vector<unsigned> keys;
    bool OnKey(unsigned key, std::uint16_t)
    {
      keys.push_back(key);
      return key == VK_DELETE || key == VK_LEFT;
    }
  } owner;
  auto* owned = new CEditBoxInterf(&screen, RECT{10, 40, 110, 60}, 10,
                                   new CEditBoxHandlerTempl<Owner>(&owner, &Owner::OnKey));
  owned->SetFont(Font());
  screen.AddChild(owned);
  CEditBoxFocus::Get()->SetFocus(owned);
  owned->SetText("xyz");
  screen.OnKey(VK_DELETE, 1);
  screen.OnKey(VK_LEFT, 1);
  EXPECT_STREQ(owned->GetText(), "xyz");
  EXPECT_EQ(owned->GetCaret().GetPosition(), 3) << "the handler took the keys";
  screen.OnKey(VK_BACK, 1);
  EXPECT_STREQ(owned->GetText(), "xy") << "Backspace comes before the handler";
  EXPECT_EQ(owner.keys, (std::vector<unsigned>{VK_DELETE, VK_LEFT}));
}

// A box given a width takes no character that would make its text wider
// on one line, wherever the caret stands, nor does a text it is offered;
// the length still holds.
TEST_F(EditBoxTest, AWidthLimitRefusesACharacterThatWouldMakeTheTextWider)
{
  boxes = {AddBox(RECT{10, 10, 110, 30}, 8)};
  CEditBoxInterf* box = boxes[0];
  manager->ShowInterface(&screen);
  box->SetFilter(2);
  box->SetMaxWidth(23);
  Type("abcde");
  EXPECT_STREQ(box->GetText(), "abcd") << "20 pixels; a fifth letter makes 25";
  Type(" x");
  EXPECT_STREQ(box->GetText(), "abcd ") << "a blank makes 23; nothing more goes in";
  screen.OnKey(VK_HOME, 1);
  Type("x");
  EXPECT_STREQ(box->GetText(), "abcd ") << "nor at the start";
  box->OfferText("a`bcdef");
  EXPECT_STREQ(box->GetText(), "abcd") << "a proposed text: what typing it keeps";
  box->SetText("");
  box->SetMaxWidth(0);
  Type("abcdefghij");
  EXPECT_STREQ(box->GetText(), "abcdefgh") << "without a width, the length alone";
}

TEST_F(EditBoxTest, TheFocusedBoxShowsItsCaret)
{
  boxes = {AddBox(RECT{10, 10, 110, 30}), AddBox(RECT{10, 40, 110, 60})};
  boxes[0]->SetColor(0x0000FF);
  boxes[1]->SetColor(0x0000FF);
  boxes[0]->SetText("ab");
  manager->ShowInterface(&screen);
  std::vector<std::uint8_t> pixels = Screen();
  // The bar: two pixels right of the text (x = 10 + 10), rows 11 to 25.
  EXPECT_EQ(PixelAt(pixels, 20, 11), kRed);
  EXPECT_EQ(PixelAt(pixels, 21, 25), kRed);
  EXPECT_EQ(PixelAt(pixels, 22, 20), kBlack);
  EXPECT_TRUE(AllOf(pixels, RECT{11, 41, 30, 59}, kBlack)) << "no caret without the focus";
  // Each box, focused or not, shows its frame just inside its rectangle.
  for (const POINT at :
       {POINT{20, 10}, POINT{10, 20}, POINT{109, 20}, POINT{20, 29}, POINT{20, 40}, POINT{20, 59}})
    EXPECT_EQ(PixelAt(pixels, at.x, at.y), NearestScreenIndex(0x003C84B0)) << at.x << "," << at.y;
  EXPECT_NE(NearestScreenIndex(0x003C84B0), kBlack);
  boxes[0]->OnBlink();
  EXPECT_EQ(PixelAt(Screen(), 20, 11), kBlack) << "blinked off";
}

// A masked box (a password) keeps what was typed but draws one mark for
// each character: its pixels are those of a plain box holding the marks,
// never those of the text. Editing works on the text underneath.
TEST_F(EditBoxTest, AMaskedBoxDrawsNoClearText)
{
  boxes = {AddBox(RECT{10, 10, 110, 30}), AddBox(RECT{10, 40, 110, 60}), AddBox(RECT{10, 70, 110, 90})};
  for (CEditBoxInterf* box : boxes)
    box->SetColor(0x0000FF);
  boxes[0]->SetMasked(true);
  manager->ShowInterface(&screen);
  Type("ember");
  EXPECT_STREQ(boxes[0]->GetText(), "ember");
  EXPECT_STREQ(boxes[0]->GetShownText(), "*****");
  boxes[1]->SetText("*****");
  boxes[2]->SetText("ember");
  // The caret goes to the plain text's box, out of the compared two, and
  // every box is drawn anew.
  CEditBoxFocus::Get()->SetFocus(boxes[2]);
  for (CEditBoxInterf* box : boxes)
    box->Invalidate();
  const std::vector<std::uint8_t> pixels = Screen();
  int sameAsMarks = 0;
  int sameAsText = 0;
  for (int y = 11; y < 29; ++y)
    for (int x = 11; x < 109; ++x)
    {
      sameAsMarks += PixelAt(pixels, x, y) == PixelAt(pixels, x, y + 30) ? 1 : 0;
      sameAsText += PixelAt(pixels, x, y) == PixelAt(pixels, x, y + 60) ? 1 : 0;
    }
  EXPECT_EQ(sameAsMarks, 98 * 18) << "the masked box draws the marks";
  EXPECT_LT(sameAsText, 98 * 18) << "and not the text";
  CEditBoxFocus::Get()->SetFocus(boxes[0]);
  screen.OnKey(VK_BACK, 1);
  EXPECT_STREQ(boxes[0]->GetText(), "embe");
  EXPECT_STREQ(boxes[0]->GetShownText(), "****");
  boxes[0]->SetMasked(false);
  EXPECT_STREQ(boxes[0]->GetShownText(), "embe");
}

// A box lower than two lines keeps a long text on one line: the focused box
// shows the part around its caret (the caret bar on that line, inside the
// box), a box without the focus the start of its text; a box of two lines
// still wraps.
TEST_F(EditBoxTest, AOneLineBoxScrollsSidewaysToTheCaret)
{
  boxes = {AddBox(RECT{10, 10, 110, 30}, 40), AddBox(RECT{10, 40, 110, 80}, 40)};
  CEditBoxInterf* line = boxes[0];
  line->SetColor(0x0000FF);
  manager->ShowInterface(&screen);
  const std::string alphabet = "abcdefghijklmnopqrstuvwxy";
  Type(alphabet);
  EXPECT_STREQ(line->GetText(), alphabet.c_str());
  EXPECT_EQ(line->GetCaret().GetLines(), std::vector<std::string>{alphabet});
  // 19 letters are 95 pixels wide, 20 as wide as the box.
  EXPECT_EQ(line->GetCaret().GetFirstShown(), 6);
  EXPECT_STREQ(line->GetShownText(), "ghijklmnopqrstuvwxy");
  std::vector<std::uint8_t> pixels = Screen();
  EXPECT_EQ(PixelAt(pixels, 105, 11), kRed) << "the caret stands after the last letter shown";
  EXPECT_EQ(PixelAt(pixels, 105, 25), kRed);
  EXPECT_TRUE(AllOf(pixels, RECT{11, 27, 109, 29}, kBlack)) << "nothing wraps under the line";

  struct Step
  {
    unsigned key;
    int first;
    const char* shown;
  };
  const Step steps[] = {
      {VK_HOME, 0, "abcdefghijklmnopqrs"}, {VK_RIGHT, 0, "abcdefghijklmnopqrs"},
      {VK_END, 6, "ghijklmnopqrstuvwxy"},  {VK_LEFT, 6, "ghijklmnopqrstuvwxy"},
      {VK_UP, 6, "ghijklmnopqrstuvwxy"},
  };
  for (const Step& step : steps)
  {
    screen.OnKey(static_cast<std::uint16_t>(step.key), 1);
    EXPECT_EQ(line->GetCaret().GetFirstShown(), step.first) << step.key;
    EXPECT_STREQ(line->GetShownText(), step.shown) << step.key;
  }
  EXPECT_EQ(line->GetCaret().GetPosition(), 24) << "Up and Down keep the caret on its one line";
  // Deleting makes room: the hidden start comes back into sight.
  for (int i = 0; i < 4; ++i)
    screen.OnKey(VK_BACK, 1);
  EXPECT_EQ(line->GetCaret().GetFirstShown(), 2);
  EXPECT_STREQ(line->GetShownText(), "cdefghijklmnopqrsty");

  // Without the focus the box shows the start of its text.
  screen.OnKey(VK_TAB, 1);
  EXPECT_STREQ(line->GetShownText(), "abcdefghijklmnopqrs");
  boxes[1]->SetText(alphabet.c_str());
  EXPECT_EQ(boxes[1]->GetCaret().GetLines(), (std::vector<std::string>{"abcdefghijklmnopqrs", "tuvwxy"}))
      << "a box of two lines wraps";
  EXPECT_STREQ(boxes[1]->GetShownText(), alphabet.c_str());
  line->SetText("0123456789012345678901234");
  EXPECT_STREQ(line->GetShownText(), "0123456789012345678") << "set without the focus";
  screen.OnKey(VK_TAB, 1);
  EXPECT_STREQ(line->GetShownText(), "6789012345678901234") << "the focus brings the caret's part";
  line->SetMasked(true);
  EXPECT_STREQ(line->GetShownText(), std::string(19, '*').c_str()) << "a masked box shows marks as long";
}

namespace
{
// A caret over a box of the given width, laid out with the test fonts.
class CaretTest : public InterfaceFixture
{
protected:
  CCaretManagement& Caret(const std::string& text, int width = 100)
  {
    owner = std::make_unique<CInterface>(nullptr, RECT{10, 20, 10 + width, 120});
    caret = std::make_unique<CCaretManagement>(owner.get());
    caret->SetFont(Font());
    caret->Layout(text.c_str());
    return *caret;
  }
  std::unique_ptr<CInterface> owner;
  std::unique_ptr<CCaretManagement> caret;
};
}

TEST_F(CaretTest, WordsWrapGreedilyAndLongWordsBreak)
{
  struct Case
  {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"ab cd", 100, {"ab cd"}},
      // "aaaaaaaaa " is 48 wide, twice 96 < 100; the third word wraps.
      {"aaaaaaaaa aaaaaaaaa aaaaaaaaa", 100, {"aaaaaaaaa aaaaaaaaa ", "aaaaaaaaa"}},
      // 5 x 20 = 100 is not below 100: a new line.
      {"aaaaaaaaaaaaaaaaaaa b", 100, {"aaaaaaaaaaaaaaaaaaa ", "b"}},
      // A word that brings the line's width to exactly the box's width
      // (48 + 48 = 96) starts the next line.
      {"aaaaaaaaa aaaaaaaaa b", 96, {"aaaaaaaaa ", "aaaaaaaaa b"}},
      {"aaaaaaaaa aaaaaaaaa b", 97, {"aaaaaaaaa aaaaaaaaa ", "b"}},
      {"aaaaaaaaaaaaaaaaaaaaaaaaa bb", 100, {"aaaaaaaaaaaaaaaaaaa", "aaaaaa bb"}},
      // Narrower than one character: each character alone.
      {"abc", 3, {"a", "b", "c", ""}},
      {"", 100, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Caret(c.text, c.width).GetLines(), c.lines) << c.text << " in " << c.width;
}

TEST_F(CaretTest, MovesByCharactersWordsLinesAndPositions)
{
  CCaretManagement& empty = Caret("");
  for (POINT (CCaretManagement::*move)() : {&CCaretManagement::MoveLeft, &CCaretManagement::MoveRight,
                                            &CCaretManagement::MoveLineStart, &CCaretManagement::MoveLineEnd})
  {
    const POINT at = (empty.*move)();
    EXPECT_EQ(at.x, 10);
    EXPECT_EQ(empty.GetCaretPoint().y, 36);
    EXPECT_EQ(empty.GetPosition(), 0);
  }

  CCaretManagement& c = Caret("ab cd");
  EXPECT_EQ(c.GetPosition(), 5);
  c.MoveWordLeft();
  EXPECT_EQ(c.GetColumn(), 3);
  EXPECT_EQ(c.GetCaretPoint().x, 10 + 13);
  c.MoveWordLeft();
  EXPECT_EQ(c.GetColumn(), 0);
  c.MoveWordRight();
  EXPECT_EQ(c.GetColumn(), 2);
  c.MoveRight();
  EXPECT_EQ(c.GetPosition(), 3);
  c.MoveLeft();
  c.MoveLeft();
  EXPECT_EQ(c.GetPosition(), 1);

  // Two lines: a position on the boundary ends the earlier line.
  CCaretManagement& two = Caret("aaaaaaaaa aaaaaaaaa aaaaaaaaa");
  two.SetPosition(20);
  EXPECT_EQ(two.GetLine(), 0);
  EXPECT_EQ(two.GetColumn(), 20);
  two.MoveRight();
  EXPECT_EQ(two.GetLine(), 1);
  EXPECT_EQ(two.GetPosition(), 20) << "the start of the next line is the same position";
  two.MoveLeft();
  EXPECT_EQ(two.GetLine(), 0);
  two.MoveDown();
  EXPECT_EQ(two.GetLine(), 1);
  EXPECT_EQ(two.GetColumn(), 9) << "after the shorter line's last character";
  EXPECT_EQ(two.GetCaretPoint().y, 20 + 32);
  two.MoveUp();
  EXPECT_EQ(two.GetLine(), 0);
  EXPECT_EQ(two.GetColumn(), 9);
  EXPECT_TRUE(two.HandleKey(VK_HOME));
  EXPECT_EQ(two.GetColumn(), 0);
  EXPECT_TRUE(two.HandleKey(VK_END));
  EXPECT_EQ(two.GetColumn(), 20);
  EXPECT_FALSE(two.HandleKey(VK_RETURN));
  two.SetPosition(1000);
  EXPECT_EQ(two.GetPosition(), 29);
}
