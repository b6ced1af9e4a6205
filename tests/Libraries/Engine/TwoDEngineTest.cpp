#include "Base/Shell/CUIManager.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DEngineMap.h"
#include "Engine/Map/C2DEngineMapImpl.h"
#include "Engine/Map/I2DEngineRedraw.h"
#include "EngineImages.h"

#include <gtest/gtest.h>
#include <optional>

#include <set>
#include <string>
#include <vector>

using enginetest::CTestImage;

namespace
{
class CCountingRedraw : public I2DEngineRedraw
{
public:
  void Invalidate() override { ++requests; }
  void Enable(bool enabled) override { m_enabled = enabled; }
  bool IsEnabled() override { return m_enabled; }
  int requests = 0;

private:
  bool m_enabled = true;
};

class TwoDEngineTest : public testing::Test
{
protected:
  void SetUp() override
  {
    CUIManager::Create("Zorvath test");
    shell = CUIManager::Get();
    shell->RecordPass(1000, POINT{});
    redraw = new CCountingRedraw;
    engine.reset(new C2DEngine(new CTestImage("default", 56, 28, 9, true, &log), shell,
                               SmartPtr<I2DEngineRedraw>(redraw)));
    map = engine->GetMap();
  }
  void TearDown() override
  {
    engine.reset();
    shell.Reset();
    CUIManager::Destroy();
  }

  // Draws a 200 x 100 view at (10, 20) of a 640 x 480 surface; answers the
  // draw log without the tiles.
  std::vector<std::string> DrawImages(const RECT& view = RECT{10, 20, 210, 120})
  {
    log.clear();
    engine->Draw(pixels.data(), SIZE{640, 480}, view);
    std::vector<std::string> images;
    for (const std::string& entry : log)
    {
      if (entry.rfind("default", 0) != 0 && entry.rfind("tile", 0) != 0)
        images.push_back(entry);
    }
    return images;
  }

  SmartPtr<CUIManager> shell;
  CCountingRedraw* redraw = nullptr;
  std::unique_ptr<C2DEngine> engine;
  C2DEngineMap* map = nullptr;
  std::vector<std::string> log;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480);
};

TEST_F(TwoDEngineTest, OriginStaysInBoundsOnTheStepGrid)
{
  // Before any bounds: every scroll is refused.
  for (int direction = 0; direction < 8; ++direction)
    EXPECT_FALSE(engine->Scroll(direction, 1, 1));
  EXPECT_EQ(engine->GetOrigin().x, 0);

  engine->SetScrollBounds(RECT{0, 0, 100, 50});
  engine->SetScrollStep(SIZE{28, 14});
  engine->SetScrollStep(SIZE{0, 5}); // ignored
  struct Case
  {
    POINT point;
    bool clamp;
    bool result;
    POINT origin;
  };
  const Case cases[] = {
      {{60, 20}, false, true, {56, 14}}, {{150, 20}, false, false, {56, 14}},
      {{150, 20}, true, true, {84, 14}}, {{-5, 60}, true, true, {0, 42}},
      {{0, 0}, false, true, {0, 0}},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(engine->SetOrigin(c.point, c.clamp), c.result) << c.point.x << "," << c.point.y;
    EXPECT_EQ(engine->GetOrigin().x, c.origin.x);
    EXPECT_EQ(engine->GetOrigin().y, c.origin.y);
  }
  // Directions: down right moves one step each way; up from the top is
  // refused whole; 8 is no direction.
  EXPECT_TRUE(engine->Scroll(3, 1, 1));
  EXPECT_EQ(engine->GetOrigin().x, 28);
  EXPECT_EQ(engine->GetOrigin().y, 14);
  EXPECT_FALSE(engine->Scroll(1, 1, 2));
  EXPECT_EQ(engine->GetOrigin().x, 28);
  EXPECT_FALSE(engine->Scroll(8, 1, 1));
  EXPECT_TRUE(engine->Scroll(6, 1, 1));
  EXPECT_EQ(engine->GetOrigin().x, 0);

  // Bounds that leave the origin outside move it to their corner, snapped.
  engine->SetOrigin(POINT{84, 42}, false);
  engine->SetScrollBounds(RECT{-30, -20, 40, 30});
  EXPECT_EQ(engine->GetOrigin().x, -28);
  EXPECT_EQ(engine->GetOrigin().y, -14);
  engine->SetScrollBounds(RECT{10, 0, 5, 10}); // inverted: ignored
  EXPECT_EQ(engine->GetScrollBounds().left, -30);
}

