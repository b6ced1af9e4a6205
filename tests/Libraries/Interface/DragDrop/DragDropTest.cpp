// Drag and drop: which target takes a drop, how drags are cancelled, and the
// actions started by toggle buttons.
#include "Base/Shell/DeleteLater.h"
#include "Dialogs/DialogFixture.h"
#include "Engine/Display/SystemPalette.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/Controls/CToggleButton.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/DragDrop/CDragAndDropInterf.h"
#include "Interface/DragDrop/CKelDropAction.h"
#include "Interface/DragDrop/IKelDropSource.h"
#include "Interface/DragDrop/IKelDropTarget.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Utils/InterfUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
constexpr std::uint16_t kDown = WM_LBUTTONDOWN;
constexpr std::uint16_t kUp = WM_LBUTTONUP;

// The rectangle is half-open: RECT{0, 0, 50, 50} holds (0, 0) and (49, 49) but not (50, 10), so
// two rectangles that share an edge never both claim a point.
bool Inside(const RECT& rect, const POINT& point)
{
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// A source over a rectangle that starts its drag when pressed.
class CFakeSource : public IKelDropSource
{
public:
  CFakeSource(IKelDropManager* manager, RECT rect) : m_manager(manager), m_rect(rect) {}
  // Each answer is the address of one of this source's own cursors, so a test can tell by
  // comparing pointers which question the screen asked. The source has to outlive any use of that
  // pointer.
  void GetDragCursor(bool accepts, CInterfCursor** cursor) override { *cursor = accepts ? &m_yes : &m_no; }
  void UpdateCursor(const POINT&, CInterfCursor** cursor) override { *cursor = &m_hover; }
  // Only a press starts a drag. A release is ignored, which lets a test send one over the source
  // without dragging it. The 3 is handed to BeginDrag so that GetDragMode can be checked for the
  // same number.
  void OnMouseButton(std::uint16_t message, const POINT&) override
  {
    if (message == kDown)
      m_manager->BeginDrag(this, 3);
  }
  bool HitTest(const POINT& point) override { return Inside(m_rect, point); }
  // Keeping the values in a list checks both how often the drag was ended and with what.
  void EndDrag(std::int32_t value) override { ended.push_back(value); }
  void Draw(IDisplay*) override { ++draws; }
  void OnDragCancelled() override { ++cancelled; }
  IKelDropSourceExt* GetExtension(std::int32_t) override { return nullptr; }

  CInterfCursor m_yes, m_no, m_hover;
  std::vector<std::int32_t> ended;
  int cancelled = 0;
  int draws = 0;

private:
  IKelDropManager* m_manager;
  RECT m_rect;
};

class CFakeTarget : public IKelDropTarget
{
public:
  // The answer to CanDrop is fixed for the target's lifetime. The source passed as ends is what
  // Drop returns; the tests pass the one being dragged, and an accepted drop is then expected to
  // call its EndDrag.
  CFakeTarget(RECT rect, bool accepts, IKelDropSource* ends) : m_rect(rect), m_accepts(accepts), m_ends(ends)
  {
  }
  bool CanDrop(IKelDropSource*, const POINT&) override { return m_accepts; }
  IKelDropSource* Drop(IKelDropSource*, const POINT&) override
  {
    ++drops;
    return m_ends;
  }
  void Draw(IDisplay*) override {}
  bool HitTest(const POINT& point) override { return Inside(m_rect, point); }
  int drops = 0;

private:
  RECT m_rect;
  bool m_accepts;
  IKelDropSource* m_ends;
};

// A toggle-started action whose cursor and drawing are not looked at.
class CTestAction : public CKelDropAction
{
public:
  using CKelDropAction::CKelDropAction;
  // Leaves the caller's pointer as it was, so a caller must have set it beforehand.
  void GetDragCursor(bool, CInterfCursor**) override {}
  void UpdateCursor(const POINT&, CInterfCursor**) override {}
  void EndDrag(std::int32_t) override {}
  void Draw(IDisplay*) override {}
  IKelDropSourceExt* GetExtension(std::int32_t) override { return nullptr; }
};

class DragDropTest : public DialogFixture
{
protected:
  DragDropTest()
  {
    std::uint8_t palette[1024];
    GetSystemPalette(palette);
    // The screen below is given only a dialog name, so the manager is registered and the script
    // loaded before it is built.
    InitInterfUtils(m_dialogs.get(), palette);
    // The two toggles are 20 by 10 and stand 10 pixels apart, so no point belongs to both.
    Load("DIALOG\tDLG_DD,0,0,400,300,0\nBEGIN\n"
         "TOGGLE TOG_HEAL,0,0,20,10,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,\n"
         "TOGGLE TOG_REVIVE,30,0,50,10,BTN_N,BTN_H,BTN_P,BTN_D,PIC,PIC,\nEND\n");
    m_screen = std::make_unique<CDragAndDropInterf>("DLG_DD", 0);
  }
  ~DragDropTest() override
  {
    // The order matters: the screen goes while the dialog manager still exists, then the
    // registered pointer is cleared before the base class destroys the manager. A test that has
    // already reset the screen loses nothing, as a second reset does nothing.
    m_screen.reset();
    InitInterfUtils(nullptr, nullptr);
  }

  // Points in screen coordinates: the dialog is centred at (120, 90).
  std::unique_ptr<CDragAndDropInterf> m_screen;
};
}

