/*
 * Checks which pictures, on which layers, the sample scenario's stacks, cities and landmarks are
 * shown with. The fixture adds the image tables to the scene its base class has set up, and Show
 * flattens the records that BuildElementDisplay yields for a viewer into one string for comparison
 * with an expected text. The gate test goes a step further: it draws through the iso calls and
 * probes the engine's cells. Tests change stacks of the scenario in place, so they put facing,
 * visibility, position and hit points back themselves, while TearDown gives back the ownership.
 */
#include "ImgLib/Scene/TableDisplay.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsUnit.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Scene/ElementDisplay.h"
#include "ImgLib/Scene/IsoObjects.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/StackImg.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "ImgLibFixtures.h"
#include "SampleScene.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "SceneFixture.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace imglibtest;

namespace
{
// The display records of cities, stacks and landmarks of the sample, with
// the content's image tables.
class TableDisplayTest : public SceneFixture
{
protected:
  // The base constructor has already loaded the layers from the same folder, so they are reset
  // before ImgData loads from it.
  TableDisplayTest()
  {
    const SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
    LIsoLayer::Reset();
    const ImgLoadResult result =
        ImgData::Load((zvtest::RootDir() / "Imgdata").string().c_str(), environment.Get());
    // EXPECT and not ASSERT, since a fatal assertion returns from its function and gtest does not
    // allow that in a constructor.
    EXPECT_TRUE(result.ok) << result.message;
  }
  // Runs before the base destructor, so the tables go while the scene still stands. The landmark
  // test has called Destroy itself by then, so a second call has to be harmless.
  ~TableDisplayTest() override { ImgData::Destroy(); }

  // Set only once SetOwner has succeeded, and not owned here; null tells TearDown that there is
  // nothing to give back.
  CKelStack* m_handedOver = nullptr;

  // Each record becomes "picture@layer " with a closing space, in the order of the list, so a
  // comparison also checks the order. An element without records gives the empty string.
  std::string Show(const IMapElement* element, const CKelmoraID* viewer) const
  {
    DisplayList list;
    BuildElementDisplay(list, element, m_scenario, viewer);
    std::string out;
    for (const DisplayRecord& record : list)
      out += std::string(record.first.c_str()) + "@" + record.second->GetName() + " ";
    return out;
  }

  // The first stack that stands outside any city, handed to the human lord
  // for the test (the sample's lords keep theirs in their capitals); null
  // when there is none.
  CKelStack* StackOutside()
  {
    for (auto it = GetStackList(m_scenario)->Begin(); it != GetStackList(m_scenario)->End(); ++it)
    {
      const CKelmoraID id = *it;
      CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &id);
      // SetOwner stands last so that it touches only a stack that is outside and ownerless; if it
      // refuses, the search goes on with the next stack.
      if (stack != nullptr && stack->GetInsideId() == nullptr && stack->GetOwnerId() == nullptr &&
          stack->SetOwner(m_scenario, &m_player))
      {
        m_handedOver = stack;
        return stack;
      }
    }
    return nullptr;
  }
  // gtest also calls this after a fatal assertion in the test body. StackOutside picks only
  // ownerless stacks, so a null owner is the state from before the test.
  void TearDown() override
  {
    if (m_handedOver != nullptr)
      m_handedOver->SetOwner(m_scenario, nullptr);
  }

  // Without a dwarf player this is a default-made ID, so the lookup itself never dereferences
  // null.
  CKelmoraID Enemy() const
  {
    const CKelPlayer* dwarves = FindPlayerByRace(LRaceCategory::L_DWARF, m_scenario);
    return dwarves != nullptr ? *dwarves->GetId() : CKelmoraID();
  }
};

