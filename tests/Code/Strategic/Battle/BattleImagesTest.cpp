/*
 * Steps battle pictures and unit faces by hand and checks on which step an effect ends, where it
 * stands then, and that its end handler runs once. Each call of Animate is one step, so no clock
 * or drawing target is needed. Shakes and tints are started on a picture with its drawing stubbed
 * out, while a face gets its countdown and handler when it is built. The handlers lead back to a
 * counter that the test reads between steps.
 */
#include "Strategic/Battle/Handlers/CEndAnimHandler.h"
#include "Strategic/Battle/Handlers/CMoveHandler.h"
#include "Strategic/Battle/Images/C2DBattleImg.h"
#include "Strategic/Battle/Images/CBatFaceImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A battle picture that draws nothing: the steps alone are looked at.
class CStepImage : public C2DBattleImg
{
public:
  CStepImage() : C2DBattleImg(10, 10, nullptr) {}
  void Draw(C2DTarget*, int, int) override {}
  void DrawClipped(C2DTarget*, int, int) override {}
};

// Counts its calls and the step on which the last one came.
class CStepCounter
{
public:
  // The arguments are ignored; only the number of calls matters to the tests.
  void OnMove(bool, int, const CKelmoraID*) { ++calls; }
  void OnFace(CAnimate*) { ++calls; }
  int calls = 0;
};

// Table i is filled with the value i, so the first entry of the table in use tells which one it
// is. This works for up to 256 tables, as the value is stored in one byte.
RemapTableList Series(int tables)
{
  RemapTableList series;
  for (int i = 0; i < tables; ++i)
    series.emplace_back(256, static_cast<std::uint8_t>(i));
  return series;
}

// The handler belongs to the end of the way back, not to the farthest point.
TEST(BattleImages, ARecoilGoesThreeStepsOutAndThreeBackThenCallsItsHandler)
{
  // Offsets are the summed steps cut toward zero. For the attacker x runs -0.67, -1.33, -2 and
  // gives 0, -1, -2, while y reaches -1 only on the third step. The way back gives -1, 0 and 0.
  const struct
  {
    const char* side;
    float dx, dy;
    std::vector<POINT> offsets;
  } cases[] = {
      {"attacker", -2.0f / 3, -1.0f / 3, {{0, 0}, {-1, 0}, {-2, -1}, {-1, 0}, {0, 0}, {0, 0}}},
      {"defender", 2.0f / 3, 1.0f / 3, {{0, 0}, {1, 0}, {2, 1}, {1, 0}, {0, 0}, {0, 0}}},
  };
  for (const auto& c : cases)
  {
    CStepImage image;
    CStepCounter counter;
    image.StartShake(3, c.dx, c.dy);
    image.SetShakeEndHandler(new CMoveHandlerTempl<CStepCounter>(&counter, &CStepCounter::OnMove, true, 0));
    EXPECT_FALSE(image.IsIdle());
    for (std::size_t step = 0; step < c.offsets.size(); ++step)
    {
      // Checked before each step, so the last pass proves that five steps did not call the
      // handler.
      EXPECT_EQ(counter.calls, 0) << c.side << " step " << step;
      image.Animate();
      EXPECT_EQ(image.GetShakeOffset().x, c.offsets[step].x) << c.side << " step " << step + 1;
      EXPECT_EQ(image.GetShakeOffset().y, c.offsets[step].y) << c.side << " step " << step + 1;
    }
    EXPECT_EQ(counter.calls, 1) << c.side << ": the handler runs on the sixth step";
    EXPECT_TRUE(image.IsIdle());
    // A seventh step, after the shake has ended, must not call the handler again.
    image.Animate();
    EXPECT_EQ(counter.calls, 1) << c.side << ": once only";
  }
}

