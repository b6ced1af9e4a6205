/*
 * Drives the list, grid, radio, spin and repeating controls through their public calls and through
 * keys and mouse messages sent to a test screen. The controls report back through handler
 * templates bound to one Owner, which writes calls down as short strings, so a test can compare
 * their order and arguments in one vector. Row drawing is recorded there too, which is why the
 * vector is cleared before some steps. Where the look matters, the manager shows the screen and
 * pixels are read back.
 */
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Images/CImageFill.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CAutoButton.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureButton.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CSpinButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Handlers/CSpinButtonIntHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CListBoxInterfImpl.h"
#include "Interface/Lists/CMColListBoxInterfImpl.h"
#include "Interface/Lists/CTextListBox.h"
#include "InterfaceFixture.h"
#include "Platform/Input/VirtualKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// Target of the handlers in these tests: drawing, clicks and changes are added to calls, while
// Select and Text only answer. The handlers hold its address, so it has to stay in place while the
// controls are in use.
struct Owner
{
  std::vector<std::string> calls;
  bool refuseOdd = false;
  // Paints one pixel at the corner of the surface it is given, in the colour index + 1: row 1
  // leaves a 2, and a row without an item, index -1, leaves a 0. The call is recorded even if the
  // lock fails.
  void Display(IDisplay* surface, const RECT*, InterfaceState, int index, bool selected)
  {
    calls.push_back("row " + std::to_string(index) + (selected ? "*" : ""));
    CDisplayLock lock;
    if (lock.Lock(surface))
      FillSurfaceRect(lock.GetPixels(), surface->GetPitch(), 0, 0, 1, 1,
                      static_cast<std::uint8_t>(index + 1));
  }
  // Accepts everything until refuseOdd is set, then turns down odd indices. -1 would still be
  // accepted, since -1 % 2 is -1 in C++.
  bool Select(int index, bool, POINT*) { return !(refuseOdd && index % 2 == 1); }
  void RightClick(unsigned message, int index, const POINT& point)
  {
    calls.push_back("right " + std::to_string(message) + " " + std::to_string(index) + " " +
                    std::to_string(point.x) + "," + std::to_string(point.y));
  }
  void DoubleClick(int index) { calls.push_back("double " + std::to_string(index)); }
  // Row i holds i % 3 x's; a row of index 10 or more holds 300 characters,
  // right-aligned.
  void Text(std::string& text, CTLBoxDisplayParm& parameters, bool, int index)
  {
    if (index < 10)
    {
      text.assign(static_cast<std::size_t>(index % 3), 'x');
      return;
    }
    // The 45 spaces come last, so if all 300 characters were aligned right they would leave the
    // right end of the row blank.
    text = std::string(255, 'x') + std::string(45, ' ');
    parameters.hAlign = 2;
  }
  void Radio(int index) { calls.push_back("radio " + std::to_string(index)); }
  void Spin(CSpinButtonInterf* spin)
  {
    // Asks the control for its current value, so the recorded string shows that the selection had
    // changed before the handler ran.
    calls.push_back(std::string("spin ") + spin->GetValue(spin->GetSelected()));
  }
  void Click() { calls.push_back("click"); }
};

class ListBoxTest : public InterfaceFixture
{
protected:
  ListBoxTest() { manager = CInterfManager::Get(); }
  // The body runs before the members are destroyed, so manager and screen both still exist. It is
  // also reached with a screen that was never shown or that the test has already hidden.
  ~ListBoxTest() override { manager->HideInterface(&screen); }

  CButtonInterf* Button(int x) { return new CButtonInterf(&screen, RECT{x, 0, x + 10, 10}, 0, nullptr); }

  // A list of rows 20 high in a rect of 4 rows at (100, 100), 80 wide.
  CListBoxInterfImpl* MakeList()
  {
    for (int i = 0; i < 4; ++i)
      buttons[i] = Button(10 + 20 * i);
    auto* list = new CListBoxInterfImpl(&screen, RECT{100, 100, 180, 180}, SIZE{80, 20},
                                        new CLBoxDisplayHandlerTempl<Owner>(&owner, &Owner::Display),
                                        new CLBoxSelectHandlerTempl<Owner>(&owner, &Owner::Select),
                                        new CLBoxRClickHandlerTempl<Owner>(&owner, &Owner::RightClick),
                                        new CLBoxDblClickHandlerTempl<Owner>(&owner, &Owner::DoubleClick),
                                        buttons[0], buttons[1], buttons[2], buttons[3]);
    screen.AddChild(list);
    return list;
  }
  // 1 stands for any state but disabled, so a hovered or pressed button counts as usable too.
  std::vector<int> States(int count)
  {
    std::vector<int> states;
    for (int i = 0; i < count; ++i)
      states.push_back(buttons[i]->GetState() == IS_DISABLED ? 0 : 1);
    return states;
  }

