#pragma once

#include "App/Shell/IMenuPhase.h"

class CFullScreenInterf;

// Stands for the menus until they exist: the main menu's dialog
// "DLG_MAIN_MENU" of the menu scripts on a full screen, without actions.
class CMenuStandIn : public IMenuPhase
{
public:
  CMenuStandIn();
  ~CMenuStandIn() override;
  void Restart() override;
  CFullScreenInterf* GetScreen() const { return m_screen; }

private:
  CFullScreenInterf* m_screen = nullptr;
};