TEST_F(TableDisplayTest, StacksShowTheirLeaderWithShadowAndTheirMarksToThoseWhoSeeThem)
{
  ASSERT_NE(m_scenario, nullptr);
  CKelStack* stack = StackOutside();
  ASSERT_NE(stack, nullptr);
  CKelUnit* leader = stack->FindLeader(m_scenario);
  ASSERT_NE(leader, nullptr);
  const int facing = stack->GetFacing();
  // A known facing makes the picture's name predictable; the same 3 goes to GetStoppedImage below.
  ASSERT_TRUE(stack->SetFacing(3));
  CImgID figure;
  ImgData::Get()->GetStacks().GetStoppedImage(figure, *leader->GetUnitType()->GetId(), 3);
  ASSERT_EQ(std::string(figure.c_str()).substr(0, 3), "GUN");
  // The shadow shares everything after the three-letter prefix with its figure: GUNH8883 pairs
  // with GSHH8883. It comes first in the list, ahead of the figure.
  const std::string shadow = "GSH" + std::string(figure.c_str()).substr(3);
  const std::string shown = shadow + "@STACKS_SHADOW " + figure.c_str() + "@STACKS ";
  const CKelmoraID enemy = Enemy();

  struct SCase
  {
    const char* what;
    bool invisible;
    const CKelmoraID* viewer;
    std::string records;
  };
  // Visibility hides the stack from the enemy alone. The owner and a null viewer get the figure
  // plus the mark, while the enemy gets no record at all, not even the shadow.
  const SCase cases[] = {
      {"own, visible", false, &m_player, shown},
      {"enemy's view", false, &enemy, shown},
      {"own, invisible", true, &m_player, shown + "GSYN0508@SYM_INVISIBLE "},
      {"invisible to the enemy", true, &enemy, ""},
      {"invisible, no viewer", true, nullptr, shown + "GSYN0508@SYM_INVISIBLE "},
  };
  for (const SCase& c : cases)
  {
    ASSERT_TRUE(stack->SetInvisible(m_scenario, nullptr, c.invisible));
    EXPECT_EQ(Show(stack, c.viewer), c.records) << c.what;
  }
  ASSERT_TRUE(stack->SetInvisible(m_scenario, nullptr, false));

  // A fallen leader shows the race's stack picture.
  const int hp = leader->GetHp();
  // Taking exactly the present hit points kills the leader without removing the stack, whose
  // display then falls back to a picture that no longer depends on the leader's unit type.
  ASSERT_TRUE(leader->ChangeHp(nullptr, -hp));
  ASSERT_FALSE(leader->IsAlive());
  EXPECT_EQ(Show(stack, &m_player), "GSHH8883@STACKS_SHADOW GUNH8883@STACKS ");
  ASSERT_TRUE(leader->Revive(nullptr));
  // The sum counts on Revive leaving one hit point: with an hp of 50, 1 + 49 brings back 50.
  ASSERT_TRUE(leader->ChangeHp(nullptr, hp - 1));
  ASSERT_TRUE(stack->SetFacing(facing));
}

TEST_F(TableDisplayTest, AStackOnWaterSailsUnlessItsLeaderWalksThere)
{
  ASSERT_NE(m_scenario, nullptr);
  CKelStack* stack = StackOutside();
  ASSERT_NE(stack, nullptr);
  const CKelmoraMap* map = GetKelmoraMap(m_scenario);
  // Copied by value, because the search below moves the stack and the old cell is needed at the
  // end.
  const MapPosition home = *stack->GetPosition();
  // A negative x means "not found yet" and also ends both loops as soon as a cell is taken.
  MapPosition water{-1, -1};
  for (int y = 0; y < map->GetSide() && water.x < 0; ++y)
    for (int x = 0; x < map->GetSide() && water.x < 0; ++x)
    {
      LGroundCategory ground;
      // SetPosition is part of the condition: a water cell counts only if the stack can really be
      // put there, and the stack already stands on it when the loops end.
      if (map->GetGround(&ground, MapPosition{x, y}, m_scenario) && ground == LGroundCategory::L_WATER &&
          stack->SetPosition(m_scenario, MapPosition{x, y}))
        water = MapPosition{x, y};
    }
  ASSERT_GE(water.x, 0);
  char boat[16];
  // The facing is the last digit, so facing 3 gives AUNH9993; boat + 3 skips "AUN", which makes
  // the shadow ASHH9993.
  std::snprintf(boat, sizeof boat, "AUNH999%d", stack->GetFacing());
  EXPECT_EQ(Show(stack, &m_player), std::string("ASH") + (boat + 3) + "@STACKS_SHADOW " + boat + "@STACKS ");
  ASSERT_TRUE(stack->SetPosition(m_scenario, home));
}

