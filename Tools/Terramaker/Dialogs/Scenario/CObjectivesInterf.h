#pragma once

#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

namespace terramaker
{
// The scenario's objective: its category and description, and the category
// dialog opened over it (Enter), which leads on to the target dialogs.
class CObjectivesInterf : public CScenBaseInterf
{
public:
  explicit CObjectivesInterf(IDialogHost* host);

  void OnActivate(bool active, bool byApplication) override;
  // Shows the objective's texts again.
  void Refresh();

private:
  void OnOk();
  void OnCategory();
};
}
