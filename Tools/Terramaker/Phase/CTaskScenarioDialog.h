#pragma once

#include "Interface/Tasks/CFreeTask.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Dialogs/IDialogHost.h"

#include <memory>

class CInterface;

namespace terramaker
{
class CPhase;

// The scenario panel's current task while one of its scenario-wide dialogs
// shows: it makes the dialog over the phase's scenario and shows it on top;
// the dialog's own close ends the task, which hides and deletes it. Another
// button of the panel replaces the task, and with it the dialog.
class CTaskScenarioDialog : public CFreeTask, public IDialogHost
{
public:
  CTaskScenarioDialog(CTaskManager* manager, CPhase& phase, ScenarioDialog which);
  ~CTaskScenarioDialog() override;
  CTaskScenarioDialog(const CTaskScenarioDialog&) = delete;
  CTaskScenarioDialog& operator=(const CTaskScenarioDialog&) = delete;

  // Null when the dialog could not be made.
  CInterface* GetDialog() const { return m_dialog.get(); }

  IKelmoraObjectMap* GetObjectMap() override;
  void SetModified() override;
  void ShowObject(const CKelmoraID& objectId) override;
  void CloseDialog() override;
  void ShowEncyclopedia(const CKelmoraID& objectId, int flags) override;
  bool IsNameOfAnotherScenario(const std::string& name) const override;

private:
  void Hide();

  CPhase& m_phase;
  std::unique_ptr<CInterface> m_dialog;
  bool m_shown = false;
};
}
