#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Popups/Saves/CSavedGamesPopup.h"

class CEditBoxInterf;
class CUIManager;

// The popup that saves the running game under a typed name: a name in use
// (in any letter case) is replaced after a question; a saved game can be
// deleted after a question. While the server writes, a notice waits on
// top; the server's answer closes the popup, or replaces it by the failure.
class CSaveGameInterf : public CSavedGamesPopup
{
public:
  CSaveGameInterf(ITask* openingTask, CPhaseGame* phase);
  ~CSaveGameInterf() override;

  // CNotifyCommand: the end of the save.
  void OnCommandStart(CCommandMsg* command) override;

  void OnSave();
  void OnDelete();
  void OnClose();

  CEditBoxInterf* GetNameBox() const { return m_name; }
  bool IsWaiting() const { return m_timerId != 0; }

protected:
  void OnEntrySelected(const CScenarioCatalogEntry& entry) override;
  void OnConfirm() override { OnSave(); }

private:
  // The wait notice, then the request after a short delay.
  void StartSave();
  void OnTimer();
  void DeleteFile(const std::string& path);

  SmartPtr<CUIManager> m_shell;
  bool m_animWasOn = false;
  int m_timerId = 0;
  CEditBoxInterf* m_name = nullptr; // a child of the dialog
  std::string m_saving;
};
