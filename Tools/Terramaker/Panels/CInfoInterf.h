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
  void Open(ScenarioDialog which);
  void OnDiplomacy() { Open(ScenarioDialog::Diplomacy); }
  void OnObjectives() { Open(ScenarioDialog::Objectives); }
  void OnProperties() { Open(ScenarioDialog::Properties); }
  void OnHints() { Open(ScenarioDialog::Hints); }
};
}
