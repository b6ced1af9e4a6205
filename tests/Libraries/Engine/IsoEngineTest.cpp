/*
 * Checks the isometric map engine on a 48 x 48 map filled with tiles of two alternating colours.
 * The fixture creates the UI manager, then the engine, then the tiles and the view, and takes them
 * down in reverse order. On the map plane, the tile box of a cell (x, y) has its corner at ((x -
 * y) * 28, (x + y) * 14) and is 56 x 28 pixels; a screen point is a plane point minus the engine's
 * origin. The tests go from this geometry to scrolling, to placing and moving images, and end by
 * comparing a whole drawn view with one painted by a separate, simple method.
 */
#include "Base/Shell/CUIManager.h"
#include "Engine/Map/C2DEngine.h"
#include "Engine/Map/C2DEngineMap.h"
#include "Engine/Map/CIsoEngine.h"
#include "Engine/Map/IIsoCBScroll.h"
#include "EngineImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using enginetest::CTestImage;

namespace
{
constexpr int kSide = 48;
// Differs from the tile colours 10 and 11 and from the image colours 101 to 108, so a border pixel
// cannot pass for anything else.
constexpr uint8_t kBorder = 5;

// Cells that share an edge differ by one in x or y and so get different colours: (0, 0) gives 10
// and (1, 0) gives 11. A pixel assigned to the cell next door is therefore noticed.
uint8_t TileColour(const SIsoCell& cell)
{
  return static_cast<uint8_t>(10 + (cell.x + cell.y) % 2);
}

// Keeps the centre cell of every notification in order, so a test can check both how often it was
// told and where the view went. The engine is given its address, so it has to be removed while it
// still exists.
class CScrollLog : public IIsoCBScroll
{
public:
  void OnScroll(const SIsoCell& centre, CIsoEngine*) override { centres.push_back(centre); }
  std::vector<SIsoCell> centres;
};

// A 48-cell map with diamond tiles coloured by parity, shown in a 640 x 480
// view at the top-left of the screen.
class IsoEngineTest : public testing::Test
{
protected:
  void SetUp() override
  {
    CUIManager::Create("Zorvath test");
    ASSERT_TRUE(
        CIsoEngine::Create(kSide, SmartPtr<C2DImage>(new CTestImage("border", 56, 28, kBorder, true))));
    iso = CIsoEngine::Get();
    for (int x = 0; x < kSide; ++x)
      for (int y = 0; y < kSide; ++y)
        ASSERT_TRUE(iso->SetTile(SIsoCell{x, y}, new CTestImage("tile", 56, 28, TileColour({x, y}), true)));
    // The view is set once the map is complete. Several expected numbers below follow from half
    // its size, 320 and 240.
    iso->SetViewRect(RECT{0, 0, 640, 480});
  }
  void TearDown() override
  {
    // The fixture gives up its own reference first, so it does not hold on to the engine while
    // that is destroyed. The UI manager was created first and goes last.
    iso.Reset();
    CIsoEngine::Destroy();
    CUIManager::Destroy();
  }

