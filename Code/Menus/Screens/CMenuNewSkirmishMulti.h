#pragma once

#include "Menus/Screens/CMenuNewSkirmish.h"

#include <string>

class CEditBoxInterf;

// The scenario of a new network game, hosted here: the session takes the
// typed game name and password, the local player the typed name; the
// server of the scenario starts before the hosting lobby. A blank game or
// player name starts nothing.
class CMenuNewSkirmishMulti : public CMenuNewSkirmish
{
public:
  explicit CMenuNewSkirmishMulti(CMenuScreens& screens);

protected:
  bool CreateGame() override;
  bool CanStart() override;
  void ShowScenarioDetails(const CScenarioCatalogEntry& entry) override;

  CEditBoxInterf* GetNameBox() const { return m_name; }
  CEditBoxInterf* GetGameBox() const { return m_game; }
  CEditBoxInterf* GetPasswordBox() const { return m_password; }
  // The box's text; empty for none.
  static std::string BoxText(const CEditBoxInterf* box);

private:
  CEditBoxInterf* m_name = nullptr;
  CEditBoxInterf* m_game = nullptr;
  CEditBoxInterf* m_password = nullptr;
};