  SmartPtr<CInterfManager> manager;
  CTestScreen screen;
  Owner owner;
  // The list fills the first four and the grid all six; the other tests leave them null.
  CButtonInterf* buttons[6] = {};
};
}

TEST_F(ListBoxTest, ListPagesSelectsAndKeepsTheSelectionVisible)
{
  CListBoxInterfImpl* list = MakeList();
  EXPECT_EQ(list->GetVisibleCount(), 4);
  list->SetItemCount(0);
  EXPECT_EQ(States(4), (std::vector<int>{0, 0, 0, 0}));
  list->SetItemCount(10);
  // Nothing lies before the first item, so buttons 0 and 2, which lead back, are disabled, while 1
  // and 3, which lead on, are not.
  EXPECT_EQ(States(4), (std::vector<int>{0, 1, 0, 1}));
  // The top is limited to items - visible rows + 1, here 10 - 4 + 1 = 7, so 9 is accepted but cut
  // down; 10 lies past the last item and is refused.
  EXPECT_TRUE(list->SetTopIndex(9));
  EXPECT_EQ(list->GetTopIndex(), 7) << "the last row may stay empty";
  EXPECT_FALSE(list->SetTopIndex(10));
  list->SetTopIndex(0);
  // A page is the 4 visible rows: the top goes from 0 to 4 and the selection to the last row
  // shown, 4 + 3 = 7. PageUp puts the selection on the first row shown instead.
  list->PageDown();
  EXPECT_EQ(list->GetTopIndex(), 4);
  EXPECT_EQ(list->GetSelectedIndex(), 7);
  EXPECT_EQ(States(4), (std::vector<int>{1, 1, 1, 1}));
  list->PageUp();
  EXPECT_EQ(list->GetTopIndex(), 0);
  EXPECT_EQ(list->GetSelectedIndex(), 0);
  screen.OnKey(VK_DOWN, 1);
  EXPECT_EQ(list->GetSelectedIndex(), 1) << "the next button's hot key";
  // Starts from selection 1 but ends on 7 as the first PageDown did, so the selection's place
  // within the page is not kept.
  screen.OnKey(VK_NEXT, 1);
  EXPECT_EQ(list->GetSelectedIndex(), 7);
  EXPECT_EQ(list->GetTopIndex(), 4);

  // A select handler refusing odd items: the skip runs forwards.
  owner.refuseOdd = true;
  // Next tries 3, is refused and goes on to 4. Previous tries 1, is refused and, skipping
  // forwards, comes back to 2, so the selection does not move.
  list->SetSelectedIndex(2);
  list->SelectNext();
  EXPECT_EQ(list->GetSelectedIndex(), 4);
  list->SetSelectedIndex(2);
  list->SelectPrevious();
  EXPECT_EQ(list->GetSelectedIndex(), 2);
  owner.refuseOdd = false;

  // Fewer items than rows: the top never goes below 0.
  list->SetItemCount(2);
  // 2 - 4 + 1 would put the limit at -1, so it is held at 0; the call still succeeds because item
  // 1 exists.
  EXPECT_TRUE(list->SetTopIndex(1));
  EXPECT_EQ(list->GetTopIndex(), 0);
}

TEST_F(ListBoxTest, ListDrawsRowsAndTakesClicks)
{
  CListBoxInterfImpl* list = MakeList();
  list->SetItemCount(3);
  manager->ShowInterface(&screen);
  // Showing the screen draws all four rows in order. Item 0 is selected without any call for it,
  // and the row that has no item is still drawn, with index -1.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"row 0*", "row 1", "row 2", "row -1"}));
  std::vector<std::uint8_t> pixels = Screen();
  EXPECT_EQ(PixelAt(pixels, 100, 120), 2) << "row 1 lands at its place";
  EXPECT_EQ(PixelAt(pixels, 100, 160), 0);
  owner.calls.clear();
  screen.OnMouseButton(WM_LBUTTONDOWN, POINT{110, 125});
  EXPECT_EQ(list->GetSelectedIndex(), 1);
  owner.calls.clear();
  screen.OnMouseButton(WM_RBUTTONDOWN, POINT{110, 165});
  screen.OnMouseButton(WM_RBUTTONUP, POINT{110, 125});
  // The point is counted from the row's corner, not the screen's: (110, 165) lies in the row
  // starting at (100, 160), which gives 10,5, and that row has no item, hence -1.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"right 516 -1 10,5", "right 517 1 10,5"}));
  EXPECT_EQ(list->OnMouseButton(WM_LBUTTONDOWN, POINT{110, 185}), 0) << "below the list";
}

