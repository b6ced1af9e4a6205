/*
 * Checks the base class of the controls: which rectangles it accepts, how children sit in numbered
 * slots, how input, drawing and moves pass from a parent to its children, and how cursors and tool
 * tips are looked up towards the parents. Probe controls write every call into a shared log and
 * return a preset answer, so a test can see both who was asked and where the passing stopped. The
 * last test covers the image layers of a cursor alone.
 */
#include "Engine/Images/CImageFill.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Overlays/CInterfToolTip.h"
#include "InterfaceFixture.h"
#include "Platform/Input/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// A control that logs what reaches it and answers as told.
class CProbe : public CInterface
{
public:
  // The log is held by reference, and the destructor writes to it too, so it has to outlive the
  // probe. The answer is what each input method returns; 0 lets the next sibling be asked.
  CProbe(std::string name, std::vector<std::string>& log, const RECT& rect, int answer = 0)
      : CInterface(nullptr, rect), m_name(std::move(name)), m_log(log), m_answer(answer)
  {
  }
  ~CProbe() override { m_log.push_back("delete " + m_name); }
  int OnMouseMove(const POINT&) override
  {
    m_log.push_back("move " + m_name);
    return m_answer;
  }
  int OnMouseButton(std::uint16_t, const POINT&) override
  {
    m_log.push_back("button " + m_name);
    return m_answer;
  }
  int OnKey(std::uint16_t, std::uint16_t) override
  {
    m_log.push_back("key " + m_name);
    return m_answer;
  }
  // Logs first and then runs the base method, so a parent's entry would come before those of its
  // children. Draw does the same.
  void OnActivate(bool active, bool byApplication) override
  {
    m_log.push_back(std::string(active ? "on " : "off ") + m_name + (byApplication ? " app" : ""));
    CInterface::OnActivate(active, byApplication);
  }
  void Draw(IDisplay* display) override
  {
    m_log.push_back("draw " + m_name);
    CInterface::Draw(display);
  }

private:
  std::string m_name;
  std::vector<std::string>& m_log;
  int m_answer;
};

// The log belongs to the fixture and not to the test body, so probes can still write to it while
// the locals of a test are being destroyed.
class InterfaceTest : public InterfaceFixture
{
protected:
  std::vector<std::string> log;
};
}

TEST_F(InterfaceTest, RectanglesAreAcceptedOnlyUprightAndOnTheScreen)
{
  struct Case
  {
    RECT rect;
    bool accepted;
  };
  // An empty rectangle passes, since right may equal left; a right or bottom smaller than its
  // opposite does not. The edges 640 and 480 are still allowed, one more is not.
  const Case cases[] = {
      {{10, 10, 10, 10}, true}, {{10, 10, 9, 20}, false},  {{10, 10, 20, 9}, false},
      {{0, 0, 640, 480}, true}, {{0, 0, 641, 480}, false}, {{0, 0, 640, 481}, false},
      {{-1, 0, 10, 10}, false}, {{0, -1, 10, 10}, false},  {{630, 470, 640, 480}, true},
  };
  for (const Case& c : cases)
  {
    CInterface control(nullptr, RECT{1, 2, 3, 4});
    EXPECT_EQ(control.SetRect(c.rect), c.accepted) << c.rect.left << "," << c.rect.top << "," << c.rect.right;
    // A refused SetRect leaves the old rectangle in place, while a refused constructor argument
    // leaves an empty one.
    EXPECT_TRUE(control.GetRect() == (c.accepted ? c.rect : RECT{1, 2, 3, 4}));
    CInterface made(nullptr, c.rect);
    EXPECT_TRUE(made.GetRect() == (c.accepted ? c.rect : RECT{}));
  }
  CInterface box(nullptr, RECT{10, 20, 30, 40});
  // Left and top belong to the box, right and bottom do not: (29, 39) is the last point inside.
  EXPECT_TRUE(box.HitTest(POINT{10, 20}));
  EXPECT_TRUE(box.HitTest(POINT{29, 39}));
  EXPECT_FALSE(box.HitTest(POINT{30, 40}));
  EXPECT_FALSE(box.HitTest(POINT{30, 25}));
}

