#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"
#include "Terramaker/MapView/IMapViewHost.h"
#include "Terramaker/Panels/EditorViews.h"

#include <memory>
#include <string>
#include <vector>

class CAutoDialog;
class CGlobalServices;
class CIsoEngine;
class CKelmoraScenarioMap;
class CMemPool;
class CUIManager;
class ImageDb;
class ImageStore;

namespace edmaptest
{
// The editor's editing screen over a sample scenario, as the editing phase
// shows it: the interface, map and symbol pictures of the installed tree,
// the map's scene and minimap, and a phase stand-in that switches the
// panels and shows the encyclopedia.
class EditorMapScene : public terramaker::IMapViewHost
{
public:
  EditorMapScene();
  ~EditorMapScene() override;

  // Loads everything and the export file of the sample ("emberfall.sg"),
  // and shows the panel; false with the reason printed.
  bool Start(const std::string& exportFile, const char* scenarioId, terramaker::EditorPanel panel);

  CUIManager& Shell() const { return *m_shell.Get(); }
  CKelmoraScenarioMap* Scenario() const { return m_scenario.get(); }
  terramaker::CIsoView* View() const { return m_view.get(); }
  bool IsModified() const { return m_modified; }
  void ClearModified() { m_modified = false; }
  int Saves() const { return m_saves; }

  // The screen point over a cell for an object footprint of that width (the
  // view is centred on the cell first when asked).
  POINT PointOf(const MapPosition& cell, int width = 1, bool centre = true) const;
  // Clicks in the current panel's control.
  bool ClickPanel(const char* control) const;

  IKelmoraObjectMap* GetObjectMap() override;
  void SetModified(bool modified) override { m_modified = modified; }
  void SaveWithMessage() override { ++m_saves; }
  void ShowInfoPanel() override { Switch(terramaker::EditorPanel::kInfo); }
  void ShowMapPanel() override { Switch(terramaker::EditorPanel::kMap); }
  void ShowObjectPanel() override { Switch(terramaker::EditorPanel::kObjects); }
  ITask* MakeOptionsTask(CTaskManager*) override { return nullptr; }
  ITask* MakeScenarioDialogTask(CTaskManager*, terramaker::ScenarioDialog) override { return nullptr; }
  void ShowEncyclopedia(const CKelmoraID& id, int flags) override;

private:
  bool LoadResources();
  void Switch(terramaker::EditorPanel panel);

  std::unique_ptr<CGlobalServices> m_services;
  SmartPtr<CUIManager> m_shell;
  SmartPtr<ImageDb> m_interfImages;
  SmartPtr<ImageStore> m_interfStore;
  SmartPtr<ImageDb> m_palMapImages;
  SmartPtr<ImageStore> m_palMapStore;
  SmartPtr<ImageStore> m_isoStore;
  std::unique_ptr<CAutoDialog> m_dialogs;
  SmartPtr<CIsoEngine> m_engine;
  std::unique_ptr<CKelmoraScenarioMap> m_scenario;
  std::unique_ptr<terramaker::CIsoView> m_view;
  bool m_modified = false;
  int m_saves = 0;
};
}
