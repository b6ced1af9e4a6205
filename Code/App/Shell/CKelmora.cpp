/*
 * Takes the program from start-up through menus and games to its end, with posted messages opening
 * the menus and driving network receipt. Init loads resources, then sound and network; Start runs
 * the start-up sequence, and OnStartMenu later replaces that sequence or a finished game with a
 * new menu phase. CreateClient goes the other way, dropping the menus for a network client. One
 * screen palette, switched between the interface's and the menus', is shared with the interface
 * helpers. Objects that may still be running a handler go to the delete-later list, drained in
 * steps by the destructor.
 */
#include "App/Shell/CKelmora.h"

#include "App/GameLog.h"
#include "App/InitDisplay.h"
#include "App/Network/CKelNetwork.h"
#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CMenuStandIn.h"
#include "App/Startup/CEarlyStart.h"
#include "App/Startup/CGlobalDataWorker.h"
#include "App/Startup/CKelStart.h"
#include "App/Startup/LanguagePictures.h"
#include "App/Startup/LoadCapitalLayers.h"
#include "App/Startup/LoadCapitalLoaders.h"
#include "App/Startup/StartupLoaders.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/CMemPool.h"
#include "Base/Settings/SettingsPaths.h"
#include "Base/Shell/CKyUIController.h"
#include "Base/Shell/CMsgHandler.h"
#include "Base/Shell/CQuitHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Shell/DeleteLater.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Images/ImageDb.h"
#include "Engine/Images/ImageStore.h"
#include "Engine/Palette/CPalette.h"
#include "Engine/Sound/CSoundSystemSample.h"
#include "ImgLib/Images/KelmoraIso.h"
#include "ImgLib/Images/RemapTables.h"
#include "ImgLib/ImgLibPools.h"
#include "ImgLib/Terrain/TileDBI.h"
#include "Interface/CInterfManager.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Handlers/CPreKeyHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfUtils.h"
#include "Network2/Tcp/Lobby/DPLobbySession.h"
#include "Platform/Heap/HeapUsage.h"
#include "Platform/Input/SdlInput.h"
#include "Platform/Input/VirtualKeys.h"
#include "Platform/Os/WindowMessages.h"

#include <cstdio>
#include <cstring>

namespace
{
// The pointer is allocated and not deleted, so no static destructor ends the application at exit;
// Destroy does. The makers below are kept the same way, outside the instance, and so outlast it.
std::unique_ptr<CKelmora>& Instance()
{
  static auto* instance = new std::unique_ptr<CKelmora>;
  return *instance;
}

MenuPhaseMaker& Maker()
{
  static auto* maker = new MenuPhaseMaker;
  return *maker;
}

CKelmora::WaitScreenMaker& WaitMaker()
{
  static auto* maker = new CKelmora::WaitScreenMaker;
  return *maker;
}

CKelmora::GamePhaseMaker& GameMaker()
{
  static auto* maker = new CKelmora::GamePhaseMaker;
  return *maker;
}

constexpr std::uint16_t kKeyM = 77;
}

CKelmora& CKelmora::GetInstance()
{
  std::unique_ptr<CKelmora>& instance = Instance();
  if (!instance)
    instance.reset(new CKelmora);
  return *instance;
}

void CKelmora::Destroy()
{
  // reset empties the pointer before it runs the destructor, so a GetInstance call made from there
  // would build a second application. RunGame therefore drains the delete-later list before
  // calling this.
  Instance().reset();
}

void CKelmora::SetMenuPhaseMaker(MenuPhaseMaker maker)
{
  Maker() = std::move(maker);
}

void CKelmora::SetWaitScreenMaker(WaitScreenMaker maker)
{
  WaitMaker() = std::move(maker);
}

CInterface* CKelmora::MakeWaitScreen()
{
  return WaitMaker() ? WaitMaker()() : nullptr;
}

void CKelmora::ShowWaitScreen()
{
  // Without this a second call would delete the earlier screen while the manager still shows it.
  CloseWaitScreen();
  // The waiting screen is built from the game's dialog scripts; a load
  // asked for from the menus still has theirs.
  if (!m_interfPalette)
    SetInterfPalette();
  m_wait.reset(MakeWaitScreen());
  if (m_wait && m_interfaces)
    m_interfaces->ShowInterface(m_wait.get());
}

