#pragma once

#include "App/Shell/IMenuPhase.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Settings/CKelSettings.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CAutoDialog;
class CEarlyStart;
class CGlobalDataWorker;
class CStartupPictures;
class CKelClient;
class CPhase;
class CKelNetwork;
class CNetMsg;
class CInterface;
class CInterfManager;
class CKelStart;
class CKelmoraMsgBox;
class CUIManager;
class DPLobbySession;
class ImageDb;
class ImageStore;

// The game's name in the log's banner.
inline constexpr const char* kGameProgramName = "Zorvath";

// The game program's application object, one for the run: it owns the
// settings, the interface and menu images with their dialog scripts, the
// minimap images, the start-up sequence and the menus; initialises the
// program once, starts the start-up sequence, starts the menus on
// "KEL_STARTMENU", asks before the window closes and ends the program.
// Main thread only.
class CKelmora
{
public:
  static CKelmora& GetInstance();
  // Ends the instance (program end); the next GetInstance makes a new one.
  static void Destroy();
  ~CKelmora();
  CKelmora(const CKelmora&) = delete;
  CKelmora& operator=(const CKelmora&) = delete;

  // The one-time initialisation; false at the first failing step (a second
  // call fails and changes nothing). programFolder ends in '/'.
  bool Init(const std::string& programFolder);
  // The same after the start's first steps, taken before the window opened:
  // the settings read there, and the game data's load running since.
  bool Init(CEarlyStart& early);
  bool Start();
  void PostStartMenu();
  void ReturnToMenus();
  // Back to the menus, which load the saved game at once.
  void LoadGameFromMenus(const std::string& file);
  // Closes the network, then ends the message loop.
  void Quit();
  // The launch by a network lobby (taken; null for none): start-up loads
  // at once, the menus open on the lobby's game, and every way back to the
  // menus ends the program.
  void SetLobbySession(DPLobbySession* lobby);
  DPLobbySession* GetLobbySession() const { return m_lobby.get(); }
  void SetQuitConfirm(bool allowed) { m_quitConfirm = allowed; }
  bool IsQuitBoxOpen() const { return m_quitBox != nullptr; }

  void SetInterfPalette();
  void SetMenusPalette();
  bool IsInterfPaletteSet() const { return m_interfPalette; }

  // The late start-up steps; the pictures are those read ahead.
  bool LoadIsoImgs(CStartupPictures& pictures);
  bool LoadImgData(CStartupPictures& pictures);
  bool LoadCampaign();
  bool LoadCapitalData();

  const CKelSettings& GetSettings() const { return m_settings; }
  CKelSettings& GetSettings() { return m_settings; }
  CAutoDialog* GetInterfDialogs() const { return m_interfDialogs.get(); }
  CAutoDialog* GetMenusDialogs() const { return m_menuDialogs.get(); }
  const SmartPtr<ImageDb>& GetPalMapImages() const { return m_palMapImages; }
  CKelStart* GetStart() const { return m_start.get(); }
  // The game data's load, running since the settings were read, for the
  // start-up sequence to take (null before Init and once taken).
  std::unique_ptr<CGlobalDataWorker> TakeGlobalDataWorker();
  IMenuPhase* GetMenuPhase() const { return m_menuPhase.get(); }
  const SmartPtr<ImageStore>& GetPalMapStore() const { return m_palMapStore; }
  // The service, session, local player, server and client; null before
  // Init.
  CKelNetwork* GetNetwork() const { return m_network.get(); }
  void CloseNetwork();
  // Closes the quit box, ends the menus and creates the client, which then
  // follows the server into the game.
  void CreateClient();
  bool SendToServer(CNetMsg& message);
  // The menus' maker; without one the stand-in screen is shown.
  static void SetMenuPhaseMaker(MenuPhaseMaker maker);
  // The waiting screen, as the menus make it: shown on the way from a game
  // back to the menus and by the client's menus phase until the scenario
  // starts. Without a maker there is none (null).
  using WaitScreenMaker = std::function<CInterface*()>;
  static void SetWaitScreenMaker(WaitScreenMaker maker);
  static CInterface* MakeWaitScreen();
  // The waiting screen shown on the way back to the menus; null otherwise.
  CInterface* GetWaitScreen() const { return m_wait.get(); }

  // The game phase the client switches to when the server starts the
  // scenario (IKelClientHost::CreateGamePhase answers with it): by default
  // CPhaseGame; a maker replaces it (tests). The client owns the phase.
  using GamePhaseMaker = std::function<CPhase*(CKelClient* client, bool newGame)>;
  static void SetGamePhaseMaker(GamePhaseMaker maker);
  CPhase* CreateGamePhase(CKelClient* client, bool newGame);
  // Whether this process runs the server, and whether the game is played
  // over the network; set by whoever starts the game.
  void SetGameKind(bool hasServer, bool networkGame);
  bool HasServer() const { return m_hasServer; }
  bool IsNetworkGame() const { return m_networkGame; }

private:
  CKelmora();
  bool InitResources();
  bool InitSound();
  void OnStartMenu(WPARAM wParam, LPARAM lParam);
  void OnNetMessage(WPARAM wParam, LPARAM lParam);
  bool OnQuitRequest();
  void OnQuitBoxClosed(CKelmoraMsgBox* box, bool yes);
  bool OnPreKey(std::uint16_t key, std::uint16_t keyData);
  void CloseQuitBox();
  void ShowWaitScreen();
  void CloseWaitScreen();
  void GiveScreenPalette(const ImageDb& images, CAutoDialog* dialogs);

  bool m_initialised = false;
  CKelSettings m_settings;
  std::unique_ptr<CGlobalDataWorker> m_globalData;
  SmartPtr<CUIManager> m_shell;
  SmartPtr<CInterfManager> m_interfaces;
  SmartPtr<ImageDb> m_interfImages;
  SmartPtr<ImageStore> m_interfStore;
  std::unique_ptr<CAutoDialog> m_interfDialogs;
  SmartPtr<ImageDb> m_menuImages;
  SmartPtr<ImageStore> m_menuStore;
  std::unique_ptr<CAutoDialog> m_menuDialogs;
  SmartPtr<ImageDb> m_palMapImages;
  SmartPtr<ImageStore> m_palMapStore;
  SmartPtr<ImageStore> m_isoStore;
  std::uint8_t m_screenPalette[1024] = {};
  UINT m_startMenuMessage = 0;
  int m_startMenuHandler = 0;
  int m_quitHandler = 0;
  bool m_quitConfirm = true;
  CKelmoraMsgBox* m_quitBox = nullptr;
  bool m_interfPalette = false;
  std::unique_ptr<CKelStart> m_start;
  std::unique_ptr<IMenuPhase> m_menuPhase;
  std::unique_ptr<DPLobbySession> m_lobby;
  std::unique_ptr<CInterface> m_wait;
  // The saved game the next menus load; empty for the first menu.
  std::string m_loadOnStart;
  bool m_hasServer = false;
  bool m_networkGame = false;
  UINT m_netMessage = 0;
  int m_netHandler = 0;
  std::unique_ptr<CKelNetwork> m_network;
};
