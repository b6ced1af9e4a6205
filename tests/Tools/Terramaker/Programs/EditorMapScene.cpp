/*
 * Brings up the editor's editing screen over one scenario, in the order its parts depend on each
 * other. Start loads the game's tables, makes the shell, has LoadResources fill the picture stores
 * and start the display, then streams the scenario from an export file and builds the map engine,
 * minimap and scene from it. Switch puts a panel's view on top and passes the scene itself as the
 * view's host, so requests from the view come back here. Much of the state is global, and the
 * destructor takes it down explicitly.
 */
#include "EditorMapScene.h"

#include "EditorViewInput.h"

#include "App/GameLog.h"
#include "App/InitDisplay.h"
#include "App/Startup/StartupLoaders.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Shell/CGlobalServices.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Map/C2DImage.h"
#include "Engine/Map/CIsoEngine.h"
#include "Engine/Palette/CPalette.h"
#include "ImgLib/Images/CKelIsoImageTerrain.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Minimap/CPalMap.h"
#include "ImgLib/Scene/IsoScene.h"
#include "ImgLib/Tables/ImgData.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Utils/InterfUtils.h"
#include "Interface/Views/CIsoInterface.h"
#include "SampleGlobals.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "SceneKit.h"
#include "Terramaker/MapView/CEncyclopediaPopup.h"
#include "Terramaker/MapView/CIsoView.h"
#include "TestPaths.h"

#include <cstdio>