TEST_F(InterfaceTest, ChildSlotsKeepTheirIndexes)
{
  CInterface parent(nullptr, RECT{0, 0, 100, 100});
  auto* a = new CProbe("A", log, RECT{0, 0, 10, 10});
  auto* b = new CProbe("B", log, RECT{0, 0, 10, 10});
  auto* c = new CProbe("C", log, RECT{0, 0, 10, 10});
  for (CInterface* child :
       {static_cast<CInterface*>(a), static_cast<CInterface*>(b), static_cast<CInterface*>(c)})
  {
    child->SetParent(&parent);
    parent.AddChild(child);
  }
  parent.DeleteChild(1);
  // The child is switched off before it is deleted. Its slot stays behind empty, so C keeps index
  // 2 and the count stays 3.
  EXPECT_EQ(log, (std::vector<std::string>{"off B", "delete B"}));
  EXPECT_EQ(parent.GetChildCount(), 3);
  EXPECT_EQ(parent.GetChild(1), nullptr);
  EXPECT_EQ(parent.GetChild(2), c);
  EXPECT_EQ(parent.GetChild(-1), nullptr);
  EXPECT_EQ(parent.GetChild(3), nullptr);
  // Starts at a value that no lookup gives, so the 2 below must have been written by the call.
  std::int32_t index = -5;
  parent.GetChildIndex(index, c);
  EXPECT_EQ(index, 2);
  // Slot 1 is empty at this point, yet a search for null gives -1 and does not match it.
  parent.GetChildIndex(index, nullptr);
  EXPECT_EQ(index, -1);
  auto* d = new CProbe("D", log, RECT{0, 0, 10, 10});
  // The index is written by the call, whatever it held before. D goes to the end as 3 and does not
  // fill the empty slot 1.
  parent.AddChildWithIndex(index, d);
  EXPECT_EQ(index, 3);
  parent.DeleteChild(1); // an empty slot
  parent.AddChild(nullptr);
  // A, the empty slot, C and D: neither deleting an empty slot nor adding null has changed the
  // count.
  EXPECT_EQ(parent.GetChildCount(), 4);

  // Moving a child to another parent empties its old slot.
  CInterface other(nullptr, RECT{0, 0, 100, 100});
  a->SetParent(&other);
  other.AddChild(a);
  EXPECT_EQ(parent.GetChild(0), nullptr);
  log.clear();
}

TEST_F(InterfaceTest, HigherSlotsAreFoundFirstAndDrawnLast)
{
  CInterface parent(nullptr, RECT{0, 0, 100, 100});
  auto* low = new CProbe("low", log, RECT{0, 0, 50, 50});
  auto* high = new CProbe("high", log, RECT{25, 25, 75, 75});
  low->SetState(IS_DISABLED);
  parent.AddChild(low);
  parent.AddChild(high);
  // The two probes overlap from 25 to 50. A point there goes to the higher slot, which is also
  // drawn last and so lies on top.
  EXPECT_EQ(parent.GetChildAt(POINT{30, 30}), high);
  EXPECT_EQ(parent.GetChildAt(POINT{10, 10}), low) << "states are not considered";
  // A point on no child gives the parent itself; only a point outside the parent gives null.
  EXPECT_EQ(parent.GetChildAt(POINT{90, 90}), &parent);
  EXPECT_EQ(parent.GetChildAt(POINT{100, 100}), nullptr);
  // A null display will do here, because the probes only log and have no children to paint.
  parent.Draw(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"draw low", "draw high"}));
  log.clear();
}

TEST_F(InterfaceTest, InputTravelsDownTheTreeByState)
{
  CInterface parent(nullptr, RECT{0, 0, 100, 100});
  // The answers 0, 0, 7 and 1 are chosen so that "taker" is the first to return something other
  // than 0, with one more sibling after it.
  auto* off = new CProbe("off", log, RECT{0, 0, 10, 10}, 0);
  auto* first = new CProbe("first", log, RECT{0, 0, 10, 10}, 0);
  auto* taker = new CProbe("taker", log, RECT{0, 0, 10, 10}, 7);
  auto* last = new CProbe("last", log, RECT{0, 0, 10, 10}, 1);
  off->SetState(IS_DISABLED);
  for (CInterface* child : {static_cast<CInterface*>(off), static_cast<CInterface*>(first),
                            static_cast<CInterface*>(taker), static_cast<CInterface*>(last)})
    parent.AddChild(child);

  // The first answer other than 0 ends the passing and becomes the result, so "last" is not asked.
  EXPECT_EQ(parent.OnMouseButton(WM_LBUTTONDOWN, POINT{1, 1}), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"button first", "button taker"}))
      << "disabled children get no button";
  log.clear();
  // Unlike a button, a key also reaches the disabled child, but the 7 ends the passing here as
  // well.
  EXPECT_EQ(parent.OnKey(VK_RETURN, 1), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"key off", "key first", "key taker"}))
      << "keys go to all children";
  log.clear();
  // The answers are combined bit by bit: 0 | 0 | 7 | 1 is 7. That equals the answer of "taker"
  // alone, so only the log shows that all four were asked.
  EXPECT_EQ(parent.OnMouseMove(POINT{1, 1}), 7 | 1);
  EXPECT_EQ(log.size(), 4u) << "moves reach every child";
  log.clear();

  parent.SetState(IS_DISABLED);
  // A disabled parent answers 0 itself and asks no child, for keys as for buttons.
  EXPECT_EQ(parent.OnMouseButton(WM_LBUTTONDOWN, POINT{1, 1}), 0);
  EXPECT_EQ(parent.OnKey(VK_RETURN, 1), 0);
  EXPECT_TRUE(log.empty());
  parent.OnMouseMove(POINT{2, 2});
  EXPECT_EQ(log.size(), 4u) << "a disabled parent still passes moves";
  log.clear();
}

