#pragma once

#include "Data/Enums/Enumerations.h"
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include <memory>
#include <string>
#include <vector>

struct CTLBoxDisplayParm;

namespace terramaker
{
// The add-player list: the races of the game that no player of the scenario
// has yet, in the race table's order. OK (or a double click) tells the
// opener the race of the chosen row; OK and Cancel both close the list.
class CPlayerInterf : public CScenBaseInterf
{
public:
  struct RaceChoice
  {
    LRaceCategory race;
    std::string name;
  };

  // The list may own the host it tells (a stand-in over the add-player
  // tool).
  explicit CPlayerInterf(IDialogHost* host, std::unique_ptr<IDialogHost> owned = nullptr);
  ~CPlayerInterf() override;

  const std::vector<RaceChoice>& GetChoices() const { return m_choices; }
  // Tells the opener the race of the row and closes; without such a row the
  // list closes as Cancel does.
  void Choose(int row);

private:
  void OnOk();
  void OnCancel();
  void OnDouble(int line);
  void GetRowText(std::string& text, CTLBoxDisplayParm& parm, bool selected, int row);

  std::unique_ptr<IDialogHost> m_owned;
  std::vector<RaceChoice> m_choices;
};
}
