/*
 * Builds a small capital from hand-made layer records and checks what CCityDisplay makes of it:
 * which pictures it asks for, where they are drawn, which building answers at a point and how
 * pauses nest. The fixture feeds the records and a fake picture source to the display; tests then
 * show buildings and read back pixels, hits and the log of requests. A display must be showing a
 * building before that building can be hit. The last test needs no display and steps CityAnimTimer
 * alone, turning its answers into a string.
 */
#include "Strategic/City/CCityDisplay.h"
#include "Strategic/City/CityAnimTimer.h"
#include "Strategic/City/ICityPictures.h"

#include "Base/Shell/CUIManager.h"
#include "Data/Enums/Enumerations.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/I2DEngineRedraw.h"
#include "EngineImages.h"
#include "ImgLib/City/CapitalLayerData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{
// Pictures of one colour each, by name; what was asked for is kept.
class CityDisplayPictures : public ICityPictures
{
public:
  struct Size
  {
    int width;
    int height;
    std::uint8_t colour;
  };
  std::map<std::string, Size> sizes;
  std::vector<std::string> made;
  int stops = 0;

  C2DImage* MakeImage(const char* name) override { return Make(name, "still"); }
  // The sound is put in quotes so that an empty name is still visible in the log as ''. It must
  // not be null, since it is appended to a string.
  C2DImage* MakeAnim(const char* name, int delay, int randomDelay, const char* sound) override
  {
    return Make(name,
                "anim " + std::to_string(delay) + " " + std::to_string(randomDelay) + " '" + sound + "'");
  }
  void StopSounds() override { ++stops; }

private:
  C2DImage* Make(const char* name, const std::string& how)
  {
    // Logged before the lookup, so a request for an unknown name leaves a trace too, although it
    // gets nullptr.
    made.push_back(std::string(name) + " " + how);
    const auto found = sizes.find(name);
    if (found == sizes.end())
      return nullptr;
    return new enginetest::CTestImage(name, found->second.width, found->second.height, found->second.colour);
  }
};

class CityDisplayRedraw : public I2DEngineRedraw
{
public:
  void Invalidate() override {}
  void Enable(bool enabled) override { m_enabled = enabled; }
  bool IsEnabled() override { return m_enabled; }

private:
  bool m_enabled = true;
};

const CKelmoraID kCityDisplayTower("G000BB0001");
const CKelmoraID kCityDisplayGate("G000BB0002");
const CKelmoraID kCityDisplayMill("G000BB0003");

class CityDisplayTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // The display is given the manager in its constructor, so the manager has to exist first;
    // TearDown goes the other way and drops the display before the data and the manager.
    CUIManager::Create("Zorvath test");
    data.Reset(new CapitalLayerData);
    race = LRaceCategory::L_HUMAN.GetId();
    CapitalLayerGroup* base = data->AddGroup(race, std::nullopt);
    // WALL is added before BACK on purpose: the layer number, 2 over 0, must decide what lies on
    // top, not the order of adding.
    Add(base, "WALL", {10, 10}, 2, {-1, -1}, {-1, -1});
    Add(base, "BACK", {100, 50}, 0, {-1, -1}, {-1, -1});
    // The hit corners are both inside the area: 20 to 29 and 5 to 14 cover exactly the tower's 10
    // x 10 picture. TOWER and GATE share layer number 5, which the test of layer numbers relies
    // on.
    Add(data->AddGroup(race, kCityDisplayTower), "TOWER", {20, 5}, 5, {20, 5}, {29, 14});
    Add(data->AddGroup(race, kCityDisplayGate), "GATE", {0, 0}, 5, {0, 0}, {4, 4});
    CapitalLayer* mill = Add(data->AddGroup(race, kCityDisplayMill), "MILL", {50, 0}, 3, {50, 0}, {59, 9});
    mill->animated = true;
    mill->delay = 2;
    mill->randomDelay = 1;
    mill->sound = true;
    pictures.sizes = {{"BACK", {120, 60, 1}},
                      {"WALL", {20, 20, 2}},
                      {"TOWER", {10, 10, 3}},
                      {"GATE", {5, 5, 4}},
                      {"MILL", {10, 10, 5}}};
    redraw = new CityDisplayRedraw;
    display = std::make_unique<CCityDisplay>(data, race, &pictures, CUIManager::Get(),
                                             SmartPtr<I2DEngineRedraw>(redraw));
  }
  void TearDown() override
  {
    display.reset();
    data.Reset();
    CUIManager::Destroy();
  }

  static CapitalLayer* Add(CapitalLayerGroup* group, const char* name, POINT at, int layer, POINT p1,
                           POINT p2)
  {
    auto record = std::make_unique<CapitalLayer>();
    std::strncpy(record->imageName, name, sizeof record->imageName - 1);
    record->position = at;
    record->layerNumber = layer;
    record->point1 = p1;
    record->point2 = p2;
    // Taken before the move, which leaves record empty. The group owns the layer from then on, and
    // the pointer lets a caller set further fields, as SetUp does for the mill.
    CapitalLayer* kept = record.get();
    group->Add(std::move(record));
    return kept;
  }

  // The colour of each pixel of a 160 x 80 view of the picture.
  std::uint8_t PixelAt(int x, int y)
  {
    // Cleared for each reading, so 0 means that no picture covers the pixel; the fake pictures use
    // colours 1 to 5.
    pixels.assign(160 * 80, 0);
    display->GetEngine()->Draw(pixels.data(), SIZE{160, 80}, RECT{0, 0, 160, 80});
    return pixels[static_cast<std::size_t>(y * 160 + x)];
  }

  std::optional<CKelmoraID> BuildingAt(POINT point)
  {
    // Keeps two answers apart: nothing hit gives nullopt, while a hit on a record without a
    // building gives the invalid id.
    std::optional<CKelmoraID> building;
    if (!display->FindBuildingAt(race, point, &building))
      return std::nullopt;
    return building.value_or(CKelmoraID::Invalid());
  }

  SmartPtr<CapitalLayerData> data;
  std::int32_t race = 0;
  CityDisplayPictures pictures;
  // Handed to the display through a SmartPtr; this plain pointer just reads the flag and must not
  // be used once the display is reset or replaced.
  CityDisplayRedraw* redraw = nullptr;
  std::unique_ptr<CCityDisplay> display;
  std::vector<std::uint8_t> pixels;
};

