#pragma once

#include "Terramaker/MapView/CIsoView.h"
#include "Terramaker/MapView/IMapViewHost.h"

namespace terramaker
{
// The scenario panel: buttons that open the scenario-wide dialogs
// (diplomacy, objectives, scenario properties, hints), each owned by the
// view's current task.
class CInfoInterf : public CIsoView
{
public:
  explicit CInfoInterf(IMapViewHost& host);
  ~CInfoInterf() override;

private:
  void Open(ScenarioPanelDialog which);
  void OnDiplomacy() { Open(ScenarioPanelDialog::kDiplomacy); }
  void OnObjectives() { Open(ScenarioPanelDialog::kObjectives); }
  void OnProperties() { Open(ScenarioPanelDialog::kProperties); }
  void OnHints() { Open(ScenarioPanelDialog::kHints); }
};
}