TEST_F(ListBoxTest, TextListColoursAndBoundedTexts)
{
  auto* list = new CTextListBox(&screen, RECT{100, 100, 200, 164}, Font(), nullptr, nullptr, nullptr,
                                new CTLBoxGetTextHandlerTempl<Owner>(&owner, &Owner::Text), nullptr, nullptr,
                                nullptr, nullptr);
  screen.AddChild(list);
  // 64 pixels hold 4 rows, so a row is 16 high; the bands read below, 116 to 132 and 132 to 148,
  // depend on that.
  EXPECT_EQ(list->GetVisibleCount(), 4) << "rows of the font's line height";
  list->SetItemCount(3);
  // Owner::Display would record each row it draws, so the empty calls below prove that the text
  // list does not draw through a handler set from outside.
  list->SetDisplayHandler(new CLBoxDisplayHandlerTempl<Owner>(&owner, &Owner::Display));
  manager->ShowInterface(&screen);
  EXPECT_TRUE(owner.calls.empty()) << "the rows stay the text list's own";
  std::vector<std::uint8_t> pixels = Screen();
  // Row 0 selected: black on white; the empty row 3 has the background colour.
  EXPECT_EQ(PixelAt(pixels, 101, 101), kWhite);
  EXPECT_TRUE(AllOf(pixels, RECT{100, 148, 200, 164}, kBlack));
  // Row 1 holds one x, row 2 two of them (solid glyphs, text white).
  int white1 = 0, white2 = 0;
  for (int y = 116; y < 132; ++y)
    for (int x = 100; x < 200; ++x)
      white1 += PixelAt(pixels, x, y) == kWhite;
  for (int y = 132; y < 148; ++y)
    for (int x = 100; x < 200; ++x)
      white2 += PixelAt(pixels, x, y) == kWhite;
  // One x is 24 white pixels, so row 2 has twice the count of row 1; clipped or overlapping glyphs
  // would break this.
  EXPECT_EQ(white1, 24);
  EXPECT_EQ(white2, 48);

  // A handler may give a text longer than any row: it fills a string of its
  // own, so nothing runs past a buffer, and the row draws the text's start.
  list->SetItemCount(11);
  list->SetTopIndex(10);
  // The top stops at 8: item 10 is on the third row.
  manager->RedrawTop();
  pixels = Screen();
  // Stays -1 if the row has no white pixel, so a row left blank fails the check below as well.
  int lastWhite = -1;
  for (int y = 132; y < 148; ++y)
    for (int x = 100; x < 200; ++x)
      if (PixelAt(pixels, x, y) == kWhite)
        lastWhite = std::max(lastWhite, x);
  EXPECT_GE(lastWhite, 190) << "right-aligned";
  manager->HideInterface(&screen);
}