TEST_F(TwoDEngineTest, TileGridGrowsFromZeroAndShowsTheDefaultOutside)
{
  EXPECT_FALSE(map->SetTile(POINT{28, 15}, nullptr));
  auto* tile = new CTestImage("tile", 56, 28, 3, true);
  EXPECT_TRUE(map->SetTile(POINT{-56, 28}, tile));
  const C2DTileGrid& grid = static_cast<C2DEngineMapImpl*>(map)->GetTiles();
  EXPECT_EQ(grid.FirstRow(), 0);
  EXPECT_EQ(grid.LastRow(), 2);
  EXPECT_EQ(grid.FirstColumn(2), -2);
  EXPECT_EQ(grid.LastColumn(2), 0);
  EXPECT_GT(grid.FirstColumn(1), grid.LastColumn(1)) << "a row made by growth holds no cells";

  struct Case
  {
    int column, row;
    const char* shows; // the tile's name, "default" or "" for nothing
  };
  const Case cases[] = {
      {-2, 2, "tile"}, {-1, 2, ""}, {0, 2, ""}, {1, 2, "default"}, {0, 1, "default"}, {5, 9, "default"},
  };
  for (const Case& c : cases)
  {
    int w = 0, h = 0;
    C2DImage* shown = grid.Find(c.column, c.row, w, h);
    const std::string name = shown == tile ? "tile" : shown ? "default" : "";
    EXPECT_EQ(name, c.shows) << c.column << "," << c.row;
  }
  EXPECT_TRUE(map->ClearTile(POINT{-56, 28}));
  int w = 0, h = 0;
  EXPECT_EQ(grid.Find(-2, 2, w, h), nullptr);
}

TEST_F(TwoDEngineTest, PlacementResultsAndDrawingOrder)
{
  CTestImage refused("r", 4, 4, 1);
  EXPECT_EQ(map->AddImage(POINT{0, 0}, 0, &refused), 0);
  EXPECT_EQ(map->AddImage(POINT{40000, 0}, 5, &refused), -1);
  EXPECT_EQ(map->AddImage(POINT{0, 0}, 40000, &refused), -1);
  EXPECT_EQ(map->AddImage(POINT{0, 0}, 5, nullptr), 0);

  EXPECT_EQ(map->AddImage(POINT{20, 10}, 5, new CTestImage("A", 10, 10, 1, false, &log)), 1);
  EXPECT_EQ(map->AddImage(POINT{20, 10}, 5, new CTestImage("A2", 10, 10, 1, false, &log)), 2);
  EXPECT_EQ(map->AddImage(POINT{90, 60}, 3, new CTestImage("B", 10, 10, 1, false, &log)), 3);
  EXPECT_EQ(map->AddImage(POINT{5, 30}, 5, new CTestImage("C", 10, 10, 1, false, &log)), 4);
  // The view's right edge is 200 on the plane: width 50 from 190 is clipped,
  // from 200 it is not drawn.
  EXPECT_EQ(map->AddImage(POINT{190, 0}, 7, new CTestImage("edge", 50, 10, 1, false, &log)), 5);
  EXPECT_EQ(map->AddImage(POINT{200, 0}, 7, new CTestImage("out", 50, 10, 1, false, &log)), 6);
  EXPECT_EQ(DrawImages(), (std::vector<std::string>{"B", "A2", "A", "C", "edge clipped"}));

  // Moving an image to another depth changes the order at the next draw.
  EXPECT_TRUE(map->MoveImage(3, 9, POINT{90, 60}));
  EXPECT_FALSE(map->MoveImage(3, 0, POINT{90, 60}));
  EXPECT_FALSE(map->MoveImage(77, 9, POINT{90, 60}));
  EXPECT_EQ(DrawImages(), (std::vector<std::string>{"A2", "A", "C", "edge clipped", "B"}));

  // Removing leaves an empty bucket that draws nothing.
  map->RemoveImagesAtDepth(5);
  EXPECT_EQ(map->GetImage(1), nullptr);
  EXPECT_FALSE(map->RemoveImage(1));
  EXPECT_FALSE(map->RemoveImage(-1));
  EXPECT_EQ(DrawImages(), (std::vector<std::string>{"edge clipped", "B"}));

  // A view that moves under the same origin draws at the new place.
  EXPECT_EQ(DrawImages(RECT{0, 0, 100, 100}), (std::vector<std::string>{"B"}));
}