TEST_F(DragDropTest, TheFirstTargetUnderTheCursorTakesTheDrop)
{
  // Both sources cover the same square and both targets the same area, so only the order in which
  // they were added can decide who gets the press and the drop.
  CFakeSource source(m_screen.get(), RECT{0, 0, 50, 50});
  CFakeSource other(m_screen.get(), RECT{0, 0, 50, 50});
  CFakeTarget first(RECT{100, 0, 200, 50}, true, &source);
  CFakeTarget second(RECT{100, 0, 200, 50}, true, &source);
  m_screen->AddDropSource(&source);
  m_screen->AddDropSource(&other);
  // The press, move and release that follow have to work with a null source added as well.
  m_screen->AddDropSource(nullptr);
  m_screen->AddDropTarget(&first);
  m_screen->AddDropTarget(&second);
  m_screen->OnMouseButton(kDown, POINT{10, 10});
  ASSERT_EQ(m_screen->GetDragSource(), &source);
  EXPECT_EQ(m_screen->GetDragMode(), 3);
  // Over a target the drag decides the cursor and the move goes no further.
  EXPECT_EQ(m_screen->OnMouseMove(POINT{150, 10}), 1);
  CInterfCursor* cursor = nullptr;
  m_screen->FindCursor(&cursor, POINT{150, 10});
  EXPECT_EQ(cursor, &source.m_yes);
  m_screen->OnMouseButton(kUp, POINT{150, 10});
  EXPECT_EQ(first.drops, 1);
  EXPECT_EQ(second.drops, 0);
  EXPECT_EQ(source.ended, std::vector<std::int32_t>{0});
  // The sources and targets are locals, while the screen belongs to the fixture and outlives them.
  // Without these removals it would be left holding pointers to destroyed objects.
  m_screen->RemoveDropSource(&other);
  m_screen->RemoveDropSource(&source);
  m_screen->RemoveDropTarget(&first);
  m_screen->RemoveDropTarget(&second);
}

TEST_F(DragDropTest, ReleasingOverNothingOrARefusingTargetOrEscCancels)
{
  struct Case
  {
    const char* how;
    POINT release;
    bool escape;
  };
  // The point (150, 100) lies inside the refusing target's 100 to 200 by 80 to 120, so it is hit
  // and says no; (300, 200) misses it. The Esc case never uses its point.
  const Case cases[] = {
      {"empty space", {300, 200}, false}, {"refusing target", {150, 100}, false}, {"Esc", {}, true}};
  for (const Case& c : cases)
  {
    // A new source and target for each case start the counters at 0, so one cancel reads as
    // exactly 1.
    CFakeSource source(m_screen.get(), RECT{0, 0, 50, 50});
    CFakeTarget refusing(RECT{100, 80, 200, 120}, false, &source);
    m_screen->AddDropSource(&source);
    m_screen->AddDropTarget(&refusing);
    m_screen->OnMouseButton(kDown, POINT{10, 10});
    ASSERT_EQ(m_screen->GetDragSource(), &source) << c.how;
    if (c.escape)
      m_screen->OnKey(27, 0);
    else
      EXPECT_EQ(m_screen->OnMouseButton(kUp, c.release), 1) << c.how;
    EXPECT_EQ(m_screen->GetDragSource(), nullptr) << c.how;
    EXPECT_EQ(m_screen->GetDragMode(), 0) << c.how;
    EXPECT_EQ(source.cancelled, 1) << c.how;
    EXPECT_EQ(refusing.drops, 0) << c.how;
    CInterfCursor* cursor = nullptr;
    // The point (0, 0) is inside the source, whose hover cursor may rightly be found there. The
    // check therefore rules out only the refusing drag cursor, which must not stay behind after
    // the cancel.
    m_screen->FindCursor(&cursor, POINT{0, 0});
    EXPECT_NE(cursor, &source.m_no) << c.how;
    m_screen->RemoveDropSource(&source);
    m_screen->RemoveDropTarget(&refusing);
  }
  // Esc with nothing dragged only passes the key on.
  EXPECT_EQ(m_screen->OnKey(27, 0), 0);
}

