#pragma once

#include "Menus/Screens/CMenuBase.h"

#include <memory>
#include <string>

class CSavedGame;
class CWaitInterf;

// The saved game the running game handed back to the menus: only the
// waiting screen shows while the file's header is read and checked, the
// single-play game is made from the file and the saved race, lord and
// start are asked for. An unreadable file or a refused race goes back to
// the start the long way.
class CMenuQuickLoad : public CMenuBase
{
public:
  CMenuQuickLoad(CMenuScreens& screens, const std::string& file);
  ~CMenuQuickLoad() override;

  // Reads the file and hands the game to the application.
  void Launch();
  const CSavedGame& GetGame() const { return *m_game; }

private:
  std::string m_file;
  std::unique_ptr<CSavedGame> m_game;
  CWaitInterf* m_wait = nullptr;
};
