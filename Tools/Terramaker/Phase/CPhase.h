#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Terramaker/MapView/IMapViewHost.h"
#include "Terramaker/Panels/EditorViews.h"

#include <functional>
#include <memory>
#include <string>

class CInterfManager;
class CIsoEngine;
class CPalMap;
class CUIManager;

namespace terramaker
{
class CIsoView;
class EditorSession;

// The editing of one scenario: the map engine and minimap of its size with
// the scenario's scene on them, the editing screen with the tool panel
// shown, the modified flag, saving with its message, the question before a
// modified scenario is left or the window closed, the options popup, the
// scenario-wide dialogs and the encyclopedia popup over the map.
class CPhase : public IMapViewHost
{
public:
  explicit CPhase(EditorSession& session);
  ~CPhase() override;
  CPhase(const CPhase&) = delete;
  CPhase& operator=(const CPhase&) = delete;

  // The scenario every task and dialog edits.
  CKelmoraScenarioMap* GetObjectMap() override;
  EditorSession& GetSession() const { return m_session; }
  // The scenario's name (empty without information).
  std::string GetScenarioName() const;

  // Tasks and dialogs set it after each change; a save or an answered
  // question clears it.
  void SetModified(bool modified) override { m_modified = modified ? 1 : 0; }
  bool IsModified() const { return m_modified != 0; }

  // Saves the scenario where the editor keeps it; success clears the
  // modified flag. With showMessage the result is told in a box. A failure
  // is logged and always told, once, in the editor's box with its reason.
  bool Save(bool showMessage);
  void SaveWithMessage() override { Save(true); }

  void ShowInfoPanel() override { ShowPanel(EditorPanel::kInfo); }
  void ShowMapPanel() override { ShowPanel(EditorPanel::kMap); }
  void ShowObjectPanel() override { ShowPanel(EditorPanel::kObjects); }
  // Replaces the editing screen shown by a new one with the panel.
  void ShowPanel(EditorPanel panel);
  CIsoView* GetPanel() const { return m_panel.get(); }
  EditorPanel GetPanelKind() const { return m_panelKind; }

  ITask* MakeOptionsTask(CTaskManager* manager) override;
  ITask* MakeScenarioDialogTask(CTaskManager* manager, ScenarioDialog which) override;
  // The page of the object or type while the right button is held.
  void ShowEncyclopedia(const CKelmoraID& id, int flags) override;
  void CloseEncyclopedia();

  // Back to the main menu; a modified scenario asks first whether to save
  // it ("X005TA0002": Yes saves without a message, No drops the changes,
  // Cancel stays).
  void LeaveToMenus();
  // The window's quit handler: true lets a scenario without changes close;
  // a modified one asks as above and closes once answered Yes or No.
  bool AskSaveChanges();
  const CQuestionBox& GetQuestion() const { return m_question; }

private:
  void CreateMapEngine();
  void AskThen(std::function<void()> then);
  void HidePanel();
  const CKelmoraScenarioMap* Scenario() const;

  EditorSession& m_session;
  int m_modified = 0;
  int m_quitHandler = 0;
  SmartPtr<CUIManager> m_shell;
  SmartPtr<CIsoEngine> m_engine;
  SmartPtr<CPalMap> m_minimap;
  SmartPtr<CInterfManager> m_interfaces;
  std::unique_ptr<CIsoView> m_panel;
  EditorPanel m_panelKind = EditorPanel::kMap;
  CQuestionBox m_question;
  CQuestionBox m_message;
};
}