TEST_F(ListBoxTest, GridNavigatesByRowsAndColumns)
{
  // The loop variable is a reference to the slot itself, so its distance from the start of the
  // array is the index; a copy would neither fill the array nor give the right place.
  for (auto*& button : buttons)
    button = Button(10 + 20 * static_cast<int>(&button - buttons));
  auto* grid = new CMColListBoxInterfImpl(&screen, RECT{100, 100, 200, 160}, SIZE{30, 20}, nullptr, nullptr,
                                          nullptr, nullptr, buttons[0], buttons[1], buttons[2], buttons[3],
                                          buttons[4], buttons[5]);
  screen.AddChild(grid);
  // Only whole cells count: 100 / 30 gives 3 columns with 10 pixels left over, and 60 / 20 gives 3
  // rows.
  EXPECT_EQ(grid->GetColumnCount(), 3);
  EXPECT_EQ(grid->GetVisibleRowCount(), 3);
  grid->SetItemCount(7);
  const RECT cell = grid->GetItemRect(4);
  EXPECT_TRUE(cell == (RECT{130, 120, 160, 140})) << "item 4: row 1, column 1";
  struct Step
  {
    unsigned key;
    int selected;
  };
  // Each step starts from the selection the one before left, beginning at item 0, so their order
  // matters. VK_DELETE goes a row down by adding the 3 columns: 1 becomes 4, then 7 is past the
  // last item and is cut to 6. VK_INSERT takes 3 off again.
  const Step steps[] = {{VK_RIGHT, 1},  {VK_DELETE, 4}, {VK_DELETE, 6},
                        {VK_DELETE, 6}, {VK_LEFT, 6}, // column 0: the column-left button is disabled
                        {VK_INSERT, 3}, {VK_RIGHT, 4},  {VK_DELETE, 6}};
  for (const Step& step : steps)
  {
    screen.OnKey(static_cast<std::uint16_t>(step.key), 1);
    EXPECT_EQ(grid->GetSelectedIndex(), step.selected) << step.key;
  }
  grid->SetSelectedIndex(5);
  // SelectNext runs on across rows: 5 is the last column of row 1 and 6 the first of row 2.
  grid->SelectNext();
  EXPECT_EQ(grid->GetSelectedIndex(), 6);

  grid->SetItemCount(5);
  grid->SetSelectedIndex(2);
  EXPECT_EQ(buttons[3]->GetState(), IS_DISABLED) << "column right on the last column";
  // Item 4 is in column 1, so the column-right button is enabled by the column alone, although
  // there is no item 5; the move is then cut to the last item, 4.
  grid->SetSelectedIndex(4);
  EXPECT_EQ(buttons[3]->GetState(), IS_NORMAL);
  grid->SelectNextColumn();
  EXPECT_EQ(grid->GetSelectedIndex(), 4);

  // An item wider than the list: no columns, no cells, no division by zero.
  auto* wide =
      new CMColListBoxInterfImpl(&screen, RECT{300, 100, 340, 160}, SIZE{50, 20}, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  screen.AddChild(wide);
  // 40 / 50 gives 0 columns. Rows are found by dividing by this count, so the calls below have to
  // stop before they do. This list also has no buttons to update.
  EXPECT_EQ(wide->GetColumnCount(), 0);
  wide->SetItemCount(4);
  wide->SelectNext();
  wide->PageDown();
  EXPECT_EQ(wide->OnMouseButton(WM_LBUTTONDOWN, POINT{310, 110}), 0);
  manager->ShowInterface(&screen);
}

// Enabling and disabling buttons of a group unchecks them and selects the
// first button from 0 up not listed as disabled; a list of every button
// changes nothing, an index outside the group stops the walk.
TEST_F(ListBoxTest, RadioGroupButtonStates)
{
  auto* group = new CRadioButtonInterf(&screen, nullptr);
  screen.AddChild(group);
  CToggleButton* toggles[4];
  for (int i = 0; i < 4; ++i)
  {
    const RECT rect{10 + 30 * i, 10, 30 + 30 * i, 30};
    toggles[i] = new CToggleButton(&screen, rect, '1' + i, nullptr, new CImageFill(20, 20, kNavy),
                                   new CImageFill(20, 20, kGreen), new CImageFill(20, 20, kRed),
                                   new CImageFill(20, 20, kMaroon), new CImageFill(20, 20, kWhite),
                                   new CImageFill(20, 20, kBlue));
    group->AddButton(toggles[i]);
  }
  // A button that is not listed keeps its state, as button 3 does in these cases. The selected
  // button shows as highlighted rather than normal.
  const struct
  {
    std::vector<std::pair<int, bool>> states;
    int selected;
    std::vector<InterfaceState> enabled;
  } cases[] = {
      {{{0, false}, {1, false}}, 2, {IS_DISABLED, IS_DISABLED, IS_HIGHLIGHTED, IS_NORMAL}},
      {{{0, true}, {1, false}}, 0, {IS_HIGHLIGHTED, IS_DISABLED, IS_NORMAL, IS_NORMAL}},
      {{{1, false}, {2, false}}, 0, {IS_HIGHLIGHTED, IS_DISABLED, IS_DISABLED, IS_NORMAL}},
  };
  for (const auto& c : cases)
  {
    // Undoes the case before. Button 3 is left out because a list naming all four would change
    // nothing and carry disabled buttons over.
    group->SetButtonStates({{0, true}, {1, true}, {2, true}});
    group->SetButtonStates(c.states);
    EXPECT_EQ(group->GetSelected(), c.selected);
    for (int i = 0; i < 4; ++i)
    {
      EXPECT_EQ(toggles[i]->GetState(), c.enabled[static_cast<std::size_t>(i)]) << "button " << i;
      EXPECT_EQ(toggles[i]->IsChecked(), i == c.selected) << "button " << i;
    }
  }
  // An index outside the group stops the walk: the pairs after it and the
  // selection stay as they were.
  group->SetButtonStates({{0, true}, {1, true}, {2, true}});
  // Button 1 comes before the 9 and is disabled; button 2 comes after it and stays normal.
  group->SetButtonStates({{1, false}, {9, false}, {2, false}});
  EXPECT_EQ(toggles[1]->GetState(), IS_DISABLED);
  EXPECT_EQ(toggles[2]->GetState(), IS_NORMAL);
  EXPECT_EQ(group->GetSelected(), 0);
  // Every button listed: nothing changes.
  group->SetButtonStates({{0, false}, {1, false}, {2, false}, {3, false}});
  // Buttons 0 and 3 keep their states although the list disables them, so the group still has a
  // button to select.
  EXPECT_EQ(toggles[0]->GetState(), IS_HIGHLIGHTED);
  EXPECT_EQ(toggles[3]->GetState(), IS_NORMAL);
}

TEST_F(ListBoxTest, RadioGroupKeepsOneSelected)
{
  auto* group = new CRadioButtonInterf(&screen, new CRButtonHandlerTempl<Owner>(&owner, &Owner::Radio));
  screen.AddChild(group);
  CToggleButton* toggles[3];
  for (int i = 0; i < 3; ++i)
  {
    const RECT rect{10 + 30 * i, 10, 30 + 30 * i, 30};
    toggles[i] = new CToggleButton(&screen, rect, '1' + i, nullptr, new CImageFill(20, 20, kNavy),
                                   new CImageFill(20, 20, kGreen), new CImageFill(20, 20, kRed),
                                   new CImageFill(20, 20, kMaroon), new CImageFill(20, 20, kWhite),
                                   new CImageFill(20, 20, kBlue));
    // AddButton answers the new button's index, and the first button added becomes the selected
    // one without a further call.
    EXPECT_EQ(group->AddButton(toggles[i]), i);
  }
  EXPECT_EQ(group->GetSelected(), 0);
  EXPECT_TRUE(toggles[0]->IsChecked());
  // The group's rectangle spans its buttons: from 10 to 30 + 30 * 2 = 90.
  EXPECT_TRUE(group->GetRect() == (RECT{10, 10, 90, 30}));
  // 3 is one past the last index, so the selection stays where it was.
  EXPECT_EQ(group->SetSelected(3), 0);
  EXPECT_EQ(group->GetSelected(), 0);
  manager->ShowInterface(&screen);
  screen.OnKey('1', 1);
  EXPECT_TRUE(owner.calls.empty()) << "the selected toggle ignores its hot key";
  screen.OnKey('3', 1);
  EXPECT_EQ(group->GetSelected(), 2);
  EXPECT_FALSE(toggles[0]->IsChecked());
  EXPECT_TRUE(toggles[2]->IsChecked());
  // x = 45 lies on button 1, which covers 40 to 60.
  screen.OnMouseButton(WM_LBUTTONDOWN, POINT{45, 20});
  screen.OnMouseButton(WM_LBUTTONUP, POINT{45, 20});
  EXPECT_EQ(group->GetSelected(), 1);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"radio 2", "radio 1"}));
  // x = 75 lies on button 2, which covers 70 to 90 and shows its first image when neither checked
  // nor hovered.
  EXPECT_EQ(PixelAt(Screen(), 75, 20), kNavy) << "unchecked again";
}