  SmartPtr<CIsoEngine> iso;
};

TEST_F(IsoEngineTest, GeometryOfCellsAndPicking)
{
  struct Corner
  {
    SIsoCell cell;
    POINT corner;
  };
  // Cell (3, 1) lies at (2 * 28, 4 * 14) = (56, 56). Swapping x and y mirrors the horizontal
  // position and keeps the vertical one.
  for (const Corner& c : {Corner{{0, 0}, {0, 0}}, Corner{{3, 1}, {56, 56}}, Corner{{1, 3}, {-56, 56}}})
  {
    const POINT p = CIsoEngine::CellCorner(c.cell);
    EXPECT_EQ(p.x, c.corner.x);
    EXPECT_EQ(p.y, c.corner.y);
  }
  struct Pick
  {
    POINT plane;
    SIsoCell cell;
  };
  // Points on and beside the diamond edges, where an error of one pixel picks another cell. In the
  // top row of cell (0, 0), 26 and 27 belong to it, 25 to the cell on its left and 28 to the one
  // on its right. The point (-1, -1) lies in (-1, 0), which holds only if negative coordinates are
  // rounded down and not towards zero. The points (84, 42) and (-28, 42) are the centres of (2, 0)
  // and (0, 2).
  const Pick picks[] = {
      {{27, 0}, {0, 0}},  {{25, 0}, {-1, 0}},  {{28, 0}, {0, -1}}, {{0, 14}, {0, 0}},   {{0, 15}, {0, 1}},
      {{55, 14}, {1, 0}}, {{54, 13}, {0, -1}}, {{53, 13}, {0, 0}}, {{-1, -1}, {-1, 0}}, {{28, 14}, {0, 0}},
      {{84, 42}, {2, 0}}, {{-28, 42}, {0, 2}}, {{0, 27}, {0, 1}},  {{26, 0}, {0, 0}},
  };
  for (const Pick& p : picks)
  {
    const SIsoCell cell = CIsoEngine::PickCell(p.plane.x, p.plane.y);
    EXPECT_EQ(cell, p.cell) << p.plane.x << "," << p.plane.y << " gave " << cell.x << "," << cell.y;
  }
}

TEST_F(IsoEngineTest, ScrollBoundsAndScreenPoints)
{
  const RECT& bounds = iso->Get2DEngine()->GetScrollBounds();
  // The bounds let the view's centre reach the centres of the four corner cells. Cell (0, 47) has
  // its centre at x = -1288, less 320 gives -1608; cell (47, 0) gives 1344 - 320 = 1024.
  // Vertically they are 14 - 240 = -226 and 1330 - 240 = 1090.
  EXPECT_EQ(bounds.left, -1608);
  EXPECT_EQ(bounds.right, 1024);
  EXPECT_EQ(bounds.top, -226);
  EXPECT_EQ(bounds.bottom, 1090);
  // The origin (0, 0) shows the cell (13, 3) at the view's centre; a view
  // whose centre lies off the map is centred on (24, 24).
  SIsoCell centre;
  iso->GetViewCenter(centre, nullptr, nullptr);
  EXPECT_EQ(centre, (SIsoCell{13, 3}));
  iso->SetViewRect(RECT{0, 0, 640, 480});
  iso->Get2DEngine()->SetOrigin(POINT{900, -200}, false);
  // The origin (900, -200) puts the view's centre at (1220, 40) on the plane, where the cell's y
  // would be negative. Setting the same rectangle again is what brings the view back to the middle
  // of the map.
  iso->SetViewRect(RECT{0, 0, 640, 480});
  int ox = -1, oy = -1;
  iso->GetViewCenter(centre, &ox, &oy);
  EXPECT_EQ(centre, (SIsoCell{24, 24}));
  iso->CenterOn(SIsoCell{30, 20}, 0, 0);
  // The offsets place the view's centre within its cell. CenterOn takes the same pair, so reading
  // them and passing them back has to end on the same cell.
  iso->GetViewCenter(centre, &ox, &oy);
  iso->CenterOn(centre, ox, oy);
  const POINT before = iso->Get2DEngine()->GetOrigin();
  iso->GetViewCenter(centre, nullptr, nullptr);
  EXPECT_EQ(centre, (SIsoCell{30, 20})) << "centring on the centre keeps the view";
  EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x, before.x);

  iso->CenterOn(SIsoCell{0, 0}, 0, 0);
  const POINT origin = iso->Get2DEngine()->GetOrigin();
  EXPECT_EQ(origin.x, -292); // 28 - 320
  EXPECT_EQ(origin.y, -226); // 14 - 240
  struct Case
  {
    POINT screen;
    bool onMap;
    SIsoCell cell;
  };
  // With the origin at (-292, -226), the screen point (320, 240) is (28, 14) on the plane, the
  // centre of cell (0, 0). A point in the view but off the map returns false and still reports its
  // cell, such as (0, -1). A point outside the view, such as x = 640, returns false and sets the
  // cell to (0, 0), overwriting the 99s.
  const Case cases[] = {
      {{320, 240}, true, {0, 0}}, {{320, 226}, false, {0, -1}}, {{292, 240}, true, {0, 0}},
      {{348, 254}, true, {1, 0}}, {{320, 282}, true, {2, 1}},   {{639, 479}, true, {14, 3}},
      {{0, 479}, true, {3, 14}},  {{0, 0}, false, {-14, -3}},   {{640, 10}, false, {0, 0}},
      {{10, -1}, false, {0, 0}},
  };
  for (const Case& c : cases)
  {
    SIsoCell cell{99, 99};
    EXPECT_EQ(iso->ScreenToCell(cell, c.screen), c.onMap) << c.screen.x << "," << c.screen.y;
    EXPECT_EQ(cell, c.cell) << c.screen.x << "," << c.screen.y << " gave " << cell.x << "," << cell.y;
  }
  POINT screen;
  EXPECT_TRUE(iso->CellToScreen(SIsoCell{0, 0}, screen));
  // The screen position is the corner of the tile's box, not its centre: 0 + 292 and 0 + 226.
  EXPECT_EQ(screen.x, 292);
  EXPECT_EQ(screen.y, 226);
  // The corner of (0, 47) would be at (-1024, 884) on the screen, far outside the view.
  EXPECT_FALSE(iso->CellToScreen(SIsoCell{0, 47}, screen));
}