TEST_F(InterfaceTest, CentringAndMovingKeepChildrenInPlace)
{
  struct Case
  {
    RECT own;
    RECT in;
    POINT corner;
  };
  // Half the spare room is added to the control's own corner: (800 - 200) / 2 = 300 and (600 -
  // 100) / 2 = 250, so a control at (50, 40) ends at (350, 290). An odd remainder is cut off: 601
  // / 2 gives 300.
  const Case cases[] = {
      {{0, 0, 200, 100}, {0, 0, 800, 600}, {300, 250}},
      {{50, 40, 250, 140}, {0, 0, 800, 600}, {350, 290}},
      {{0, 0, 10, 10}, {0, 0, 611, 10}, {300, 0}},
  };
  SmartPtr<CInterfManager> manager = CInterfManager::Get();
  for (const Case& c : cases)
  {
    CInterface control(nullptr, c.own);
    control.CenterIn(&c.in);
    EXPECT_EQ(control.GetRect().left, c.corner.x);
    EXPECT_EQ(control.GetRect().top, c.corner.y);
  }
  CInterface orphan(nullptr, RECT{0, 0, 10, 10});
  orphan.CenterIn(nullptr);
  EXPECT_EQ(orphan.GetRect().left, 0) << "without a rectangle or a parent nothing moves";

  CInterface dialog(nullptr, RECT{0, 0, 200, 100});
  auto* child = new CInterface(&dialog, RECT{10, 20, 30, 40});
  dialog.AddChild(child);
  dialog.MoveTo(POINT{100, 200});
  EXPECT_TRUE(dialog.GetRect() == (RECT{100, 200, 300, 300}));
  // Child rectangles are in screen coordinates, so the child is shifted by the same (100, 200) as
  // the dialog.
  EXPECT_TRUE(child->GetRect() == (RECT{110, 220, 130, 240}));
  dialog.MoveTo(POINT{500, 200}); // leaves the screen: refused, the child moved all the same
  EXPECT_TRUE(dialog.GetRect() == (RECT{100, 200, 300, 300}));
  EXPECT_TRUE(child->GetRect() == (RECT{510, 220, 530, 240}));
}

TEST_F(InterfaceTest, CursorAndToolTipComeFromTheNearestAncestor)
{
  CInterface parent(nullptr, RECT{0, 0, 100, 100});
  auto* child = new CInterface(&parent, RECT{0, 0, 10, 10});
  parent.AddChild(child);
  CInterfCursor* cursor = nullptr;
  child->FindCursor(&cursor, POINT{});
  // Neither the child nor the parent has a cursor yet, so the pointer stays null.
  EXPECT_EQ(cursor, nullptr);
  auto* own = new CInterfCursor();
  parent.SetCursor(own);
  parent.SetCursor(own); // the same object: kept
  child->FindCursor(&cursor, POINT{});
  // The child has no cursor of its own and gets the parent's. The second SetCursor must not have
  // deleted the object it was given again.
  EXPECT_EQ(cursor, own);
  auto* tip = new CInterfToolTip("Parent", 8);
  parent.SetToolTip(tip);
  CInterfToolTip* found = nullptr;
  child->FindToolTip(&found, POINT{});
  EXPECT_STREQ(found->GetText(), "Parent");
  child->SetToolTip(new CInterfToolTip("Child", 9));
  child->FindToolTip(&found, POINT{});
  // The child's own tool tip now comes before the parent's and replaces the one found earlier.
  EXPECT_STREQ(found->GetText(), "Child");
  EXPECT_EQ(found->GetPlacement(), 0) << "placements of 9 and above are ignored";
  found->SetText(nullptr);
  // A null text is ignored and the old one kept, whereas a null tool tip, below, removes the
  // parent's.
  EXPECT_STREQ(found->GetText(), "Child");
  parent.SetToolTip(nullptr);
  EXPECT_EQ(parent.GetToolTip(), nullptr);
}

TEST(InterfCursorTest, LayersStaySortedAndOnePerNumber)
{
  CInterfCursor cursor;
  const RECT clip{1, 2, 3, 4};
  cursor.SetImage(5, new CImageFill(2, 2, 1), POINT{1, 1}, nullptr);
  cursor.SetImage(1, new CImageFill(3, 3, 2), POINT{0, 0}, &clip);
  cursor.SetImage(9, new CImageFill(4, 4, 3), POINT{0, 0}, nullptr);
  // Layer 5 is set a second time, which replaces its image and adds no layer.
  cursor.SetImage(5, new CImageFill(5, 5, 4), POINT{2, 2}, nullptr);
  // A null image for a layer that does not exist adds nothing, so three layers remain: 1, 5 and 9,
  // sorted although they were set as 5, 1, 9.
  cursor.SetImage(3, nullptr, POINT{}, nullptr);
  ASSERT_EQ(cursor.GetLayers().size(), 3u);
  EXPECT_EQ(cursor.GetLayers()[0].layer, 1);
  EXPECT_TRUE(*cursor.GetLayers()[0].clip == clip);
  EXPECT_EQ(cursor.GetLayers()[1].layer, 5);
  // The width 5 is that of the second image; the first was 2 wide.
  EXPECT_EQ(cursor.GetLayers()[1].image->GetWidth(), 5);
  EXPECT_EQ(cursor.GetLayers()[2].layer, 9);
  EXPECT_FALSE(cursor.GetLayers()[2].clip);
}