void CKelmora::CloseWaitScreen()
{
  if (m_wait && m_interfaces)
    m_interfaces->HideInterface(m_wait.get());
  m_wait.reset();
}

void CKelmora::SetGamePhaseMaker(GamePhaseMaker maker)
{
  GameMaker() = std::move(maker);
}

CPhase* CKelmora::CreateGamePhase(CKelClient* client, bool newGame)
{
  if (GameMaker())
    return GameMaker()(client, newGame);
  return new CPhaseGame(client, newGame);
}

void CKelmora::SetGameKind(bool hasServer, bool networkGame)
{
  m_hasServer = hasServer;
  m_networkGame = networkGame;
}

CKelmora::CKelmora() : m_shell(CUIManager::Get())
{
  if (!m_shell)
    return;
  m_startMenuMessage = RegisterNamedMessage("KEL_STARTMENU");
  m_startMenuHandler = m_shell->AddMsgHandler(m_startMenuMessage,
                                              new CMsgHandlerTempl<CKelmora>(this, &CKelmora::OnStartMenu));
  m_quitHandler = m_shell->AddQuitHandler(new CQuitHandlerTempl<CKelmora>(this, &CKelmora::OnQuitRequest));
}

CKelmora::~CKelmora()
{
  if (m_shell)
  {
    m_shell->RemoveMsgHandler(m_startMenuMessage, m_startMenuHandler);
    m_shell->RemoveQuitHandler(m_quitHandler);
  }
  // A load still running ends before anything it could meet goes.
  m_globalData.reset();
  // This only puts the box on the delete-later list; a drain below ends it while m_interfaces is
  // still held.
  CloseQuitBox();
  CloseWaitScreen();
  m_menuPhase.reset();
  if (m_shell && m_netHandler != 0)
    m_shell->RemoveMsgHandler(m_netMessage, m_netHandler);
  // A closed client is put aside and speaks to its host as it goes: it goes
  // before the network.
  if (m_network)
    m_network->CloseNetwork();
  DrainDeleteLater();
  m_network.reset();
  m_start.reset();
  // Screens put aside for deletion still hold map pictures: they go before
  // the picture stores.
  DrainDeleteLater();
  KelmoraIso::Release();
  m_isoStore.Reset();
  if (m_interfaces)
    m_interfaces->SetPreKeyHandler(nullptr);
  DrainDeleteLater();
  // The helpers were handed this object's m_screenPalette and dialogs, which die with it; the
  // nulls replace those pointers first.
  InitInterfUtils(nullptr, nullptr);
  ReleaseInterfText();
}

bool CKelmora::Init(const std::string& programFolder)
{
  if (m_initialised || !m_shell)
    return false;
  CEarlyStart early(kGameProgramName, programFolder);
  return Init(early);
}

bool CKelmora::Init(CEarlyStart& early)
{
  if (m_initialised || !m_shell)
    return false;
  // Set before the steps that can fail, so a failed try cannot be repeated on the same instance.
  m_initialised = true;
  if (!early.IsRead())
    return false;
  m_settings = early.GetSettings();
  m_globalData = early.TakeGlobalData();
  // Sound is skipped when the resources fail, and m_network then stays null.
  return InitResources() && InitSound();
}

std::unique_ptr<CGlobalDataWorker> CKelmora::TakeGlobalDataWorker()
{
  return std::move(m_globalData);
}