TEST_F(TableDisplayTest, CitiesShowTheirRaceTheirFlagAndTheShieldOfTheStackInside)
{
  ASSERT_NE(m_scenario, nullptr);
  // Counted so that the test cannot pass merely because the sample lacks a kind of city or a
  // visited capital.
  int capitals = 0, villages = 0, shields = 0;
  const CFortificationList* cities = GetFortificationList(m_scenario);
  for (auto it = cities->Begin(); it != cities->End(); ++it)
  {
    const CKelmoraID id = *it;
    const CFortification* city = FindObjectAs<CFortification>(m_scenario, &id);
    ASSERT_NE(city, nullptr);
    const std::string records = Show(city, &m_player);
    const TRaceType* race = GetFortificationRaceType(city, m_scenario);
    const bool mine = CKelmoraID::Equal(city->GetOwnerId(), &m_player);
    if (dynamic_cast<const CCapital*>(city) != nullptr)
    {
      ++capitals;
      // A capital whose race cannot be found shows nothing, yet it has been counted above and
      // belongs to the four expected at the end.
      if (race == nullptr)
      {
        EXPECT_EQ(records, "");
        continue;
      }
      // The 18 characters are "GCA", one race letter, "0008@CAPITALS" and the space. For a capital
      // of the viewer the letter must be H; for others it is taken from the record itself, so the
      // rest is what gets compared.
      EXPECT_EQ(records.substr(0, 18),
                std::string("GCA") + (mine ? "H" : records.substr(3, 1)) + "0008@CAPITALS ");
      if (city->GetStackId() != nullptr && mine)
      {
        EXPECT_NE(records.find("GRFH0028@SHIELDS"), std::string::npos) << records;
        ++shields;
      }
    }
    else if (const auto* village = dynamic_cast<const CKelVillage*>(city))
    {
      ++villages;
      char expected[32];
      // The village's size is the digit before the closing 8: size 3 gives "GNCN0038@VILLAGES ".
      std::snprintf(expected, sizeof expected, "GNCN00%d8@VILLAGES ", village->GetVillageSize());
      // rfind with position 0 can match only at the start, so this asks whether the village's
      // picture is the first record.
      EXPECT_EQ(records.rfind(expected, 0), 0u) << records;
      // Comparing two truth values checks both directions: an owned village has a flag and an
      // ownerless one has none.
      EXPECT_EQ(records.find("@FLAGS") != std::string::npos, city->GetOwnerId() != nullptr) << records;
      if (mine)
      {
        EXPECT_NE(records.find("GRFH0018@FLAGS"), std::string::npos) << records;
      }
      // An objective city that is not the viewer's shows its mark.
      EXPECT_EQ(records.find("@SYM_OBJECTIVE") != std::string::npos, !mine && city->IsObjective()) << records;
    }
  }
  EXPECT_EQ(capitals, 4);
  EXPECT_GT(villages, 0);
  EXPECT_GT(shields, 0);
  // A stack inside a city shows nothing of its own.
  for (const CKelmoraID& id : *GetStackList(m_scenario))
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, &id);
    if (stack->GetInsideId() != nullptr)
    {
      EXPECT_EQ(Show(stack, nullptr), "");
    }
  }
}