TEST_F(ListBoxTest, SpinStepsThroughItsValues)
{
  CButtonInterf* up = Button(200);
  CButtonInterf* down = Button(100);
  auto* spin = new CSpinButtonInterf(&screen, RECT{120, 0, 190, 10}, up, down);
  screen.AddChild(spin);
  spin->SetSpinHandler(new CSpinButtonIntHandlerTempl<Owner>(&owner, &Owner::Spin));
  EXPECT_EQ(spin->GetSelected(), -1);
  spin->SetOptions({});
  EXPECT_EQ(spin->GetSelected(), -1);
  spin->SetNumberOptions({5, 10, 15});
  EXPECT_STREQ(spin->GetValueBox()->GetText(), "5");
  // The value goes from 5 to 10 and 15; the third call finds nothing further, keeps 15 and does
  // not call the handler. Setting the options did not call it either, so two entries remain.
  spin->OnIncrease();
  spin->OnIncrease();
  spin->OnIncrease();
  EXPECT_STREQ(spin->GetValueBox()->GetText(), "15");
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"spin 10", "spin 15"}));
  EXPECT_EQ(spin->SetSelected(2), 2);
  spin->SetNumberOptions({-3});
  EXPECT_STREQ(spin->GetValue(0), "-3");
  // An index past the values gives an empty string, not a null pointer.
  EXPECT_STREQ(spin->GetValue(1), "");
  spin->SetOptions({std::string(300, 'v')});
  EXPECT_EQ(std::strlen(spin->GetValue(0)), 256u);
  // x = 205 is outside the control's own rectangle, 120 to 190, but on its up button, so HitTest
  // reaches further than GetRect.
  EXPECT_TRUE(spin->HitTest(POINT{205, 5})) << "the control covers its buttons";
  EXPECT_TRUE(spin->GetRect() == (RECT{120, 0, 190, 10}));
  // Moved with its screen (a popup placed in the middle), the value keeps
  // its size and the arrows their places beside it.
  screen.MoveTo(POINT{30, 40});
  // All three rectangles shift by the same (30, 40): 120 becomes 150, 200 becomes 230 and 100
  // becomes 130.
  EXPECT_TRUE(spin->GetRect() == (RECT{150, 40, 220, 50}));
  EXPECT_TRUE(up->GetRect() == (RECT{230, 40, 240, 50}));
  EXPECT_TRUE(down->GetRect() == (RECT{130, 40, 140, 50}));
  EXPECT_TRUE(spin->HitTest(POINT{235, 45}));
  // Disabled, it shows its arrows disabled, and enabled again, normal.
  for (const InterfaceState state : {IS_DISABLED, IS_NORMAL})
  {
    spin->SetState(state);
    EXPECT_EQ(up->GetState(), state);
    EXPECT_EQ(down->GetState(), state);
  }
}

