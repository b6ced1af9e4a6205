#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Dialogs/DialogOpeners.h"

#include <cstdint>

class CInterface;
class CTaskManager;
class IKelmoraObjectMap;
class ITask;

namespace terramaker
{
// What the editing screen needs of the editing phase that shows it: the
// scenario, its modified mark, saving, the switch between the three panels
// and the popups the phase owns.
class IMapViewHost
{
public:
  virtual ~IMapViewHost() = default;
  virtual IKelmoraObjectMap* GetObjectMap() = 0;
  virtual void SetModified(bool modified) = 0;
  // Saves and shows the result in a message box (Ctrl+S).
  virtual void SaveWithMessage() = 0;
  // Replace the screen by the scenario, terrain or object panel (the phase
  // deletes the old screen once the current input is handled).
  virtual void ShowInfoPanel() = 0;
  virtual void ShowMapPanel() = 0;
  virtual void ShowObjectPanel() = 0;
  // The task that shows the options popup in the view's task manager and
  // hides and deletes it when it goes; null when the phase has none.
  virtual ITask* MakeOptionsTask(CTaskManager* manager) = 0;
  // The task that shows a scenario-wide dialog in the view's task manager
  // until the dialog closes; null when the phase has none.
  virtual ITask* MakeScenarioDialogTask(CTaskManager* manager, ScenarioDialog which) = 0;
  // Shows the encyclopedia page of a map object while the right button is
  // held (flags of the page, EncFlags).
  virtual void ShowEncyclopedia(const CKelmoraID& id, int flags) = 0;
};
}
