#pragma once

#include "Interface/MsgBox/CQuestionBox.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <functional>
#include <memory>
#include <string>

class CEraseBgHandler;
class CPhaseGame;
class CScenarioCatalog;
struct CTLBoxDisplayParm;
class CTextListBox;
struct CScenarioCatalogEntry;

// What the save and load popups share: the saved games of the save folder
// in a list, the selected one's description, the title, a question box on
// top, and the sounds of opening and closing.
class CSavedGamesPopup : public CKelPopupInterf
{
public:
  CSavedGamesPopup(const char* dialogName, ITask* openingTask, CPhaseGame* phase, const char* listName,
                   const char* titleTextId);
  ~CSavedGamesPopup() override;

  CPhaseGame* GetPhaseGame() const { return m_phaseGame; }
  const CScenarioCatalog& GetCatalog() const { return *m_catalog; }
  CTextListBox* GetList() const { return m_list; }
  // The entry of the list's selected line; null when none.
  const CScenarioCatalogEntry* Selected() const;
  const CQuestionBox& GetQuestion() const { return m_question; }

protected:
  // A line was chosen (after its description is shown).
  virtual void OnEntrySelected(const CScenarioCatalogEntry&) {}
  // A double click on a line of a list that is not empty.
  virtual void OnConfirm() = 0;
  // The catalogue read again from the folder, the list with it.
  void RebuildCatalog();
  void Ask(const std::string& text, std::function<void()> onYes) { m_question.Ask(text, std::move(onYes)); }
  // The painter of what lies behind a control.
  CEraseBgHandler* NewEraser();

private:
  void GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  bool OnSelect(int index, bool select, POINT* point);
  void OnDoubleClick(int index);

  CPhaseGame* m_phaseGame;
  std::unique_ptr<CScenarioCatalog> m_catalog;
  CTextListBox* m_list = nullptr;
  CQuestionBox m_question;
};
