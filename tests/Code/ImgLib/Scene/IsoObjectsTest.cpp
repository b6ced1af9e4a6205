/*
 * Checks how map objects become image names on layers, and how an object's shadows enter and leave
 * the iso engine. The naming tests build a DisplayList and compare its records; the shadow test
 * shows and hides a site and asks the engine cell by cell through TakeImage. Real objects come
 * from the shared sample scenario, while small local IMapElement structs supply footprints and a
 * class of the tests' own.
 */
#include "ImgLib/Scene/IsoObjects.h"

#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Scene/ElementDisplay.h"
#include "ImgLib/Scene/IsoScene.h"
#include "SampleScene.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Sites/CKelSite.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "SceneFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace imglibtest;

namespace
{
class IsoObjectsTest : public SceneFixture
{
protected:
  // The shadow switch outlives the fixture, so it is turned off here even when an ASSERT ends a
  // test early.
  ~IsoObjectsTest() override { SetShadowEnabled(false); }

  template <class T, class List> T* First(const List* list)
  {
    // A null or empty list gives null, so callers check the result before using it.
    if (list == nullptr || list->Begin() == list->End())
      return nullptr;
    const CKelmoraID id = *list->Begin();
    return FindObjectAs<T>(m_scenario, &id);
  }
  static std::string Names(const DisplayList& list)
  {
    // Each record becomes name@layer with a space after it, which is why the expected texts end in
    // a space; an empty list gives an empty string.
    std::string out;
    for (const DisplayRecord& record : list)
      out += std::string(record.first.c_str()) + "@" + record.second->GetName() + " ";
    return out;
  }
};

TEST_F(IsoObjectsTest, ObjectsNameTheirImagesAndLayers)
{
  ASSERT_NE(m_scenario, nullptr);
  const CKelRoadList* roads = GetRoadList(m_scenario);
  ASSERT_NE(roads, nullptr);
  int checked = 0;
  for (auto id = roads->Begin(); id != roads->End(); ++id)
  {
    const CKelmoraID key = *id;
    const CKelRoad* road = FindObjectAs<CKelRoad>(m_scenario, &key);
    DisplayList list;
    BuildElementDisplay(list, road, m_scenario, &m_player);
    char name[16];
    std::snprintf(name, sizeof name, "GRON%02d08", road->GetIndex());
    // Index 7 gives GRON0708. From 100 on, %02d prints three digits and the name grows to nine
    // characters, as in GRON10008; such a road is expected to show nothing.
    EXPECT_EQ(Names(list), road->GetIndex() < 100 ? std::string(name) + "@ROADS " : "");
    ++checked;
  }
  // Without this count an empty road list would pass with nothing compared.
  EXPECT_GT(checked, 0);

  const CKelSite* site = First<CKelSite>(GetSiteList(m_scenario));
  ASSERT_NE(site, nullptr);
  DisplayList list;
  BuildElementDisplay(list, site, m_scenario, nullptr);
  CImgID upper;
  SetImageNameUpper(upper, site->GetIsoImage());
  // The expected text depends on the site found: one whose image name is not valid must leave the
  // list empty.
  EXPECT_EQ(Names(list), IsValidImageName(upper.c_str()) ? std::string(upper.c_str()) + "@SITES " : "");

  const CKelCrystal* crystal = First<CKelCrystal>(GetCrystalList(m_scenario));
  if (crystal != nullptr)
  {
    // The list still holds whatever the site put there, so if the site had an image, a size of one
    // also requires the build to replace old records.
    BuildElementDisplay(list, crystal, m_scenario, nullptr);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].second, &LIsoLayer::CRYSTALS);
  }
  // An element of a class without a handler leaves its list alone.
  struct SOther : IMapElement
  {
    MapPosition at{1, 1};
    MapSize size{1, 1};
    CKelmoraID id;
    const CKelmoraID* GetId() const override { return &id; }
    const MapPosition* GetPosition() const override { return &at; }
    const MapSize* GetSize() const override { return &size; }
  } other;
  list.assign(1, DisplayRecord(CImgID("GSYN0000"), &LIsoLayer::GRID));
  BuildElementDisplay(list, &other, m_scenario, nullptr);
  EXPECT_EQ(list.size(), 1u);
  // Without the image tables a stack shows nothing.
  const CKelmoraID someStack = *GetStackList(m_scenario)->Begin();
  // The list goes in with the GRID record from above, so finding it empty means the stack's build
  // cleared it.
  BuildElementDisplay(list, FindObjectAs<CKelStack>(m_scenario, &someStack), m_scenario, nullptr);
  EXPECT_TRUE(list.empty());
}

TEST_F(IsoObjectsTest, ObjectiveMarkersFollowTheFootprintWidth)
{
  struct SElement : IMapElement
  {
    MapPosition at{1, 1};
    MapSize size;
    CKelmoraID id;
    const CKelmoraID* GetId() const override { return &id; }
    const MapPosition* GetPosition() const override { return &at; }
    const MapSize* GetSize() const override { return &size; }
  };
  const std::pair<int, const char*> widths[] = {{1, "GSYN0208@SYM_OBJECTIVE "},
                                                {2, ""},
                                                {3, "GSYN0218@SYM_OBJECTIVE "},
                                                {4, "GSYN0228@SYM_OBJECTIVE "},
                                                {5, ""}};
  for (const auto& [width, expected] : widths)
  {
    SElement element;
    element.size = MapSize{width, width};
    DisplayList list;
    AddObjectiveSymbol(list, element);
    EXPECT_EQ(Names(list), expected) << width;
  }
}

TEST_F(IsoObjectsTest, ShadowsLieUnderEveryCellOfTheFootprintAndGoWithTheObject)
{
  ASSERT_NE(m_scenario, nullptr);
  CKelSite* site = First<CKelSite>(GetSiteList(m_scenario));
  ASSERT_NE(site, nullptr);
  const MapPosition at = *site->GetPosition();
  const MapSize size = *site->GetSize();
  SetShadowEnabled(true);
  // Hiding is checked before the shadows are counted, because TakeImage removes what it finds:
  // counting first would leave nothing for the hide to remove.
  ShowIsoSite(site, m_scenario, &m_player, true);
  ShowIsoSite(site, m_scenario, &m_player, false);
  int left = 0;
  for (int y = at.y; y < at.y + size.height; ++y)
    for (int x = at.x; x < at.x + size.width; ++x)
      left += TakeImage(x, y, LIsoLayer::SYM_SHADOW) ? 1 : 0;
  EXPECT_EQ(left, 0);
  ShowIsoSite(site, m_scenario, &m_player, true);
  int shadows = 0;
  for (int y = at.y; y < at.y + size.height; ++y)
    for (int x = at.x; x < at.x + size.width; ++x)
      shadows += TakeImage(x, y, LIsoLayer::SYM_SHADOW) ? 1 : 0;
  EXPECT_EQ(shadows, size.width * size.height);

  // An element whose last cell lies off the map shows and removes nothing.
  struct SOffMap : IMapElement
  {
    MapPosition at{95, 95};
    MapSize size{2, 2};
    CKelmoraID id;
    const CKelmoraID* GetId() const override { return &id; }
    const MapPosition* GetPosition() const override { return &at; }
    const MapSize* GetSize() const override { return &size; }
  } offMap;
  // The footprint reaches (96, 96), past the last cell at 95. Even its corner at (95, 95), which
  // is on the map, must get no shadow, although shadows are still switched on.
  ShowIsoMapElement(&offMap, m_scenario, &m_player, true);
  EXPECT_FALSE(TakeImage(95, 95, LIsoLayer::SYM_SHADOW));
}
}
