#pragma once

#include "Menus/Screens/CMenuLoad.h"

class CEditBoxInterf;

// A saved skirmish hosted for network play: the session takes the typed
// game name and password, the local player the typed name; the hosting
// lobby follows once the saved race is granted. A blank game or player
// name loads nothing.
class CMenuLoadSkirmishMulti : public CMenuLoad
{
public:
  explicit CMenuLoadSkirmishMulti(CMenuScreens& screens);

protected:
  void OnEntrySelected(const CScenarioCatalogEntry& entry) override;
  std::string GetSessionName() override;
  std::string GetPassword() override;
  std::string GetPlayerName() override;
  bool CanLoad() override;

private:
  CEditBoxInterf* m_name = nullptr;
  CEditBoxInterf* m_game = nullptr;
  CEditBoxInterf* m_password = nullptr;
};