TEST_F(IsoEngineTest, ScrollingSlidesAlongTheEdge)
{
  CScrollLog listener;
  EXPECT_TRUE(iso->AddScrollListener(&listener));
  // A listener can be registered only once, and null is refused.
  EXPECT_FALSE(iso->AddScrollListener(&listener));
  EXPECT_FALSE(iso->AddScrollListener(nullptr));

  // At the top corner both sides of the map meet: up is refused.
  iso->CenterOn(SIsoCell{0, 0}, 0, 0);
  // Whatever centring reported is dropped, so the list covers only the scrolls that follow.
  listener.centres.clear();
  EXPECT_FALSE(iso->Scroll(0));
  // Directions run from 0 to 7, so 8 is refused.
  EXPECT_FALSE(iso->Scroll(8));
  EXPECT_TRUE(listener.centres.empty());

  // On the left edge (cells (0, y)): the first step up keeps the centre on
  // (0, 19); the next would leave the map, so the view slides up right.
  iso->CenterOn(SIsoCell{0, 20}, 0, 0);
  const POINT start = iso->Get2DEngine()->GetOrigin();
  EXPECT_TRUE(iso->Scroll(0));
  EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x, start.x);
  EXPECT_EQ(iso->Get2DEngine()->GetOrigin().y, start.y - 14);
  listener.centres.clear();
  EXPECT_TRUE(iso->Scroll(0));
  EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x, start.x + 28);
  EXPECT_EQ(iso->Get2DEngine()->GetOrigin().y, start.y - 28);
  ASSERT_EQ(listener.centres.size(), 1u) << "told once";
  // The slide ends with the view's centre at (-504, 266) on the plane, which lies in cell (0, 18):
  // still on the left edge, but further up.
  EXPECT_EQ(listener.centres[0].x, 0);
  EXPECT_LT(listener.centres[0].y, 20);

  // Inside the map every direction moves one step.
  iso->CenterOn(SIsoCell{20, 20}, 0, 0);
  // Directions run clockwise from up. One step is half a tile, 28 across and 14 down, and a
  // diagonal step combines both. The eight steps add up to zero, so the loop ends where it began
  // and stays well inside the map.
  const int moves[8][2] = {{0, -14}, {28, -14}, {28, 0}, {28, 14}, {0, 14}, {-28, 14}, {-28, 0}, {-28, -14}};
  for (int direction = 0; direction < 8; ++direction)
  {
    const POINT from = iso->Get2DEngine()->GetOrigin();
    EXPECT_TRUE(iso->Scroll(direction)) << direction;
    EXPECT_EQ(iso->Get2DEngine()->GetOrigin().x - from.x, moves[direction][0]) << direction;
    EXPECT_EQ(iso->Get2DEngine()->GetOrigin().y - from.y, moves[direction][1]) << direction;
  }
  EXPECT_TRUE(iso->RemoveScrollListener(&listener));
  EXPECT_FALSE(iso->RemoveScrollListener(&listener));
}

