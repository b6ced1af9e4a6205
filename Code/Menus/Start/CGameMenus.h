#pragma once

#include "App/Shell/IMenuPhase.h"

#include <memory>

class CKelmora;
class CKelmoraMenuApp;
class CMenuScreens;

// The menus as the game program runs them: the state machine's screens over
// the application object, from the opening video to the client.
class CGameMenus : public IMenuPhase
{
public:
  explicit CGameMenus(CKelmora& application);
  ~CGameMenus() override;
  CGameMenus(const CGameMenus&) = delete;
  CGameMenus& operator=(const CGameMenus&) = delete;

  void Restart() override;
  void StartQuickLoad(const std::string& file) override;
  void StartQuickLobby() override;
  CMenuScreens& GetScreens() const { return *m_screens; }

  // Makes the application start these menus after start-up and after each
  // game.
  static void Install();

private:
  std::unique_ptr<CKelmoraMenuApp> m_app;
  std::unique_ptr<CMenuScreens> m_screens;
};