TEST_F(DragDropTest, DrawingDrawsSourcesAndEvaluatesTheCursorAgain)
{
  CFakeSource source(m_screen.get(), RECT{0, 0, 50, 50});
  m_screen->AddDropSource(&source);
  // The release brings the mouse over the source without starting a drag, so the cursor found
  // after drawing is the hover one and not a drag cursor.
  m_screen->OnMouseButton(kUp, POINT{20, 20});
  std::unique_ptr<IDisplay> screen(m_display->CreateSnapshot());
  m_screen->Draw(screen.get());
  EXPECT_EQ(source.draws, 1);
  CInterfCursor* cursor = nullptr;
  m_screen->FindCursor(&cursor, POINT{20, 20});
  EXPECT_EQ(cursor, &source.m_hover);
  m_screen->RemoveDropSource(&source);
}

TEST_F(DragDropTest, ToggleActionsStartAndCancelTheirDrags)
{
  CDialogInterf* dialog = m_screen->GetDialog();
  ASSERT_TRUE(dialog);
  auto* healButton = dynamic_cast<CToggleButton*>(dialog->FindControl("TOG_HEAL"));
  auto* reviveButton = dynamic_cast<CToggleButton*>(dialog->FindControl("TOG_REVIVE"));
  ASSERT_TRUE(healButton && reviveButton);
  CTestAction heal(m_screen.get(), healButton);
  CTestAction revive(m_screen.get(), reviveButton);
  m_screen->AddDropSource(&heal);
  m_screen->AddDropSource(&revive);
  // All three calls in this test pass true. What differs is which action is being dragged at the
  // time: none, the other one, or the same one.
  heal.OnToggle(true);
  EXPECT_EQ(m_screen->GetDragSource(), &heal);
  EXPECT_EQ(m_screen->GetDragMode(), 1);
  EXPECT_TRUE(healButton->IsChecked());
  // A second action's toggle cancels the first and starts its own.
  revive.OnToggle(true);
  EXPECT_EQ(m_screen->GetDragSource(), &revive);
  EXPECT_FALSE(healButton->IsChecked());
  EXPECT_TRUE(reviveButton->IsChecked());
  // Toggling the dragged one again cancels it.
  revive.OnToggle(true);
  EXPECT_EQ(m_screen->GetDragSource(), nullptr);
  EXPECT_FALSE(reviveButton->IsChecked());
  // The button's own rectangle: left and top edges in, right and bottom out.
  const RECT& rect = healButton->GetRect();
  // The button is 20 pixels wide, so left + 19 is the last column that hits and left + 20, its
  // right edge, already misses.
  EXPECT_TRUE(heal.HitTest(POINT{rect.left, rect.top}));
  EXPECT_FALSE(heal.HitTest(POINT{rect.right, rect.top}));
  EXPECT_FALSE(heal.HitTest(POINT{rect.left, rect.bottom}));
  m_screen->RemoveDropSource(&heal);
  m_screen->RemoveDropSource(&revive);
}

namespace
{
// An overlay that removes itself when it answers, as the hire list and the
// boxes over the game's screens do.
class CSelfRemovingOverlay : public CInterface
{
public:
  // The counter belongs to the test, not the overlay, so it can still be read once the overlay has
  // been deleted.
  CSelfRemovingOverlay(IKelDropManager* manager, int* alive)
      : CInterface(nullptr, RECT{0, 0, 10, 10}), m_manager(manager), m_alive(alive)
  {
    ++*m_alive;
  }
  ~CSelfRemovingOverlay() override { --*m_alive; }
  // The removal is called from inside the overlay's own method, which then writes to a member.
  // Were the overlay deleted during that call, the write would land in freed memory.
  void Answer()
  {
    m_manager->RemoveDragImage();
    answered = true; // still alive here
  }
  bool answered = false;

private:
  IKelDropManager* m_manager;
  int* m_alive;
};
}

// The overlay leaves the screen at once and is deleted after this pass of
// the loop, never while its own answer runs; a screen that ends with an
// overlay shown deletes it.
TEST_F(DragDropTest, AnOverlayRemovedByItsOwnAnswerOutlivesTheAnswer)
{
  int alive = 0;
  auto* overlay = new CSelfRemovingOverlay(m_screen.get(), &alive);
  // From here the screen is responsible for the overlay, and the test must not delete it.
  m_screen->ShowDragImage(overlay);
  overlay->Answer();
  EXPECT_TRUE(overlay->answered);
  EXPECT_EQ(alive, 1);
  // This runs the postponed deletion; the overlay pointer must not be used afterwards, only the
  // counter.
  DrainDeleteLater();
  EXPECT_EQ(alive, 0);
  m_screen->ShowDragImage(new CSelfRemovingOverlay(m_screen.get(), &alive));
  EXPECT_EQ(alive, 1);
  // This overlay was never removed, so the count must reach 0 through the screen's destruction
  // alone, with no further drain.
  m_screen.reset();
  EXPECT_EQ(alive, 0);
}
