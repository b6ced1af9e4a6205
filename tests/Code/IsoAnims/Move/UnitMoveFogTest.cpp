/*
 * Walks a stack of the local player three cells to the right over a wholly fogged map, then checks
 * the fog in the player's data and on the engine's fog layer. The move is built before it can be
 * shown, because its pieces name the pictures for which the test has to supply clips.
 */
#include "AnimFixture.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/ImageNames.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Scene/IsoFog.h"
#include "ImgLibFixtures.h"
#include "IsoAnims/Move/CKelIsoAnimUnitMove.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Stacks/CKelStack.h"

#include <gtest/gtest.h>

#include <set>

using namespace animtest;

namespace
{
class UnitMoveFogTest : public AnimFixture
{
protected:
  bool Fogged(const MapPosition& cell)
  {
    // A lookup that fails counts as not fogged.
    bool fogged = false;
    return GetPlayerFog(m_scenario, m_player)->GetFog(&fogged, cell) && fogged;
  }
};

// The local player's stack opens the fog as it walks: the cells beside each
// cell it enters are seen, their fog tiles go, and the cells far from the
// path stay covered.
TEST_F(UnitMoveFogTest, AnOwnStackOpensTheFogAlongItsPath)
{
  const CKelmoraID stackId = FindStack(&m_player);
  ASSERT_TRUE(stackId.IsValid());
  const MapPosition s = *FindObjectAs<CKelStack>(m_scenario, &stackId)->GetPosition();
  const MapPosition end{s.x + 3, s.y};
  const std::vector<MapPosition> path = {s, {s.x + 1, s.y}, {s.x + 2, s.y}, end};
  CKelmoraMapFog* fog = GetPlayerFog(m_scenario, m_player);
  ASSERT_NE(fog, nullptr);
  // The data is covered before the tiles are built from it. The assertion below proves that a tile
  // lay on the last cell, so its absence later is due to the move.
  fog->SetFogArea(true, MapRect{0, 0, 96, 96}, nullptr);
  ShowIsoFog(m_scenario, &m_player);
  ASSERT_TRUE(Has(end, LIsoLayer::FOG));

  CKelIsoAnimUnitMove move(Context(), path, stackId, &m_notify, false);
  std::set<std::string> names;
  for (const SMoveSegment& segment : move.GetSegments())
  {
    CImgID stack, shadow;
    move.GetPictureNames(segment, stack, shadow);
    names.insert(std::string(stack.c_str()) + ".smk");
    names.insert(std::string(shadow.c_str()) + ".smk");
  }
  std::vector<std::pair<std::string, SSmackSource>> clips;
  for (const std::string& name : names)
    clips.emplace_back(name, imglibtest::Clip(8, 8, 4));
  UseClips(clips);
  move.Start();
  TickUntilEnd(300);
  ASSERT_EQ(m_notify.ends, 1);
  for (const MapPosition& cell : path)
  {
    EXPECT_FALSE(Fogged(cell)) << cell.x << "," << cell.y;
    EXPECT_FALSE(Has(cell, LIsoLayer::FOG)) << "the fog tile went at " << cell.x << "," << cell.y;
  }
  EXPECT_FALSE(Fogged({end.x + 1, end.y})) << "beside the last cell";
  // Looks 20 columns to the right, or to the left where that would leave the map: from column 80
  // it checks column 60.
  EXPECT_TRUE(Fogged({s.x + 20 < 96 ? s.x + 20 : s.x - 20, s.y})) << "far from the path";
}
}
