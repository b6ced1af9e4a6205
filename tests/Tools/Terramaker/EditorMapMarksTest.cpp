#include "EditorDialogFixture.h"
#include "EditorFixture.h"
#include "TestPaths.h"

#include "App/Startup/StartupLoaders.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Visitors/Info/CVisitorChangeObjective.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zvtest;

namespace
{
// The editor's dialogs over the map as the editing phase draws it: the
// installation's map pictures, the engine of the editor scenario's size and
// the scenario's scene. The tests read what the engine holds on a cell.
class EditorMapMarks : public EditorDialogs
{
protected:
  void SetUp() override
  {
    EditorDialogs::SetUp();
    m_scenario = MakeEditorScenario();
    m_map = m_scenario.get();
    const std::string imgs1 = (RootDir() / "Imgs1").string() + "/";
    const std::string imgs2 = (RootDir() / "Imgs2").string() + "/";
    const std::string tables = (RootDir() / "Imgdata").string() + "/";
    ImgLibPools::Create();
    ASSERT_TRUE(LoadTileDbi(imgs1.c_str(), "terrain.dbi", false));
    ASSERT_TRUE(LoadImgDataTables(tables.c_str(), false));
    ASSERT_TRUE(LoadIsoImages(m_isoStore, imgs1.c_str(), imgs2.c_str(), false, false));
    const int side = GetKelmoraMap(m_map)->GetSide();
    ASSERT_TRUE(CIsoEngine::Create(side, SmartPtr<C2DImage>(KelmoraIso::Get()->GetTile("WAW0000"))));
    m_engine = CIsoEngine::Get();
    BuildIsoScene(m_map, nullptr);
  }

  void TearDown() override
  {
    Open(nullptr);
    m_engine.Reset();
    CIsoEngine::Destroy();
    KelmoraIso::Release();
    m_isoStore.Reset();
    ImgData::Destroy();
    TileDBI::Release();
    ImgLibPools::Release();
  }

  // Whether the engine holds an image of the layer on the cell.
  bool Holds(const MapPosition& cell, const CIsoLayer& layer) const
  {
    const SIsoCell at{cell.x, cell.y};
    return m_engine->MoveImage(at, layer, at, 0, 0);
  }

  std::unique_ptr<CKelmoraScenarioMap> m_scenario;
  SmartPtr<ImageStore> m_isoStore;
  SmartPtr<CIsoEngine> m_engine;
};

// A ruin that stops being the objective loses its mark when the objectives
// dialog closes, whatever the new objective; the new target gets its mark.
TEST_F(EditorMapMarks, RuinLosesItsObjectiveMarkWhenTheObjectiveChanges)
{
  const CKelmoraID ruin = EditorObject("RU", 1);
  const CKelmoraID village = EditorObject("FO", 3);
  const MapPosition ruinCell{20, 2};
  const MapPosition villageCell{12, 2};
  const struct
  {
    const char* what;
    const LObjectiveCategory* category;
    const CKelmoraID* target;
  } changes[] = {{"no objective", &LObjectiveCategory::L_NIL, nullptr},
                 {"a village to occupy", &LObjectiveCategory::L_OCCUPY_CITY, &village}};
  // The ruin shows the sample's picture of a ruin, which the map draws.
  FindObjectAs<CKelRuin>(m_map, &ruin)->SetImages("GRNN0018", "GRNN0028");
  for (const auto& change : changes)
  {
    SCOPED_TRACE(change.what);
    ASSERT_TRUE(terramaker::ApplyChangeObjective(LObjectiveCategory::L_LOOT_RUIN, &ruin, nullptr, m_map, 1));
    BuildIsoScene(m_map, nullptr);
    ASSERT_TRUE(Holds(ruinCell, LIsoLayer::SYM_OBJECTIVE)) << "the ruin to loot shows no mark";
    ASSERT_FALSE(Holds(villageCell, LIsoLayer::SYM_OBJECTIVE));

    ASSERT_TRUE(terramaker::ApplyChangeObjective(*change.category, change.target, nullptr, m_map, 1));
    ASSERT_NE(Open(terramaker::MakeScenarioDialog(*this, terramaker::ScenarioDialog::Objectives)), nullptr);
    Press("BTN_OK");
    EXPECT_FALSE(Holds(ruinCell, LIsoLayer::SYM_OBJECTIVE)) << "the ruin keeps the objective's mark";
    EXPECT_TRUE(Holds(ruinCell, LIsoLayer::RUINS)) << "the ruin is not drawn";
    EXPECT_EQ(Holds(villageCell, LIsoLayer::SYM_OBJECTIVE), change.target != nullptr);
  }
}
}
