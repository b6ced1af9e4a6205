#pragma once

#include "Popups/Saves/CSavedGamesPopup.h"

// The popup that leaves the running game for a saved one: after a
// question, the application goes back to the menus, which load the chosen
// file.
class CLoadGameInterf : public CSavedGamesPopup
{
public:
  CLoadGameInterf(ITask* openingTask, CPhaseGame* phase);

  void OnLoad();
  void OnClose();

protected:
  void OnConfirm() override { OnLoad(); }
};