TEST_F(TwoDEngineTest, IdentifiersSkipNoImageAndThoseInUse)
{
  // A long-lived image, then 70,000 placements of short-lived ones.
  auto* keeper = new CTestImage("keeper", 4, 4, 1);
  const int16_t kept = map->AddImage(POINT{0, 0}, 2, keeper);
  std::set<int16_t> seen;
  for (int i = 0; i < 70000; ++i)
  {
    const int16_t id = map->AddImage(POINT{i % 100, 0}, 3, new CTestImage("t", 4, 4, 1));
    ASSERT_NE(id, 0) << i;
    ASSERT_NE(id, -1) << i;
    ASSERT_NE(id, kept) << i;
    ASSERT_TRUE(map->RemoveImage(id));
  }
  EXPECT_EQ(map->GetImage(kept), keeper);

  // With every identifier in use, a placement is refused and leaves nothing.
  std::vector<int16_t> ids;
  for (int i = 0; i < 65533; ++i)
    ids.push_back(map->AddImage(POINT{0, 0}, 4, new CTestImage("f", 1, 1, 1)));
  EXPECT_EQ(std::set<int16_t>(ids.begin(), ids.end()).size(), ids.size());
  CTestImage last("last", 1, 1, 1, false, &log);
  EXPECT_EQ(map->AddImage(POINT{0, 0}, 6, &last), -1);
  EXPECT_TRUE(DrawImages(RECT{0, 0, 1, 1}).empty()) << "nothing of the refused image was kept";
  EXPECT_EQ(map->GetImage(ids.back())->GetWidth(), 1);
  map->RemoveAllImages();
  EXPECT_EQ(map->GetImage(kept), nullptr);
}

TEST_F(TwoDEngineTest, AnimationTicksEvery66msAndSurvivesSelfRemoval)
{
  auto* a = new CTestImage("a", 4, 4, 1);
  auto* b = new CTestImage("b", 4, 4, 1);
  auto* c = new CTestImage("c", 4, 4, 1);
  map->AddAnimatedImage(POINT{0, 0}, 1, a);
  const int16_t idB = map->AddAnimatedImage(POINT{0, 0}, 1, b);
  map->AddAnimatedImage(POINT{0, 0}, 1, c);
  map->AddImage(POINT{0, 0}, 1, new CTestImage("still", 4, 4, 1));
  b->onAnimate = [&] { map->RemoveImage(idB); };
  bool bDeleted = false;
  b->onDelete = [&] { bDeleted = true; };

  auto& impl = *static_cast<C2DEngineMapImpl*>(map);
  EXPECT_FALSE(impl.OnTick()) << "animation is off";
  engine->EnableAnimation(true);
  EXPECT_TRUE(engine->IsAnimationEnabled());
  // Between two ticks the loop may sleep: the step names the next tick's
  // time instead of asking for another pass at once.
  shell->RecordPass(1066, POINT{});
  EXPECT_FALSE(impl.OnTick());
  EXPECT_EQ(shell->GetIdleDue(), std::optional<std::uint32_t>(1067));
  EXPECT_EQ(a->animations, 0) << "66 ms have not passed";
  shell->RecordPass(1067, POINT{});
  EXPECT_FALSE(impl.OnTick());
  EXPECT_EQ(shell->GetIdleDue(), std::optional<std::uint32_t>(1133));
  EXPECT_TRUE(bDeleted);
  EXPECT_EQ(a->animations, 1);
  EXPECT_EQ(c->animations, 1) << "the image after the removed one still gets its call";
  EXPECT_EQ(redraw->requests, 1);
  shell->RecordPass(1100, POINT{});
  impl.OnTick();
  EXPECT_EQ(a->animations, 1);
  shell->RecordPass(1134, POINT{});
  impl.OnTick();
  EXPECT_EQ(a->animations, 2);

  map->RemoveAllImages();
  shell->RecordPass(1140, POINT{});
  EXPECT_FALSE(impl.OnTick()) << "no animated images: no work";
  EXPECT_EQ(shell->GetIdleDue(), std::nullopt) << "and no time to wake for";
  engine->EnableAnimation(false);
  EXPECT_FALSE(engine->IsAnimationEnabled());
}
} // namespace