namespace edmaptest
{
namespace
{
// Returns false so that a caller can print the reason and give up in one statement.
bool SceneFail(const char* what)
{
  std::fprintf(stderr, "editor scene: %s\n", what);
  return false;
}
}

EditorMapScene::EditorMapScene() : m_services(std::make_unique<CGlobalServices>()) {}

// Runs after a Start that stopped halfway too, so the view and the interface manager are tested
// before use.
EditorMapScene::~EditorMapScene()
{
  terramaker::CEncyclopediaPopup::Close();
  if (m_view)
  {
    // The view is taken out of the manager before it is deleted, while both still exist.
    if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    {
      interfaces->HideInterface(m_view.get());
    }
    m_view.reset();
  }
  // Deferred deletions run here, while the interface manager and the map engine are still up.
  DrainDeleteLater();
  CInterfManager::Release();
  CPalMap::Release();
  m_engine.Reset();
  CIsoEngine::Destroy();
  KelmoraIso::Release();
  m_isoStore.Reset();
  ImgData::Destroy();
  // Clears the dialog and palette pointers that LoadResources handed over. Their owners, m_dialogs
  // and m_interfImages, are members and die only after this body.
  InitInterfUtils(nullptr, nullptr);
  IPrimaryDisplay::SetGlobal({});
  m_shell.Reset();
  CUIManager::Destroy();
  m_services.reset();
}

// Needs m_shell, whose window the display opens on. The interface pictures come early because
// their palette is used by most later loads.
bool EditorMapScene::LoadResources()
{
  const std::string root = zvtest::RootDir().string();
  const std::string interf = root + "/Interf/";
  const std::string imgs1 = root + "/Imgs1/";
  const std::string imgs2 = root + "/Imgs2/";
  ImgLibPools::Create();
  if (!LoadFonts(interf.c_str(), false))
  {
    return SceneFail("the fonts do not load");
  }
  if (!LoadTextTable("Tapp.dbf", interf.c_str(), 0, false))
  {
    return SceneFail("the interface texts do not load");
  }
  if (!LoadImageDbWithRemap(m_interfImages, m_interfStore, ImgLibPools::Get(ImgLibPools::kInterface),
                            interf.c_str(), "Interf.dbi", false))
  {
    return SceneFail("the interface pictures do not load");
  }
  const std::uint8_t* palette = m_interfImages->GetPalette().GetEntries();
  // Called with the palette alone for now, as the dialog scripts are not loaded yet; the second
  // call below adds them.
  InitInterfUtils(nullptr, palette);
  if (!LoadDialogScripts(m_dialogs, m_interfStore.Get(), interf.c_str(), "terramaker", false) ||
      !InitDisplay(m_shell->GetWindow(), false, true) || !InitInterface(false))
  {
    return SceneFail("the editor's dialogs, the display or the interface do not start");
  }
  InitInterfUtils(m_dialogs.get(), palette);
  if (SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get())
  {
    display->SetPalette(palette);
  }
  // The chain runs left to right and stops at the first load that fails.
  if (!LoadPalCycling(palette, imgs1.c_str(), "palanim.dat", true, false) ||
      !LoadIconImages(imgs1.c_str(), palette, false) ||
      !LoadImageDbWithRemap(m_palMapImages, m_palMapStore, ImgLibPools::Get(ImgLibPools::kStartup),
                            imgs1.c_str(), "palmap.dbi", false) ||
      !LoadUnitImages(imgs1.c_str(), imgs2.c_str(), false) ||
      !LoadTileDbi(imgs1.c_str(), "terrain.dbi", false) || !LoadSymbolImages(imgs1.c_str(), false) ||
      !LoadIsoImages(m_isoStore, imgs1.c_str(), imgs2.c_str(), false, false) ||
      !LoadImgDataTables((root + "/Imgdata/").c_str(), false))
  {
    return SceneFail("the map's pictures do not load");
  }
  return true;
}

bool EditorMapScene::Start(const std::string& exportFile, const char* scenarioId,
                           terramaker::EditorPanel panel)
{
  const GlobalLoadResult globals = zvtest::LoadSampleGlobals();
  if (globals.code != 0)
  {
    return SceneFail(globals.message.c_str());
  }
  WriteLogBanner("Terramaker");
  CUIManager::Create("Terramaker");
  m_shell = CUIManager::Get();
  if (!m_shell || !LoadResources())
  {
    return false;
  }
  const CKelmoraID id(scenarioId);
  m_scenario = std::make_unique<CKelmoraScenarioMap>(id);
  const std::string file = (zvtest::RootDir() / "Exports" / exportFile).string();
  // The environment gets a pointer to id, which is declared first and so outlives it.
  CKelStreamEnvFile env(file.c_str(), &id);
  if (!m_scenario->Stream(&env))
  {
    return SceneFail(env.GetError());
  }
  // The engine and the minimap both take their size from the map's side, so the scenario must be
  // streamed before them.
  const int side = GetKelmoraMap(m_scenario.get())->GetSide();
  C2DImage* border = KelmoraIso::Get()->GetTile("WAW0000");
  if (!CIsoEngine::Create(side, SmartPtr<C2DImage>(border)))
  {
    return SceneFail("no map engine");
  }
  m_engine = CIsoEngine::Get();
  if (!CPalMap::Load(m_engine, side, m_palMapStore.Get()))
  {
    return SceneFail("no minimap");
  }
  BuildIsoScene(m_scenario.get(), nullptr);
  Switch(panel);
  return m_view != nullptr;
}

IKelmoraObjectMap* EditorMapScene::GetObjectMap()
{
  return m_scenario.get();
}

// Fills or replaces m_view, so a pointer taken from View() should be fetched again after a switch.
void EditorMapScene::Switch(terramaker::EditorPanel panel)
{
  // As the editing phase switches its panels.
  terramaker::SwitchEditorView(m_view, *this, panel);
}

void EditorMapScene::ShowEncyclopedia(const CKelmoraID& id, int flags)
{
  terramaker::CEncyclopediaPopup::ShowObject(id, m_scenario.get(), flags);
}

// Although const, this may scroll the view: constness does not reach through the m_view pointer.
POINT EditorMapScene::PointOf(const MapPosition& cell, int width, bool centre) const
{
  return zveditor::CellPoint(m_view.get(), cell, width, centre);
}

bool EditorMapScene::ClickPanel(const char* control) const
{
  return zveditor::ClickPanel(m_view.get(), control);
}
}
