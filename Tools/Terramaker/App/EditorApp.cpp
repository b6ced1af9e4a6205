#include "Terramaker/App/EditorApp.h"

#include "App/GameLog.h"
#include "App/InitDisplay.h"
#include "App/Startup/CEarlyStart.h"
#include "App/Startup/CGlobalDataWorker.h"
#include "App/Startup/CStartupPictures.h"
#include "App/Startup/StartupErrors.h"
#include "App/Startup/StartupLoaders.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Palette/CPalette.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Os/WindowMessages.h"
#include "Terramaker/App/LoadAllGlobalData.h"
#include "Terramaker/Menus/CMenuBase.h"
#include "Terramaker/Menus/EditorMenuManager.h"
#include "Terramaker/Names/EditorNames.h"
#include "Terramaker/Phase/CPhase.h"
#include "Terramaker/Session/EditorSession.h"

#include <cstring>
#include <functional>

namespace terramaker
{
namespace
{
std::unique_ptr<EditorApp>& EditorAppInstance()
{
  static auto* instance = new std::unique_ptr<EditorApp>;
  return *instance;
}

// The editor's interface pictures and dialog scripts.
constexpr const char* kEditorPictures = "terramaker.dbi";
constexpr const char* kEditorScripts = "terramaker";
// Shown when a scenario cannot be opened for editing.
constexpr const char* kCannotOpenText = "X001TA0003";
}

EditorApp& EditorApp::Get()
{
  std::unique_ptr<EditorApp>& instance = EditorAppInstance();
  if (!instance)
    instance.reset(new EditorApp);
  return *instance;
}

void EditorApp::Destroy()
{
  EditorAppInstance().reset();
}

EditorApp::EditorApp() = default;

EditorApp::~EditorApp()
{
  // A load still running ends before anything it could meet goes.
  m_globalData.reset();
  SetEditorNameTables(nullptr);
  EndEditing();
  EndMenus();
  DrainDeleteLater();
  // Screens put aside for deletion still hold pictures of the stores below.
  DrainDeleteLater();
  KelmoraIso::Release();
  m_isoStore.Reset();
  m_tiles.Reset();
  DrainDeleteLater();
  InitInterfUtils(nullptr, nullptr);
  ReleaseInterfText();
}

EditorStorage EditorApp::GetStorage() const
{
  EditorStorage storage;
  storage.database = m_settings.GetTerramakerDatabase();
  storage.scenarios = m_settings.GetScenariosFolder();
  storage.exports = m_settings.GetExportsFolder();
  storage.log = GetLog();
  return storage;
}

bool EditorApp::Start(const std::string& programFolder)
{
  if (m_startCalled)
    return false;
  CEarlyStart early(kEditorProgramName, programFolder);
  return Start(early);
}

bool EditorApp::Start(CEarlyStart& early)
{
  if (m_startCalled)
    return false;
  m_startCalled = true;
  if (!early.IsRead())
    return false;
  m_settings = early.GetSettings();
  // The game data loads beside the interface; LoadGameData takes its answers.
  m_globalData = early.TakeGlobalData();
  m_started = LoadInterface() && LoadGameData() && LoadMapPictures() && LoadNameTables();
  return m_started;
}

// The fonts, texts, the editor's pictures, the display in their palette,
// the dialog scripts and the interface manager.
bool EditorApp::LoadInterface()
{
  const CKelSettings& s = m_settings;
  const bool show = s.GetDisplayErrors();
  const char* interf = s.GetInterfFolder().c_str();
  SmartPtr<CUIManager> shell = CUIManager::Get();
  ImgLibPools::Create();
  if (!shell || !LoadFonts(interf, show) || !LoadTextTable("Tapp.dbf", interf, s.GetLanguage(), show) ||
      !LoadImageDbWithRemap(m_interfImages, m_interfStore, ImgLibPools::Get(ImgLibPools::kInterface), interf,
                            kEditorPictures, show) ||
      !InitDisplay(shell->GetWindow(), s.GetDDraw(), s.GetInWindow()))
    return false;
  std::memcpy(m_palette, m_interfImages->GetPalette().GetEntries(), sizeof m_palette);
  if (SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get())
    display->SetPalette(m_palette);
  if (!LoadDialogScripts(m_dialogs, m_interfStore.Get(), interf, kEditorScripts, show) ||
      !InitInterface(show))
    return false;
  m_interfaces = CInterfManager::Get();
  // The editor draws its own pointer.
  ShowSystemCursor(false);
  SetInterfErrorOutput(show, GetLog());
  InitInterfUtils(m_dialogs.get(), m_palette);
  return true;
}

// The game data, its campaigns and the terrain tiles.
bool EditorApp::LoadGameData()
{
  const CKelSettings& s = m_settings;
  const bool show = s.GetDisplayErrors();
  // The terrain tiles were loaded by the worker after the data.
  const bool loaded = LoadAllGlobalData(*m_globalData, show) &&
                      LoadCampaigns(s.GetCampaignFolder().c_str(), show) &&
                      ReportTileDbi(m_globalData->TakeTerrain(), show);
  // So were the map's pictures and picture tables, installed with the rest.
  m_pictures = m_globalData->TakePictures();
  m_globalData.reset();
  return loaded;
}

// What the map, the minimap and the object panels show.
bool EditorApp::LoadMapPictures()
{
  const CKelSettings& s = m_settings;
  const bool show = s.GetDisplayErrors();
  const char* imgs1 = s.GetImgs1Folder().c_str();
  const char* imgs2 = s.GetImgs2Folder().c_str();
  const std::unique_ptr<CStartupPictures> pictures = std::move(m_pictures);
  if (!LoadIsoImages(m_isoStore, *pictures, s.GetShadow(), show) || !LoadIconImages(imgs1, m_palette, show) ||
      !LoadImageDbWithRemap(m_palMapImages, m_palMapStore, ImgLibPools::Get(ImgLibPools::kStartup), imgs1,
                            "palmap.dbi", show) ||
      !LoadUnitImages(imgs1, imgs2, show) || !LoadImgDataTables(*pictures, show) ||
      !LoadPalCycling(m_palette, imgs1, "palanim.dat", s.GetPaletteAnim(), show) ||
      !LoadSymbolImages(*pictures, show))
    return false;
  m_tiles = TileDBI::Get();
  return m_tiles.Get() != nullptr;
}

bool EditorApp::LoadNameTables()
{
  std::string error;
  if (m_names.Load(m_settings.GetScenDataFolder().c_str(), &error))
  {
    // The tools draw the default names of new villages, ruins and sites.
    SetEditorNameTables(&m_names);
    return true;
  }
  LogError(error.c_str(), m_settings.GetDisplayErrors());
  return false;
}

void EditorApp::EndEditing()
{
  // The editing may be ending from a button of its own screens: the phase
  // goes before the scenario it shows, at the loop's next pass.
  CPhase* phase = m_phase.release();
  EditorSession* session = m_session.release();
  if (phase != nullptr || session != nullptr)
    DeleteLater(std::function<void()>(
        [phase, session]
        {
          delete phase;
          delete session;
        }));
}

void EditorApp::EndMenus()
{
  if (m_menus)
    m_menus->HideMenu();
  // The menus may be ending from one of their own buttons.
  DeleteLater(m_menus.release());
}

void EditorApp::ShowMainMenu()
{
  EndEditing();
  EndMenus();
  InitInterfUtils(m_dialogs.get(), m_palette);
  m_menus = std::make_unique<EditorMenuManager>();
  m_menus->ShowMainMenu();
  WriteLog("Menus started");
}

void EditorApp::EditScenario(const CKelmoraID& scenarioId, const std::string& sourceName)
{
  EndMenus();
  EndEditing();
  m_session = std::make_unique<EditorSession>(scenarioId, sourceName, GetStorage());
  if (m_session->HasScenario())
    m_phase = std::make_unique<CPhase>(*m_session);
  if (m_phase)
    return;
  // The reason is in the log; the editor goes on with its menus.
  ShowMainMenu();
  if (m_menus && m_menus->GetMenu() != nullptr)
    m_menus->GetMenu()->Box().Tell(InterfText(CKelmoraID(kCannotOpenText)));
}

void EditorApp::Quit()
{
  PostQuitMessage(0);
}
}