TEST_F(IsoEngineTest, ImagesPerCellAndLayerAndTheDepthOfMoving)
{
  std::vector<std::string> log;
  // This image lives on the stack and is passed only to calls that must be refused, so the engine
  // never gets to keep or delete it.
  CTestImage kept("kept", 4, 4, 1);
  EXPECT_FALSE(iso->AddImage(SIsoCell{48, 0}, 1, &kept, 0, 0));
  EXPECT_FALSE(iso->AddImage(SIsoCell{-1, 3}, 1, &kept, 0, 0));
  EXPECT_FALSE(iso->AddImage(SIsoCell{3, 3}, 1, nullptr, 0, 0));
  // The depth is (x + y) * 32 + layer, which is 0 only for layer 0 on cell (0, 0).
  EXPECT_FALSE(iso->AddImage(SIsoCell{0, 0}, 0, &kept, 0, 0)) << "depth 0 is refused";

  bool firstDeleted = false;
  auto* first = new CTestImage("first", 10, 10, 1, false, &log);
  // The flag is set when the engine deletes the image, which shows that replacing it frees the old
  // one at once.
  first->onDelete = [&] { firstDeleted = true; };
  EXPECT_TRUE(iso->AddImage(SIsoCell{5, 5}, 3, first, 0, 0));
  EXPECT_TRUE(iso->AddImage(SIsoCell{5, 5}, 3, new CTestImage("stack", 10, 10, 1, false, &log), 0, 0));
  EXPECT_TRUE(firstDeleted) << "the image of the cell and layer is replaced";
  // A neighbour on the next diagonal row at a lower layer is drawn over it.
  EXPECT_TRUE(iso->AddImage(SIsoCell{6, 5}, 1, new CTestImage("east", 10, 10, 1, false, &log), 0, 0));
  iso->CenterOn(SIsoCell{5, 5}, 0, 0);
  std::vector<uint8_t> pixels(640 * 480);
  // Returns the names of the images in the order they were drawn. The log is cleared on each call,
  // and tiles never appear in it because they were created without one. The pixels themselves do
  // not matter here.
  auto drawOrder = [&]
  {
    log.clear();
    iso->Get2DEngine()->Draw(pixels.data(), SIZE{640, 480}, iso->GetViewRect());
    return log;
  };
  // The depths are 10 * 32 + 3 = 323 for "stack" and 11 * 32 + 1 = 353 for "east"; the lower one
  // is drawn first.
  EXPECT_EQ(drawOrder(), (std::vector<std::string>{"stack", "east"}));

  // Moving to (6, 5) keeps the depth of (5, 5): the stack is still drawn
  // below the image of its new cell, and is registered there.
  EXPECT_TRUE(iso->MoveImage(SIsoCell{5, 5}, 3, SIsoCell{6, 5}, 0, 0));
  // With a depth computed from its new cell, "stack" would have 355 and be drawn above "east". It
  // keeps 323, so the order stays.
  EXPECT_EQ(drawOrder(), (std::vector<std::string>{"stack", "east"}));
  EXPECT_FALSE(iso->RemoveImage(SIsoCell{5, 5}, 3));
  EXPECT_FALSE(iso->MoveImage(SIsoCell{5, 5}, 3, SIsoCell{7, 5}, 0, 0));

  // A destination that holds an image on the layer, or lies off the map,
  // refuses the move before anything changes: both images stay drawn and
  // each can be removed from its own cell.
  EXPECT_TRUE(iso->AddImage(SIsoCell{7, 5}, 3, new CTestImage("held", 10, 10, 1, false, &log), 0, 0));
  EXPECT_FALSE(iso->MoveImage(SIsoCell{6, 5}, 3, SIsoCell{7, 5}, 0, 0));
  EXPECT_FALSE(iso->MoveImage(SIsoCell{6, 5}, 3, SIsoCell{-1, 5}, 0, 0));
  // "held" has depth 12 * 32 + 3 = 387 and comes last.
  EXPECT_EQ(drawOrder(), (std::vector<std::string>{"stack", "east", "held"}));
  EXPECT_TRUE(iso->RemoveImage(SIsoCell{7, 5}, 3));
  // An image does not block itself, although its cell and layer are occupied.
  EXPECT_TRUE(iso->MoveImage(SIsoCell{6, 5}, 3, SIsoCell{6, 5}, 0, 0)) << "onto its own cell";
  // Only "east" is on layer 1, so "stack" on layer 3 stays.
  EXPECT_TRUE(iso->ClearLayer(1));
  EXPECT_EQ(drawOrder(), (std::vector<std::string>{"stack"}));
  EXPECT_TRUE(iso->RemoveImage(SIsoCell{6, 5}, 3));
  EXPECT_TRUE(drawOrder().empty());
}

