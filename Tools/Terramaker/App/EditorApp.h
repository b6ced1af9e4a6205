#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Settings/CKelSettings.h"
#include "Terramaker/Names/DefaultNameTables.h"
#include "Terramaker/Session/EditorStorage.h"

#include <cstdint>
#include <memory>
#include <string>

class CAutoDialog;
class CEarlyStart;
class CGlobalDataWorker;
class CInterfManager;
class CStartupPictures;
class ImageDb;
class ImageStore;
class TileDBI;

namespace terramaker
{
class CPhase;
class EditorMenuManager;
class EditorSession;

// The editor's name in the log's banner.
inline constexpr const char* kEditorProgramName = "Scenario Editor";

// The editor program's application object, one for the run: it owns what
// the start-up loads (settings, the editor's interface pictures and dialog
// scripts, the minimap pictures, the default-name tables) and the two modes,
// the menus and the editing of one scenario; at most one of them exists.
// Main thread only.
class EditorApp
{
public:
  static EditorApp& Get();
  // Ends the instance (program end): the editing, then the menus, then
  // what the start-up loaded.
  static void Destroy();
  ~EditorApp();
  EditorApp(const EditorApp&) = delete;
  EditorApp& operator=(const EditorApp&) = delete;

  // Loads everything in one pass; false at the first failing step (its
  // text logged, and shown with "DisplayErrors"), and false at once on a
  // second call. programFolder ends in '/'.
  bool Start(const std::string& programFolder);
  // The same after the start's first steps, taken before the window opened:
  // the settings read there, and the game data's load running since.
  bool Start(CEarlyStart& early);
  bool IsStarted() const { return m_started; }

  // Ends the editing, if any, and shows the main menu.
  void ShowMainMenu();
  // Ends the menus and opens the scenario (the source name is the export
  // file's name without folder and extension when the editor keeps export
  // files); a scenario that cannot be opened or fails its checks is
  // reported with "X001TA0003" over the main menu (the reason is logged).
  void EditScenario(const CKelmoraID& scenarioId, const std::string& sourceName);
  // Ends the message loop.
  void Quit();

  const CKelSettings& GetSettings() const { return m_settings; }
  CKelSettings& GetSettings() { return m_settings; }
  // Where scenarios are loaded and saved, and where failures are logged.
  EditorStorage GetStorage() const;
  CAutoDialog* GetDialogs() const { return m_dialogs.get(); }
  const SmartPtr<ImageDb>& GetInterfImages() const { return m_interfImages; }
  const SmartPtr<ImageStore>& GetInterfStore() const { return m_interfStore; }
  const SmartPtr<ImageStore>& GetIsoStore() const { return m_isoStore; }
  const SmartPtr<ImageStore>& GetPalMapStore() const { return m_palMapStore; }
  const DefaultNameTables& GetNameTables() const { return m_names; }
  const DefaultNameTable* GetNameTable(DefaultNameTables::Kind kind) const { return m_names.Get(kind); }

  // The mode shown: the menus, or the editing of one scenario (null when
  // the other is shown).
  EditorMenuManager* GetMenus() const { return m_menus.get(); }
  EditorSession* GetSession() const { return m_session.get(); }
  CPhase* GetPhase() const { return m_phase.get(); }

private:
  EditorApp();
  bool LoadInterface();
  bool LoadGameData();
  bool LoadMapPictures();
  bool LoadNameTables();
  void EndEditing();
  void EndMenus();

  bool m_startCalled = false;
  bool m_started = false;
  CKelSettings m_settings;
  // The game data's load, from the early start to LoadGameData.
  std::unique_ptr<CGlobalDataWorker> m_globalData;
  // The map's pictures it read ahead, from LoadGameData to LoadMapPictures.
  std::unique_ptr<CStartupPictures> m_pictures;
  SmartPtr<ImageDb> m_interfImages;
  SmartPtr<ImageStore> m_interfStore;
  std::unique_ptr<CAutoDialog> m_dialogs;
  SmartPtr<ImageStore> m_isoStore;
  SmartPtr<ImageDb> m_palMapImages;
  SmartPtr<ImageStore> m_palMapStore;
  SmartPtr<TileDBI> m_tiles;
  SmartPtr<CInterfManager> m_interfaces;
  DefaultNameTables m_names;
  std::uint8_t m_palette[1024] = {};
  std::unique_ptr<EditorSession> m_session;
  std::unique_ptr<CPhase> m_phase;
  std::unique_ptr<EditorMenuManager> m_menus;
};
}
