/*
 * Checks the minimap: which map sides and picture sets it accepts, how land, unexplored cells and
 * marks appear, where the view frame lies, and how clicks move the map view. The tests read
 * palette indices straight from the picture: from 150 up a pixel is a mark, 150 plus the mark's
 * index, and below that it is land or the unexplored picture. They share one minimap, reached
 * through CPalMap::Get, and call its update methods after changing a city or stack.
 */
#include "ImgLib/Minimap/CPalMap.h"

#include "Base/Containers/CMemPool.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Minimap/CPalMapInterf.h"
#include "ImgLib/Minimap/MinimapDrag.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLibFixtures.h"
#include "Interface/CInterfManager.h"
#include "SampleScene.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace imglibtest;

namespace
{
class CPalMapTest : public SceneFixture
{
protected:
  // The first listed city of the kind with an owner.
  CFortification* FindCity(bool capital)
  {
    const CFortificationList* list = GetFortificationList(m_scenario);
    for (auto id = list->Begin(); id != list->End(); ++id)
    {
      // Cities without an owner are skipped because a caller dereferences the owner id. The cast
      // is compared with the flag, so false finds a city that is not a capital.
      CFortification* city = FindFortification(*id, list, m_scenario);
      if (city != nullptr && city->GetOwnerId() != nullptr &&
          (dynamic_cast<CCapital*>(city) != nullptr) == capital)
        return city;
    }
    return nullptr;
  }
  uint8_t PixelOf(int x, int y)
  {
    int pitch = 0;
    const uint8_t* picture = CPalMap::Get()->GetPicture(&pitch);
    // Rows lie pitch bytes apart, which need not equal the picture's width.
    return picture[y * pitch + x];
  }
};

TEST_F(CPalMapTest, LoadsOnlyForMapSidesItCanShowAndWithEveryPicture)
{
  // Released first because Load also refuses while a minimap is loaded, as the end of this test
  // shows; the refusals below would otherwise prove nothing.
  CPalMap::Release();
  EXPECT_FALSE(CPalMap::Load(m_engine, 47, m_minimapImages.Get()));
  EXPECT_FALSE(CPalMap::Load(m_engine, 97, m_minimapImages.Get()));
  EXPECT_FALSE(CPalMap::Load({}, 96, m_minimapImages.Get()));
  EXPECT_FALSE(CPalMap::Get());

  // A pattern of another size, and a missing mark.
  std::vector<SNamedPicture> odd = MinimapPictures(96);
  // Only the size is wrong: the name stays, so the picture is still found by it.
  odd[3] = Square(odd[3].name, 90, 90, 1);
  std::vector<SNamedPicture> markless = MinimapPictures(96);
  markless.pop_back();
  for (const auto& pictures : {odd, markless})
  {
    zvtest::TempDir dir;
    WriteImageDb((dir / "palmap.dbi").string(), pictures);
    const SmartPtr<ImageStore> store = OpenStore((dir / "palmap.dbi").string());
    EXPECT_FALSE(CPalMap::Load(m_engine, 96, store.Get()));
  }
  // A good load after the refusals shows that they left nothing behind to block it.
  ASSERT_TRUE(CPalMap::Load(m_engine, 48, m_minimapImages.Get()));
  EXPECT_EQ(CPalMap::Get()->GetSize().cx, 96);
  EXPECT_FALSE(CPalMap::Load(m_engine, 48, m_minimapImages.Get()));
  // Two pixels a cell on the 48-cell map.
  EXPECT_EQ(CPalMap::Get()->PixelToCell({95, 10}).x, 47);
  // Pixel 95 is in the last column, 95 / 2 = 47. Pixel 96 is one past the edge and gives column 0,
  // not 48.
  EXPECT_EQ(CPalMap::Get()->PixelToCell({96, 10}).x, 0);
}

TEST_F(CPalMapTest, ThePictureShowsTheLandsWhereSeenAndTheMarksOnTop)
{
  ASSERT_NE(m_scenario, nullptr);
  ASSERT_TRUE(ExploreLeftHalf(*m_scenario, m_player));
  BuildIsoScene(m_scenario, &m_player);
  const SmartPtr<CPalMap> minimap = CPalMap::Get();
  const CKelmoraMap* map = GetKelmoraMap(m_scenario);
  int checked = 0;
  int marked = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x)
    {
      LTerrainCategory terrain;
      LGroundCategory ground;
      ASSERT_TRUE(map->GetTerrain(&terrain, {x, y}, m_scenario));
      ASSERT_TRUE(map->GetGround(&ground, {x, y}, m_scenario));
      const uint8_t cls = minimap->GetCellClass({x, y});
      const bool neutral = terrain == LTerrainCategory::L_NE;
      // A race's land decides the class whatever the ground is, so water on human land still
      // counts as human. Only neutral land is split into water, mountain and the rest.
      const int expected = terrain == LTerrainCategory::L_HU                  ? CPalMap::kHuman
                           : terrain == LTerrainCategory::L_DW                ? CPalMap::kDwarf
                           : terrain == LTerrainCategory::L_UN                ? CPalMap::kUndead
                           : terrain == LTerrainCategory::L_HE                ? CPalMap::kHeretic
                           : neutral && ground == LGroundCategory::L_WATER    ? CPalMap::kWater
                           : neutral && ground == LGroundCategory::L_MOUNTAIN ? CPalMap::kMountain
                                                                              : CPalMap::kNeutral;
      EXPECT_EQ(cls, expected) << x << "," << y;
      // One pixel a cell: the land where seen, the unexplored picture
      // elsewhere, unless a mark (150 and up) lies on it.
      const uint8_t pixel = PixelOf(x, y);
      marked += pixel >= 150 ? 1 : 0;
      if (pixel < 150)
      {
        // With one pixel a cell, a seen cell of class 2 must read 102, and a cell from column 48
        // on must read 7. Pixels under a mark are left out, since the mark hides the land.
        EXPECT_EQ(pixel, x < 48 ? 100 + cls : 7) << x << "," << y;
      }
      ++checked;
    }
  EXPECT_EQ(checked, 96 * 96);
  // The cities seen on the left half have their marks.
  EXPECT_GT(marked, 0);

