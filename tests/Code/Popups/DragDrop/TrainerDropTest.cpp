/*
 * Checks that a unit dragged from the visiting stack onto a trainer's rectangle is offered for
 * training and put back where it stood. Fake drag sources stand in for the stack, another group
 * and an item. CTrainerDrop asks a callback for the stack that counts as the visitor and reports
 * the trained position through a second callback. The fake manager has to hold a running drag
 * before a drop is made.
 */
#include "FakeDropManager.h"

#include "Popups/DragDrop/Actions/CTrainerDrop.h"
#include "Popups/DragDrop/Extensions/IKelItemExt.h"
#include "Popups/DragDrop/Extensions/IKelUnitExt.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using zvtest::FakeDropManager;
using zvtest::FakeSource;

// A unit group's drag of the unit at one position.
class TrainerDropUnit : public FakeSource<IKelUnitExt>
{
public:
  explicit TrainerDropUnit(int position) : m_position(position) {}
  int GetDragPosition() override { return m_position; }
  const CKelmoraID* GetDragUnitId() override { return nullptr; }
  const CKelmoraID* GetGroupId() override { return nullptr; }
  CKelmoraID TakeUnit(int) override { return CKelmoraID(); }
  void PutUnit(const CKelmoraID*, int) override {}
  void OnDragCancelled() override { ++cancelled; }
  int cancelled = 0;

private:
  int m_position;
};

// A drag of the wrong kind: it offers an item extension where the trainer expects a unit.
class TrainerDropItem : public FakeSource<IKelItemExt>
{
public:
  const CKelmoraID* GetItem() override { return nullptr; }
  const CKelmoraID* GetOwnerId() override { return nullptr; }
};
}

TEST(TrainerDrop, AUnitOfTheStackDroppedOnTheTrainerGoesBackAndIsOfferedTheTraining)
{
  FakeDropManager manager;
  TrainerDropUnit stack(3);
  TrainerDropUnit otherGroup(1);
  TrainerDropItem item;
  std::vector<int> trained;
  CTrainerDrop trainer(
      &manager, RECT{20, 50, 84, 114}, [&] { return &stack; },
      [&](int position) { trained.push_back(position); });

  // The rectangle includes its left and top edges but not its right and bottom ones: 20 and 83
  // hit, 84 misses.
  EXPECT_TRUE(trainer.HitTest(POINT{20, 50}));
  EXPECT_TRUE(trainer.HitTest(POINT{83, 113}));
  EXPECT_FALSE(trainer.HitTest(POINT{84, 80}));
  EXPECT_FALSE(trainer.HitTest(POINT{50, 49}));

  // Only the visiting stack's units are taken, not another group's nor an item.
  EXPECT_FALSE(trainer.CanDrop(&otherGroup, POINT{40, 60}));
  EXPECT_FALSE(trainer.CanDrop(&item, POINT{40, 60}));
  EXPECT_FALSE(trainer.CanDrop(nullptr, POINT{40, 60}));
  manager.BeginDrag(&item, 1);
  // A refused drop hands the same source back to the caller, while an accepted one returns null.
  EXPECT_EQ(trainer.Drop(&item, POINT{40, 60}), &item);
  EXPECT_TRUE(trained.empty());

  manager.BeginDrag(&stack, 1);
  ASSERT_TRUE(trainer.CanDrop(&stack, POINT{40, 60}));
  EXPECT_EQ(trainer.Drop(&stack, POINT{40, 60}), nullptr);
  // The 3 is what the stack's GetDragPosition answers.
  EXPECT_EQ(trained, std::vector<int>{3});
  // The drag ended by a cancel: the unit stands at its place again, nothing
  // is left dragged.
  EXPECT_EQ(stack.cancelled, 1);
  EXPECT_EQ(manager.GetDragSource(), nullptr);
}
