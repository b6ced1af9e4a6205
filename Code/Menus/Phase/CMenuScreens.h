#pragma once

#include "Menus/Phase/CMenuPhase.h"
#include "Menus/Phase/IMenuStage.h"

#include <memory>
#include <vector>

class CInterface;
class CMenuBox;
class CMenuVideos;
class CScenarioCatalog;
class CSmackAnim;
class IMenuApp;

// The game's stage of the menu phase: it shows exactly one screen of its
// own on the interface manager and replaces it as the state machine asks.
// A screen replaced while one of its own members runs (a button ending the
// menu) is hidden at once and deleted at the top of the next loop pass.
class CMenuScreens : public IMenuStage
{
public:
  CMenuScreens(IMenuApp& app, std::unique_ptr<CMenuVideos> videos);
  ~CMenuScreens() override;
  CMenuScreens(const CMenuScreens&) = delete;
  CMenuScreens& operator=(const CMenuScreens&) = delete;

  CMenuPhase& Phase() { return m_phase; }
  IMenuApp& App() { return m_app; }
  // The menu video rewound, or null when the clips lack it.
  CSmackAnim* GetVideo(const std::string& name);
  // The background the next menu takes over; cleared by taking it.
  CSmackAnim* TakePendingBackground();
  CInterface* GetCurrentScreen() const { return m_current; }
  // The scenarios a new game can start from, read when first asked for.
  const CScenarioCatalog& GetCatalog();
  // Deletes the screens replaced since the last call.
  void DrainRetired();
  // A screen or box hidden already, deleted with the next drain.
  void Retire(CInterface* screen);

  void PlayVideo(const std::string& video, bool snapshot, bool blackFrames, bool keepLast) override;
  void ShowMenu(MenuKind kind, const std::string& background) override;
  void ShowQuickLoad(const std::string& file) override;
  bool ShowQuickLobby() override;
  void PlayVideoWithSound(const std::string& video) override;
  void StartFades() override;
  void UseLoopbackService() override;
  void RegisterNetSink() override;
  void RestartMenuMusic() override;
  void CloseNetwork() override;
  bool IsLobbyLaunched() const override;
  bool LobbyWantsHost() const override;
  void Quit() override;
  void ShowLostConnection(const char* textId) override;
  void ShowWrongPassword(const std::string& address) override;
  void StartGame() override;

private:
  CInterface* BuildMenu(MenuKind kind);
  void Replace(CInterface* screen);
  void RetireCurrent();
  bool OnIdle();

  IMenuApp& m_app;
  std::unique_ptr<CMenuVideos> m_videos;
  CMenuPhase m_phase;
  CInterface* m_current = nullptr;
  CSmackAnim* m_pendingBackground = nullptr;
  std::vector<CInterface*> m_retired;
  int m_idleId = 0;
  std::unique_ptr<CScenarioCatalog> m_catalog;
  // The box of a way out of a network game, over the current screen.
  std::unique_ptr<CMenuBox> m_lostBox;
};