  // A village of the human lord, then taken by another race's lord.
  CFortification* village = FindCity(false);
  ASSERT_NE(village, nullptr);
  // A copy of the id, not the pointer, because the owner is changed several times before it is put
  // back.
  const CKelmoraID owner = *village->GetOwnerId();
  const CKelPlayer* heretic = FindPlayerByRace(LRaceCategory::L_HERETIC, m_scenario);
  const CKelPlayer* human = FindPlayerByRace(LRaceCategory::L_HUMAN, m_scenario);
  ASSERT_TRUE(heretic != nullptr && human != nullptr);
  village->SetOwnerId(human->GetId());
  minimap->UpdateFortification(*village, &m_player, m_scenario, true);
  // The mark follows the present owner: 5 for the human lord, 7 for the heretic one and 4 for a
  // village without an owner.
  EXPECT_EQ(minimap->GetMarkIndex(*village->GetId()), 5);
  village->SetOwnerId(heretic->GetId());
  minimap->UpdateFortification(*village, &m_player, m_scenario, true);
  EXPECT_EQ(minimap->GetMarkIndex(*village->GetId()), 7);
  village->SetOwnerId(nullptr);
  minimap->UpdateFortification(*village, &m_player, m_scenario, true);
  EXPECT_EQ(minimap->GetMarkIndex(*village->GetId()), 4);
  const int marks = minimap->GetMarkCount();
  // False as the last argument takes the mark away: the count falls by one and the index becomes
  // -1.
  minimap->UpdateFortification(*village, &m_player, m_scenario, false);
  EXPECT_EQ(minimap->GetMarkCount(), marks - 1);
  EXPECT_EQ(minimap->GetMarkIndex(*village->GetId()), -1);
  village->SetOwnerId(&owner);

  CFortification* capital = FindCity(true);
  ASSERT_NE(capital, nullptr);
  minimap->UpdateFortification(*capital, &m_player, m_scenario, true);
  const int index = minimap->GetMarkIndex(*capital->GetId());
  // Capitals use marks 0 to 3. Which one depends on the sample's capital, so only the range is
  // checked.
  EXPECT_TRUE(index >= 0 && index <= 3) << index;
  // The capital's mark shows where its middle cell is seen.
  const MapPosition at = *capital->GetPosition();
  // The corner plus half the size: a city 5 cells wide at column 10 has its middle at 12.
  const int cx = at.x + capital->GetSize()->width / 2;
  const int cy = at.y + capital->GetSize()->height / 2;
  const bool seen = cx < 48;
  // The check works both ways: the mark must be there when the middle is on the explored half and
  // absent when it is not. The pixel is capped at 91, the start of a 5-pixel mark pushed back from
  // the far edge.
  EXPECT_EQ(PixelOf(std::min(cx, 91), std::min(cy, 91)) == 150 + index, seen);
}