// The stack visiting a city stands in its gate, the front corner cell,
// whose pictures are drawn after the whole of the city's: the city's
// picture, drawn from its back corner, had hidden the stack, and a player
// saw nothing to click. The city's own cell holds no figure, and the gate
// empties when the city is hidden.
TEST_F(TableDisplayTest, TheStackInsideACityStandsInItsGate)
{
  ASSERT_NE(m_scenario, nullptr);
  const CCapital* capital = nullptr;
  const CFortificationList* cities = GetFortificationList(m_scenario);
  for (auto it = cities->Begin(); it != cities->End() && capital == nullptr; ++it)
  {
    const CKelmoraID id = *it;
    const auto* city = FindObjectAs<CCapital>(m_scenario, &id);
    if (city != nullptr && city->GetStackId() != nullptr && CKelmoraID::Equal(city->GetOwnerId(), &m_player))
      capital = city;
  }
  ASSERT_NE(capital, nullptr);
  const CKelStack* stack = FindObjectAs<CKelStack>(m_scenario, capital->GetStackId());
  ASSERT_NE(stack, nullptr);
  // The link is checked from both ends: the capital names the stack, and the stack knows that it
  // is inside something.
  ASSERT_NE(stack->GetInsideId(), nullptr);
  DisplayList figure;
  // ShowStackFigure yields the figure even for a stack inside a city, for which
  // BuildElementDisplay gives no records. The two expected are the figure and its shadow.
  ShowStackFigure(figure, stack, m_scenario, &m_player);
  ASSERT_EQ(figure.size(), 2u);
  // The iso pictures of the figure and its shadow, beside the fog's.
  std::vector<SNamedPicture> pictures = FogPictures({});
  for (const DisplayRecord& record : figure)
    pictures.push_back(Square(record.first.c_str(), 20, 30, 9));
  // The fixture's own iso store holds fog and the footprint shadow but no figures, so a second
  // store is written with them and the iso table is loaded anew from it.
  const std::string path = (m_dir / "iso-figures.dbi").string();
  ASSERT_TRUE(WriteImageDb(path, pictures));
  KelmoraIso::Release();
  m_isoImages = OpenStore(path);
  ASSERT_TRUE(KelmoraIso::Load(nullptr, m_clips, m_clips, m_isoImages, TileDBI::Get()));

  const MapPosition at = *capital->GetPosition();
  const MapPosition gate = GetFarCorner(at, *capital->GetSize());
  // The cases run in this order on the same engine. TakeImage removes what it finds, so each case
  // starts with an empty gate.
  const struct
  {
    const char* shown;
    std::function<void()> show;
    bool inGate;
  } cases[] = {
      {"the capital", [&] { ShowIsoFortification(capital, m_scenario, &m_player, true); }, true},
      {"the stack inside", [&] { ShowIsoStack(stack, m_scenario, &m_player, true); }, true},
      {"the capital hidden",
       [&]
       {
         // The probes of the case before have emptied the gate, so the capital is shown again
         // first; otherwise hiding it would have nothing to remove.
         ShowIsoFortification(capital, m_scenario, &m_player, true);
         ShowIsoFortification(capital, m_scenario, &m_player, false);
       },
       false},
  };
  for (const auto& c : cases)
  {
    c.show();
    EXPECT_EQ(TakeImage(gate.x, gate.y, LIsoLayer::STACKS), c.inGate) << c.shown;
    EXPECT_EQ(TakeImage(gate.x, gate.y, LIsoLayer::STACKS_SHADOW), c.inGate) << c.shown;
    EXPECT_FALSE(TakeImage(at.x, at.y, LIsoLayer::STACKS)) << c.shown;
  }
}

TEST_F(TableDisplayTest, LandmarksLieOnTheirLayer)
{
  ASSERT_NE(m_scenario, nullptr);
  int shown = 0;
  const CKelLandmarkList* landmarks = GetLandmarkList(m_scenario);
  for (auto it = landmarks->Begin(); it != landmarks->End(); ++it)
  {
    const CKelmoraID id = *it;
    const CKelLandmark* landmark = FindObjectAs<CKelLandmark>(m_scenario, &id);
    char type[16];
    landmark->GetTypeId()->ToString(type);
    // The name takes characters 7 to 9 of the type's ID: an ID ending in "0012" gives "GLMN0128".
    EXPECT_EQ(Show(landmark, nullptr), "GLMN" + std::string(type).substr(7, 3) + "8@LANDMARKS ");
    ++shown;
  }
  EXPECT_GT(shown, 0);
  // Without the tables the table's objects show nothing.
  ImgData::Destroy();
  const CKelmoraID first = *landmarks->Begin();
  EXPECT_EQ(Show(FindObjectAs<CKelLandmark>(m_scenario, &first), nullptr), "");
}
}