// Each load runs only if those before it succeeded, and the order carries dependencies: the
// interface images give the palette for the remap tables and icons, and both image stores are
// loaded before the dialog scripts that receive them.
bool CKelmora::InitResources()
{
  const CKelSettings& s = m_settings;
  const bool show = s.GetDisplayErrors();
  const char* interf = s.GetInterfFolder().c_str();
  const char* imgs1 = s.GetImgs1Folder().c_str();
  const std::string interfPictures = LanguagePictureFile("Interf.dbi", s.GetLanguage());
  const std::string menuPictures = LanguagePictureFile("Menus.dbi", s.GetLanguage());
  ImgLibPools::Create();
  const SmartPtr<CMemPool> interfaces = ImgLibPools::Get(ImgLibPools::kInterface);
  if (!LoadFonts(interf, show) || !LoadTextTable("Tapp.dbf", interf, s.GetLanguage(), show) ||
      !LoadImageDbWithRemap(m_interfImages, m_interfStore, interfaces, interf, interfPictures.c_str(), show))
    return false;
  // The tints of faces, battle pictures and building panels: without them a
  // dead unit's face, a wound or a building that cannot be built looks plain.
  BuildRemapTables(m_interfImages->GetPalette().GetEntries());
  InitInterfUtils(nullptr, m_interfImages->GetPalette().GetEntries());
  if (!LoadImageDbWithRemap(m_menuImages, m_menuStore, interfaces, interf, menuPictures.c_str(), show) ||
      !LoadDialogScripts(m_interfDialogs, m_interfStore.Get(), interf, "Interf", show) ||
      !LoadDialogScripts(m_menuDialogs, m_menuStore.Get(), interf, "Menus", show) ||
      !InitDisplay(m_shell->GetWindow(), s.GetDDraw(), s.GetInWindow()))
    return false;
  m_interfaces = CInterfManager::Get();
  if (!InitInterface(show))
    return false;
  // The game draws its own pointer.
  ShowSystemCursor(false);
  SetInterfErrorOutput(show, GetLog());
  m_interfaces->SetPreKeyHandler(new CPreKeyHandlerTempl<CKelmora>(this, &CKelmora::OnPreKey));
  // The menus' palette can go on screen now that the display is open. The loads after it still use
  // the interface images' own entries, which this switch leaves alone.
  SetMenusPalette();
  return LoadPalCycling(m_interfImages->GetPalette().GetEntries(), imgs1, "palanim.dat", s.GetPaletteAnim(),
                        show) &&
         LoadIconImages(imgs1, m_interfImages->GetPalette().GetEntries(), show) &&
         LoadImageDbWithRemap(m_palMapImages, m_palMapStore, ImgLibPools::Get(ImgLibPools::kStartup), imgs1,
                              "palmap.dbi", show) &&
         LoadUnitImages(imgs1, s.GetImgs2Folder().c_str(), show);
}

bool CKelmora::InitSound()
{
  const CKelSettings& s = m_settings;
  const bool show = s.GetDisplayErrors();
  // A missing sound system is only logged and the start goes on, so the samples below may be null.
  // A failure in the three sound and music loads further down does end the initialisation.
  if (!CSoundSystemSample::Get() && !CSoundSystemSample::Create())
    WriteLog("Sound system could not be initialized");
  if (SmartPtr<CSoundSystemSample> samples = CSoundSystemSample::Get())
  {
    samples->Enable(s.GetSoundFx());
    samples->SetVolume(s.GetFxVolume());
  }
  if (!InitSounds(s.GetSounds2Folder().c_str(), "kelmora.wdb", show) ||
      !InitBattleSounds(s.GetSounds1Folder().c_str(), "battle.wdb", show) ||
      !InitMusic(s.GetMusicFolder().c_str(), s.GetMusic(), s.GetMusicVolume(), show))
    return false;
  InitRandomSeed(s.GetRandom(), m_shell->GetTime());
  if (!LoadCapitalLoaders(s.GetImgs1Folder().c_str(), s.GetImgs2Folder().c_str(),
                          s.GetSounds2Folder().c_str(), show))
    return false;
  // Registered and given its handler first, because the network is constructed with this message
  // number.
  m_netMessage = RegisterNamedMessage("KELMORA NETMSG");
  m_netHandler =
      m_shell->AddMsgHandler(m_netMessage, new CMsgHandlerTempl<CKelmora>(this, &CKelmora::OnNetMessage));
  m_network = std::make_unique<CKelNetwork>(m_settings, m_shell->GetWindow(), m_netMessage);
  return true;
}

bool CKelmora::Start()
{
  m_start = std::make_unique<CKelStart>();
  if (m_lobby)
    m_start->StartLoadGlobal();
  else
    m_start->PlayIntro();
  return true;
}