// The view drawn by the engine equals a picture painted independently: each
// pixel's tile colour from the cell that picking gives, then the images as
// rectangles in the order of depth, y, x and the latest placed first.
TEST_F(IsoEngineTest, ViewEqualsThePaintedScene)
{
  struct SImage
  {
    SIsoCell cell;
    int layer, width, height, dx, dy;
  };
  // Most of these overlap around the middle of the view. The layer 40 on (20, 20) is larger than
  // the step of 32 between diagonal rows: its depth of 1320 lies above that of layer 7 in the next
  // row, 1319.
  const SImage images[] = {
      {{24, 24}, 3, 30, 40, 0, -10}, {{24, 24}, 1, 50, 20, 0, 0},  {{25, 24}, 2, 20, 20, 0, 0},
      {{23, 26}, 5, 16, 60, 4, -20}, {{20, 20}, 40, 40, 30, 0, 0}, {{30, 22}, 2, 64, 32, 0, 0},
      {{24, 25}, 1, 30, 30, 0, 0},   {{18, 30}, 7, 24, 24, 0, 0},
  };
  int number = 0;
  for (const SImage& image : images)
  {
    ++number;
    ASSERT_TRUE(
        iso->AddImage(image.cell, image.layer,
                      new CTestImage("n", image.width, image.height, static_cast<uint8_t>(100 + number)),
                      image.dx, image.dy));
  }
  iso->CenterOn(SIsoCell{24, 24}, 0, 0);
  // One step to the right follows the centring, so the picture is checked at an origin reached by
  // scrolling: (-264, 446).
  ASSERT_TRUE(iso->Scroll(2));
  std::vector<uint8_t> drawn(640 * 480, 0);
  iso->Get2DEngine()->Draw(drawn.data(), SIZE{640, 480}, iso->GetViewRect());

  const POINT origin = iso->Get2DEngine()->GetOrigin();
  std::vector<uint8_t> expected(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
    {
      // Adding the origin turns a screen pixel into a plane point. Any cell outside the 48 x 48
      // map shows the border colour.
      const SIsoCell cell = CIsoEngine::PickCell(origin.x + x, origin.y + y);
      const bool onMap = cell.x >= 0 && cell.y >= 0 && cell.x < kSide && cell.y < kSide;
      expected[y * 640 + x] = onMap ? TileColour(cell) : kBorder;
    }
  struct SPlaced
  {
    int depth, x, y, order, width, height;
    uint8_t colour;
  };
  std::vector<SPlaced> placed;
  number = 0;
  for (const SImage& image : images)
  {
    ++number;
    // An image is centred on the centre of its cell and then shifted by dx and dy. The first one
    // gets depth 48 * 32 + 3 = 1539, x = 0 + 28 - 15 = 13 and y = 672 + 14 - 20 - 10 = 656.
    placed.push_back({(image.cell.x + image.cell.y) * 32 + image.layer,
                      (image.cell.x - image.cell.y) * 28 + 28 - image.width / 2 + image.dx,
                      (image.cell.x + image.cell.y) * 14 + 14 - image.height / 2 + image.dy, number,
                      image.width, image.height, static_cast<uint8_t>(100 + number)});
  }
  // What sorts first is painted first and ends up below. The comparison on order puts the later of
  // two otherwise equal images underneath. The depths in the table all differ, so for this data
  // depth alone decides.
  std::sort(placed.begin(), placed.end(),
            [](const SPlaced& a, const SPlaced& b)
            {
              if (a.depth != b.depth)
                return a.depth < b.depth;
              if (a.y != b.y)
                return a.y < b.y;
              return a.x != b.x ? a.x < b.x : a.order > b.order;
            });
  // Each rectangle is moved from the plane to the screen and cut to the view, so indices stay
  // inside the buffer even for an image that lies partly or wholly outside.
  for (const SPlaced& p : placed)
    for (int y = std::max(0, p.y - origin.y); y < std::min(480, p.y - origin.y + p.height); ++y)
      for (int x = std::max(0, p.x - origin.x); x < std::min(640, p.x - origin.x + p.width); ++x)
        expected[y * 640 + x] = p.colour;
  // Differences are counted, so a failure reports one number instead of printing 307200 pixels.
  int differing = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    differing += drawn[i] != expected[i];
  EXPECT_EQ(differing, 0);
}
} // namespace