TEST_F(CityDisplayTest, TheBackgroundSitsAtTheOriginAndBuildingsAtTheirOwnPlaceAbove)
{
  EXPECT_EQ(display->GetOrigin().x, 100);
  EXPECT_EQ(display->GetOrigin().y, 50);
  ASSERT_TRUE(display->ShowBuilding(std::nullopt));
  ASSERT_TRUE(display->ShowBuilding(kCityDisplayTower));
  const struct
  {
    int x, y;
    std::uint8_t colour;
  } cases[] = {
      {0, 0, 1},                 // the background, moved by the origin
      {119, 59, 1},              // its far corner
      {120, 60, 0},              // past it: nothing
      {10, 10, 2},               // a layer 2 of the base group at its own place, over the background
      {20, 5, 3},                // layer 5 over layer 2 where they meet
      {29, 14, 3},  {29, 15, 2}, // below the tower: the wall again
      {30, 15, 1},               // past the wall: the background
  };
  for (const auto& c : cases)
    EXPECT_EQ(PixelAt(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(CityDisplayTest, ALayerNumberKeepsItsFirstImageButEveryShownRecordAnswersHits)
{
  ASSERT_TRUE(display->ShowBuilding(kCityDisplayTower));
  ASSERT_TRUE(display->ShowBuilding(kCityDisplayGate));
  // The tower took layer 5 first, so the gate's picture is not even asked for and its place stays
  // 0. The gate is still found at its own corners, 0,0 to 4,4.
  EXPECT_EQ(pictures.made, (std::vector<std::string>{"TOWER still"}));
  EXPECT_EQ(PixelAt(2, 2), 0);
  const struct
  {
    POINT point;
    std::optional<CKelmoraID> building;
  } cases[] = {
      {{2, 2}, kCityDisplayGate},    {{4, 4}, kCityDisplayGate}, {{20, 5}, kCityDisplayTower},
      {{29, 14}, kCityDisplayTower}, {{30, 14}, std::nullopt},   {{55, 5}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BuildingAt(c.point), c.building) << c.point.x << "," << c.point.y;
}

TEST_F(CityDisplayTest, HidingLeavesThePictureButFindsNothing)
{
  ASSERT_TRUE(display->ShowBuilding(kCityDisplayTower));
  display->HideAll();
  EXPECT_EQ(BuildingAt({25, 10}), std::nullopt);
  // Only the hit areas are gone; the tower's picture, colour 3, is still drawn.
  EXPECT_EQ(PixelAt(25, 10), 3);
  EXPECT_FALSE(display->ShowBuilding(CKelmoraID("G000BB0009")));
}

TEST_F(CityDisplayTest, AnAnimatedLayerTakesItsDelaysAndItsSound)
{
  ASSERT_TRUE(display->ShowBuilding(kCityDisplayMill));
  EXPECT_EQ(pictures.made, (std::vector<std::string>{"MILL anim 2 1 'MILL'"}));
  data->FindGroup(race, kCityDisplayMill)->GetLayers()[0]->sound = false;
  // A fresh display is needed because layer 3 of the old one already holds its image and would not
  // ask again. It also shows that the display works without a redraw object.
  display.reset(
      new CCityDisplay(data, race, &pictures, CUIManager::Get(), SmartPtr<I2DEngineRedraw>(nullptr)));
  pictures.made.clear();
  ASSERT_TRUE(display->ShowBuilding(kCityDisplayMill));
  EXPECT_EQ(pictures.made, (std::vector<std::string>{"MILL anim 2 1 ''"}));
}

TEST_F(CityDisplayTest, PausesNestAndStopTheSounds)
{
  // A new display starts with one pause, so a single SetPaused(false) sets it running.
  EXPECT_TRUE(display->IsPaused());
  EXPECT_FALSE(display->GetEngine()->IsAnimationEnabled());
  display->SetPaused(false);
  EXPECT_TRUE(display->GetEngine()->IsAnimationEnabled());
  EXPECT_TRUE(redraw->IsEnabled());
  display->SetPaused(true);
  display->SetPaused(true);
  // Two pauses in a row stop the sounds once, on the step from running to paused. It then takes
  // two unpauses to run again: after the first, one pause is still held.
  EXPECT_EQ(pictures.stops, 1);
  EXPECT_FALSE(redraw->IsEnabled());
  display->SetPaused(false);
  EXPECT_FALSE(display->GetEngine()->IsAnimationEnabled());
  display->SetPaused(false);
  EXPECT_TRUE(display->GetEngine()->IsAnimationEnabled());
  // One unpause too many leaves the picture running.
  display->SetPaused(false);
  EXPECT_TRUE(display->GetEngine()->IsAnimationEnabled());
  // The surplus unpause above was not saved up, so one pause is enough to stop the picture.
  display->SetPaused(true);
  EXPECT_TRUE(display->IsPaused());
}

// Steps an animation of the frame count through the timer; answers, per
// step, '>' for a frame advanced, 'S' for a run started with its sound and
// '.' for a step of rest.
std::string CityDisplayRun(CityAnimTimer timer, int frames, int steps, bool sound)
{
  std::string trace;
  int frame = 0;
  for (int i = 0; i < steps; ++i)
  {
    // Frame 0 tells the timer that a run is about to begin, which is where it may rest. The modulo
    // below brings the frame back to 0 after the last one: with 3 frames "S>>" goes 0, 1, 2 and
    // back to 0.
    const CityAnimTimer::Step step = timer.Next(frame == 0, sound);
    // A start with sound advances the frame as well, so 'S' is tested first; without sound the
    // same step shows as '>'.
    trace += step.playSound ? 'S' : step.advance ? '>' : '.';
    if (step.advance)
      frame = (frame + 1) % frames;
  }
  return trace;
}

TEST(CityAnimTimer, ARunThenARestOfTheDelayInSteps)
{
  const auto none = [](unsigned) { return 0u; };
  // Gives the largest value a random source below n can return, which makes the longest rest
  // predictable.
  const auto most = [](unsigned n) { return n - 1; };
  const struct
  {
    const char* name;
    CityAnimTimer timer;
    int frames;
    int steps;
    bool sound;
    std::string trace;
  } cases[] = {
      // 2000 ms are 31 steps of 66 ms, and a 32nd that starts the next run.
      {"two seconds", CityAnimTimer(2, 0, none), 3, 36, true, "S>>" + std::string(31, '.') + "S>"},
      {"no sound", CityAnimTimer(2, 0, none), 3, 36, false, ">>>" + std::string(31, '.') + ">>"},
      {"no delay", CityAnimTimer(0, 0, none), 2, 6, true, "S>S>S>"},
      {"unset delays run on", CityAnimTimer(-1, -1, most), 2, 4, true, "S>S>"},
      // A random part below one second adds up to 999 ms: 2999 ms, 46 steps.
      {"random part", CityAnimTimer(2, 1, most), 2, 49, true, "S>" + std::string(46, '.') + "S"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CityDisplayRun(c.timer, c.frames, c.steps, c.sound), c.trace) << c.name;
}
} // namespace