void CKelmora::PostStartMenu()
{
  // Posting lets the caller's handler return before OnStartMenu puts aside the phase or sequence
  // that made the call.
  if (m_shell)
    m_shell->PostMessage(m_startMenuMessage, 0, 0);
}

void CKelmora::ReturnToMenus()
{
  if (m_lobby)
  {
    Quit();
    return;
  }
  ShowWaitScreen();
  PostStartMenu();
}

void CKelmora::SetLobbySession(DPLobbySession* lobby)
{
  m_lobby.reset(lobby);
}

void CKelmora::LoadGameFromMenus(const std::string& file)
{
  m_loadOnStart = file;
  ShowWaitScreen();
  PostStartMenu();
}

void CKelmora::OnStartMenu(WPARAM, LPARAM)
{
  CloseNetwork();
  // The sequence asked for the menus from its own handler.
  DeleteLater(m_start.release());
  CloseWaitScreen();
  DeleteLater(m_menuPhase.release());
  // A game left for the menus had the game's dialogs and palette: the menus
  // build from their own.
  SetMenusPalette();
  // The phase is stored before it is started, so code it runs can already reach it through
  // GetMenuPhase. If a maker returns null, the branches below start nothing.
  m_menuPhase = Maker() ? Maker()() : std::make_unique<CMenuStandIn>();
  // Taken out before the phase starts, so the file is loaded once and the next return opens the
  // first menu. The clear is needed because a moved-from string has no guaranteed content.
  const std::string load = std::move(m_loadOnStart);
  m_loadOnStart.clear();
  // A saved game goes before the lobby: with both set, StartQuickLoad runs and StartQuickLobby
  // does not.
  if (m_menuPhase && !load.empty())
    m_menuPhase->StartQuickLoad(load);
  else if (m_menuPhase && m_lobby)
    m_menuPhase->StartQuickLobby();
  else if (m_menuPhase)
    m_menuPhase->Restart();
  WriteLog("Menus started");
}

void CKelmora::Quit()
{
  CloseNetwork();
  PostQuitMessage(0);
}

void CKelmora::CloseNetwork()
{
  if (m_network)
    m_network->CloseNetwork();
  SetGameKind(false, false);
}

void CKelmora::CreateClient()
{
  if (!m_network)
    return;
  CloseQuitBox();
  // The menus ask for the client from one of their own handlers.
  DeleteLater(m_menuPhase.release());
  // Set before the client is made, so HasServer and IsNetworkGame already answer for the new game
  // while CreateClient runs.
  SetGameKind(m_network->HasServer(), m_network->IsNetworkGame());
  m_network->CreateClient();
}

bool CKelmora::SendToServer(CNetMsg& message)
{
  return m_network && m_network->SendToServer(message);
}

// Handles one network message per window message, so the loop can serve other messages in between.
// When ReceiveOne returns true it posts itself another turn; when false, the chain stops until the
// message is posted again.
void CKelmora::OnNetMessage(WPARAM, LPARAM)
{
  // A box opened by a message's handler runs a loop of its own: the next
  // message waits until this one is done.
  static bool receiving = false;
  // A nested call leaves without posting; the outer call decides by its own ReceiveOne result
  // whether another turn follows.
  if (receiving || !m_network)
    return;
  receiving = true;
  if (m_network->ReceiveOne() && m_shell)
    m_shell->PostMessage(m_netMessage, 0, 0);
  receiving = false;
}

// Returns false in each case, leaving the end of the program to a yes in the box, through
// OnQuitBoxClosed and Quit. With m_quitConfirm off the request is dropped, and one made while the
// box is open adds no second box.
bool CKelmora::OnQuitRequest()
{
  if (m_quitConfirm && !m_quitBox)
  {
    m_quitBox = new CKelmoraMsgBox(
        InterfText(CKelmoraID("X005TA0088")), 1,
        new CKelMsgBoxButtonHandlerTempl<CKelmora>(this, &CKelmora::OnQuitBoxClosed), nullptr, false);
    if (m_interfaces)
      m_interfaces->ShowInterface(m_quitBox);
  }
  return false;
}