TEST_F(ListBoxTest, AutoButtonRepeatsWhileHeld)
{
  auto* picture = new CPictureButton(&screen, RECT{50, 50, 70, 70}, 0, nullptr, new CImageFill(20, 20, kNavy),
                                     new CImageFill(20, 20, kGreen), new CImageFill(20, 20, kRed),
                                     new CImageFill(20, 20, kMaroon));
  // The test calls OnRepeat itself in place of the timer, so the number of ticks is exact.
  auto* repeat = new CAutoButton(picture, 250);
  repeat->SetClickHandler(new CButtonIntHandlerTempl<Owner>(&owner, &Owner::Click));
  screen.AddChild(repeat);
  manager->ShowInterface(&screen);
  const POINT in{60, 60};

  // A press before the hover state: no timer, the release still clicks.
  screen.OnMouseButton(WM_LBUTTONDOWN, in);
  EXPECT_FALSE(repeat->IsRepeating());
  repeat->OnRepeat();
  screen.OnMouseButton(WM_LBUTTONUP, in);
  EXPECT_EQ(owner.calls.size(), 2u) << "the tick while held clicks too";
  owner.calls.clear();

  // Hover, hold for two ticks of the fake clock, release: three clicks.
  screen.OnMouseMove(in);
  EXPECT_EQ(repeat->GetState(), IS_HIGHLIGHTED);
  screen.OnMouseButton(WM_LBUTTONDOWN, in);
  EXPECT_EQ(repeat->GetState(), IS_PRESSED);
  repeat->OnRepeat();
  repeat->OnRepeat();
  screen.OnMouseButton(WM_LBUTTONUP, in);
  EXPECT_EQ(owner.calls.size(), 3u);
  // A tick that arrives after the release finds the button no longer held and does nothing.
  repeat->OnRepeat();
  EXPECT_EQ(owner.calls.size(), 3u) << "no click once released";
  EXPECT_EQ(screen.OnKey(0, 1), 0) << "keys do not click it";
}