TEST_F(CPalMapTest, MarksStayInsideThePictureAndTheFrameFollowsTheView)
{
  ASSERT_NE(m_scenario, nullptr);
  const SmartPtr<CPalMap> minimap = CPalMap::Get();
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x)
      minimap->UpdateFogCell({x, y}, false);
  // A stack of the human lord on the map's last column: its 5-pixel mark
  // ends at column 96. (The sample's lords keep their stacks in their
  // capitals, so a neutral stack outside is given to the lord.)
  CKelStack* stack = nullptr;
  // Takes the last stack that is outside and visible. One inside a city or already invisible would
  // not suit the mark checks below.
  for (CKelmoraID id : *GetStackList(m_scenario))
  {
    CKelStack* candidate = FindObjectAs<CKelStack>(m_scenario, &id);
    if (candidate != nullptr && candidate->GetInsideId() == nullptr && !candidate->IsInvisible())
      stack = candidate;
  }
  ASSERT_NE(stack, nullptr);
  const MapPosition old = *stack->GetPosition();
  // Without an owner a stack gets no mark.
  minimap->UpdateStack(*stack, &m_player, m_scenario, true);
  EXPECT_EQ(minimap->GetMarkIndex(*stack->GetId()), -1);
  ASSERT_TRUE(stack->SetOwner(m_scenario, &m_player));
  ASSERT_TRUE(stack->SetPosition(m_scenario, MapPosition{95, 40}));
  minimap->UpdateStack(*stack, &m_player, m_scenario, true);
  const int mark = minimap->GetMarkIndex(*stack->GetId());
  EXPECT_EQ(mark, 10);
  // Drawn from column 95, the mark would leave the picture, so it is moved back to cover 91 to 95.
  // Columns 88 to 90 must not show it.
  for (int x = 88; x < 96; ++x)
    EXPECT_EQ(PixelOf(x, 40) == 150 + mark, x >= 91) << x;
  stack->SetPosition(m_scenario, old);
  // An invisible stack has a mark for its owner only, none without a viewer.
  ASSERT_TRUE(stack->SetInvisible(m_scenario, nullptr, true));
  minimap->UpdateStack(*stack, nullptr, m_scenario, true);
  EXPECT_EQ(minimap->GetMarkIndex(*stack->GetId()), -1);
  minimap->UpdateStack(*stack, stack->GetOwnerId(), m_scenario, true);
  EXPECT_EQ(minimap->GetMarkIndex(*stack->GetId()), mark);
  stack->SetInvisible(m_scenario, nullptr, false);

  // The 96-pixel picture drawn at (10, 10) covers display columns and rows 10 to 105. The display
  // is larger, so pixels beyond the picture can be checked too.
  CDisplayMemory display(200, 120);
  minimap->OnScroll(SIsoCell{0, 0}, m_engine.Get());
  minimap->Draw(&display, POINT{10, 10}, RECT{10, 10, 106, 106});
  uint8_t* pixels = nullptr;
  ASSERT_EQ(display.Lock(&pixels), 0);
  const int pitch = display.GetPitch();
  // The frame around cell (0, 0) is pushed inside the picture: 20 pixels
  // square from its top-left corner.
  EXPECT_EQ(pixels[10 * pitch + 10], 255);
  EXPECT_EQ(pixels[10 * pitch + 30], 255);
  EXPECT_EQ(pixels[30 * pitch + 10], 255);
  EXPECT_NE(pixels[31 * pitch + 31], 255);
  // Each Lock is closed before the next Draw, and the pixel pointer is fetched again after it.
  display.Unlock();

  minimap->OnScroll(SIsoCell{95, 95}, m_engine.Get());
  minimap->Draw(&display, POINT{10, 10}, RECT{10, 10, 106, 106});
  ASSERT_EQ(display.Lock(&pixels), 0);
  // Near the far corner the frame ends on the picture's last pixel.
  EXPECT_EQ(pixels[105 * pitch + 105], 255);
  EXPECT_EQ(pixels[85 * pitch + 85], 255);
  EXPECT_NE(pixels[106 * pitch + 106], 255);
  display.Unlock();
}

TEST_F(CPalMapTest, ClickingCentresTheMapViewWhileDraggingIsAllowed)
{
  ASSERT_NE(m_scenario, nullptr);
  // The view gets its size and a known centre first, so that a later change of centre can only
  // come from the click.
  m_engine->SetViewRect(RECT{0, 0, 448, 480});
  m_engine->CenterOn(SIsoCell{48, 48}, 0, 0);
  zvtest::CTestScreen screen;
  // The control is 96 pixels square, one pixel a cell, with its corner at (500, 20). A click at
  // (520, 30) therefore means cell (20, 10).
  auto* control = new CPalMapInterf(&screen, RECT{500, 20, 596, 116});
  screen.AddChild(control);
  ASSERT_TRUE(CInterfManager::Get()->ShowInterface(&screen));
  const auto centre = [&]
  {
    SIsoCell cell;
    m_engine->GetViewCenter(cell, nullptr, nullptr);
    return cell;
  };

  // With dragging off, a click must neither start a drag nor move the view.
  SetMinimapDragEnabled(false);
  screen.OnMouseButton(WM_LBUTTONDOWN, POINT{520, 30});
  EXPECT_FALSE(control->IsDragging());
  EXPECT_EQ(centre(), (SIsoCell{48, 48}));

  SetMinimapDragEnabled(true);
  screen.OnMouseButton(WM_LBUTTONDOWN, POINT{520, 30});
  EXPECT_TRUE(control->IsDragging());
  EXPECT_EQ(centre(), (SIsoCell{20, 10}));
  EXPECT_EQ(CPalMap::Get()->GetViewCell(), (SIsoCell{20, 10}));
  // The button is up (nothing holds it): the next move ends the drag.
  screen.OnMouseMove(POINT{560, 60});
  EXPECT_FALSE(control->IsDragging());
  // The move went to the pixel of cell (60, 40). The centre staying at (20, 10) shows that the
  // move ended the drag without being followed.
  EXPECT_EQ(centre(), (SIsoCell{20, 10}));
  // The screen is a local object, so it is taken out of the manager before it is destroyed.
  CInterfManager::Get()->HideInterface(&screen);
}
}