void CKelmora::CloseQuitBox()
{
  if (!m_quitBox)
    return;
  if (m_interfaces)
    m_interfaces->HideInterface(m_quitBox);
  // The box may be answering from its own key handling.
  DeleteLater(m_quitBox);
  // Cleared at once although the box dies later, so a new quit request can open another.
  m_quitBox = nullptr;
}

void CKelmora::OnQuitBoxClosed(CKelmoraMsgBox*, bool yes)
{
  CloseQuitBox();
  if (yes)
    Quit();
}

bool CKelmora::OnPreKey(std::uint16_t key, std::uint16_t)
{
  // GetAsyncKeyState sets the top bit of its 16-bit result while the key is down, which makes it
  // negative: 0x8000 reads as -32768. A result of 0 or 1 means Ctrl is up, and the key passes on.
  if (key != kKeyM || GetAsyncKeyState(VK_CONTROL) >= 0)
    return false;
  const HeapUsage heap = GetHeapUsage();
  char line[128];
  std::snprintf(line, sizeof line, "Memory: heap 0x%07zX in use of 0x%07zX", heap.inUseBytes,
                heap.arenaBytes);
  WriteLog(line);
  const char* const names[] = {"Interfaces", "Iso", "Terrain", "Battle", "Capital", "Sounds", "Misc"};
  // Paired with names by index, so both arrays and the loop's count of 7 must change together.
  const int pools[] = {ImgLibPools::kInterface, ImgLibPools::kIsoImages, ImgLibPools::kTerrain,
                       ImgLibPools::kBattle,    ImgLibPools::kCapital,   ImgLibPools::kSounds,
                       ImgLibPools::kStartup};
  for (int i = 0; i < 7; ++i)
  {
    const SmartPtr<CMemPool> pool = ImgLibPools::Get(pools[i]);
    // A size of 4096 in the second pool gives "Iso", padded to ten characters, then 0x0001000; a
    // pool that does not exist is written as 0x0000000.
    std::snprintf(line, sizeof line, "%-10s 0x%07X", names[i],
                  pool ? static_cast<unsigned>(pool->GetUsage().size) : 0u);
    WriteLog(line);
  }
  return true;
}

void CKelmora::GiveScreenPalette(const ImageDb& images, CAutoDialog* dialogs)
{
  // Copies the array's full 1024 bytes, so the image palette must hold at least that many. The
  // helpers and the display are given this one buffer, which the next switch overwrites in place.
  std::memcpy(m_screenPalette, images.GetPalette().GetEntries(), sizeof m_screenPalette);
  InitInterfUtils(dialogs, m_screenPalette);
  if (SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get())
    display->SetPalette(m_screenPalette);
}

void CKelmora::SetInterfPalette()
{
  // Before the images are loaded nothing changes, the flag included, so ShowWaitScreen tries again
  // next time.
  if (!m_interfImages)
    return;
  GiveScreenPalette(*m_interfImages, m_interfDialogs.get());
  m_interfPalette = true;
}

void CKelmora::SetMenusPalette()
{
  if (!m_menuImages)
    return;
  GiveScreenPalette(*m_menuImages, m_menuDialogs.get());
  m_interfPalette = false;
}

bool CKelmora::LoadIsoImgs(CStartupPictures& pictures)
{
  const CKelSettings& s = m_settings;
  // The symbols load first, and a failure there leaves m_isoStore untouched.
  return LoadSymbolImages(pictures, s.GetDisplayErrors()) &&
         LoadIsoImages(m_isoStore, pictures, s.GetShadow(), s.GetDisplayErrors());
}

bool CKelmora::LoadImgData(CStartupPictures& pictures)
{
  return LoadImgDataTables(pictures, m_settings.GetDisplayErrors());
}

bool CKelmora::LoadCampaign()
{
  return LoadCampaigns(m_settings.GetCampaignFolder().c_str(), m_settings.GetDisplayErrors());
}

bool CKelmora::LoadCapitalData()
{
  return LoadCapitalLayers(m_settings.GetImgs1Folder().c_str(), "capital.dat");
}
