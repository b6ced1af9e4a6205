#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Interface/MsgBox/CQuestionBox.h"

#include <functional>
#include <memory>
#include <string>

class CInterface;
class CInterfManager;
class CIsoEngine;
class CKelmoraScenarioMap;
class CPalMap;
class CUIManager;

namespace terramaker
{
class EditorSession;

// The three tool panels of the editing phase (F1 to F3).
enum class PanelKind
{
  kInfo,
  kMap,
  kObjects,
};

// The editing of one scenario: the map engine and minimap of its size with
// the scenario's scene on them, the tool panel shown, the modified flag,
// saving with its message, the question before a modified scenario is left
// or the window closed, and the encyclopedia popup over the map.
//
// The panels come from the panel maker (SetPanelMaker): the map view's
// screens install theirs at program start; without one the phase shows its
// plain first screen (CPlainPanel).
class CPhase
{
public:
  // Makes the panel of the kind for the phase; the phase owns it and shows
  // it. Null shows the plain first screen.
  using PanelMaker = std::function<CInterface*(CPhase& phase, PanelKind kind)>;
  static void SetPanelMaker(PanelMaker maker);

  explicit CPhase(EditorSession& session);
  ~CPhase();
  CPhase(const CPhase&) = delete;
  CPhase& operator=(const CPhase&) = delete;

  // The scenario every task and dialog edits.
  CKelmoraScenarioMap* GetObjectMap() const;
  EditorSession& GetSession() const { return m_session; }
  // The scenario's name (empty without information).
  std::string GetScenarioName() const;

  // Tasks and dialogs set it after each change; a save or an answered
  // question clears it.
  void SetModified(int modified) { m_modified = modified; }
  bool IsModified() const { return m_modified != 0; }

  // Saves the scenario where the editor keeps it; success clears the
  // modified flag. With showMessage the result is told in a box. A failure
  // is logged (and shown in a box with "DisplayErrors").
  bool Save(bool showMessage);

  void ShowInfoPanel() { ShowPanel(PanelKind::kInfo); }
  void ShowMapPanel() { ShowPanel(PanelKind::kMap); }
  void ShowObjectPanel() { ShowPanel(PanelKind::kObjects); }
  // Replaces the panel shown by a new one of the kind.
  void ShowPanel(PanelKind kind);
  CInterface* GetPanel() const { return m_panel.get(); }
  PanelKind GetPanelKind() const { return m_panelKind; }

  // Keeps and shows the encyclopedia popup (replacing one shown);
  // CloseEncyclopedia hides and deletes it.
  void ShowEncyclopedia(std::unique_ptr<CInterface> popup);
  void CloseEncyclopedia();
  CInterface* GetEncyclopedia() const { return m_encyclopedia.get(); }

  // Back to the main menu; a modified scenario asks first whether to save
  // it ("X005TA0002": Yes saves without a message, No drops the changes).
  void LeaveToMenus();
  // The window's quit handler: true lets a scenario without changes close;
  // a modified one asks as above and closes once answered.
  bool AskSaveChanges();
  const CQuestionBox& GetQuestion() const { return m_question; }

private:
  void CreateMapEngine();
  void AskThen(std::function<void()> then);
  void HidePanel();

  EditorSession& m_session;
  int m_modified = 0;
  int m_quitHandler = 0;
  SmartPtr<CUIManager> m_shell;
  SmartPtr<CIsoEngine> m_engine;
  SmartPtr<CPalMap> m_minimap;
  SmartPtr<CInterfManager> m_interfaces;
  std::unique_ptr<CInterface> m_encyclopedia;
  std::unique_ptr<CInterface> m_panel;
  PanelKind m_panelKind = PanelKind::kMap;
  CQuestionBox m_question;
  CQuestionBox m_message;
};
}