// With five tables the indices run from 0 to 4. Growing starts at 0 and needs four steps; running
// back starts at 3, one below the last table, and needs three.
TEST(BattleImages, ATintCallsItsHandlerAtTheEndItRunsTo)
{
  const RemapTableList series = Series(5);
  const struct
  {
    const char* name;
    int mode;
    int startIndex;
    int stepsToEnd;
    int endIndex;
  } cases[] = {
      {"growing", C2DBattleImg::kTintGrow, 0, 4, 4},
      {"running back", C2DBattleImg::kTintBack, 3, 3, 0},
  };
  for (const auto& c : cases)
  {
    CStepImage image;
    CStepCounter counter;
    image.SetTint(&series, c.mode);
    image.SetTintEndHandler(new CMoveHandlerTempl<CStepCounter>(&counter, &CStepCounter::OnMove, false, 1));
    EXPECT_EQ(image.GetTintIndex(), c.startIndex) << c.name;
    EXPECT_FALSE(image.IsPlain()) << c.name;
    // Stops one step short of the end, so that the handler is tied to the exact step.
    for (int step = 0; step < c.stepsToEnd - 1; ++step)
      image.Animate();
    EXPECT_EQ(counter.calls, 0) << c.name;
    image.Animate();
    EXPECT_EQ(counter.calls, 1) << c.name;
    EXPECT_EQ(image.GetTintIndex(), c.endIndex) << c.name;
    EXPECT_EQ(image.GetTintTable()[0], c.endIndex) << c.name << ": drawn through the table it reached";
  }
}

// Running back normally starts one below the last table, which for none or one table would be a
// negative index. The start is held at 0 instead, and stepping must not move it.
TEST(BattleImages, ATintSeriesShorterThanTwoTablesStartsAtItsFirstTable)
{
  for (const int tables : {0, 1})
  {
    const RemapTableList series = Series(tables);
    CStepImage image;
    image.SetTint(&series, C2DBattleImg::kTintBack);
    EXPECT_EQ(image.GetTintIndex(), 0) << tables << " tables";
    if (tables == 0)
      EXPECT_EQ(image.GetTintTable(), nullptr);
    else
      EXPECT_NE(image.GetTintTable(), nullptr);
    image.Animate();
    EXPECT_EQ(image.GetTintIndex(), 0) << tables << " tables";
  }
  CStepImage plain;
  plain.SetTint(nullptr, C2DBattleImg::kTintGrow);
  EXPECT_TRUE(plain.IsPlain());
}

// From index 3 three steps lead back to 0; the other three show that the index does not go below
// it.
TEST(BattleImages, AReversedTintRunsBackAndStaysOnItsFirstTable)
{
  const RemapTableList series = Series(4);
  CStepImage image;
  image.SetTint(&series, C2DBattleImg::kTintGrow);
  image.JumpTintToEnd();
  EXPECT_EQ(image.GetTintIndex(), 3);
  image.ReverseTint();
  for (int step = 0; step < 6; ++step)
    image.Animate();
  EXPECT_EQ(image.GetTintIndex(), 0);
  EXPECT_TRUE(image.IsIdle());
}

// The countdown is 17, so 16 steps pass silently and the 17th calls the handler.
TEST(BattleImages, AFaceEndsItsEffectOnTheLastStepOfItsCountdown)
{
  CStepCounter counter;
  CBatFaceImage face(RECT{0, 0, 55, 67}, nullptr, 17,
                     new CEndAnimHandlerTempl<CStepCounter>(&counter, &CStepCounter::OnFace));
  for (int step = 1; step <= 16; ++step)
  {
    face.Animate();
    EXPECT_EQ(counter.calls, 0) << step;
  }
  face.Animate();
  EXPECT_EQ(counter.calls, 1);
  for (int step = 0; step < 5; ++step)
    face.Animate();
  EXPECT_EQ(counter.calls, 1) << "the handler is gone after its call";
}

// SetMode returns the mode that was set before, 0 for a new face. Modes 10 and 11 are final: a
// later SetMode(0) returns them and changes nothing.
TEST(BattleImages, ADeadOrPromotedFaceKeepsItsMode)
{
  CBatFaceImage face(RECT{0, 0, 55, 67}, nullptr, -1, nullptr);
  EXPECT_EQ(face.SetMode(2), 0);
  EXPECT_EQ(face.GetMode(), 2);
  for (const int kept : {10, 11})
  {
    CBatFaceImage marked(RECT{0, 0, 55, 67}, nullptr, -1, nullptr);
    marked.SetMode(kept);
    EXPECT_EQ(marked.SetMode(0), kept);
    EXPECT_EQ(marked.GetMode(), kept);
  }
}
}
