#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/MsgBox/CQuestionBox.h"
#include "Popups/Nobles/Rules/NobleActionRows.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <memory>

class CCmdNobleActionMsg;
class CEraseBgHandler;
class CListBoxInterf;
class CPhaseGame;
class CStealGridInterf;
class TNobleAction;

// A noble has reached its target: the missions it may try there, each with
// its description and chance, and those of the target's kind it may not try
// now, dimmed into the list below them. OK carries out the chosen mission,
// after the choice of what to steal or the price of a bribe where the
// mission asks for one; Cancel tells the server the noble does nothing.
class CNobleActionInterf : public CKelPopupInterf
{
public:
  CNobleActionInterf(ITask* openingTask, CPhaseGame* phase, const CCmdNobleActionMsg& command);
  ~CNobleActionInterf() override;

  const NobleActionRows& GetRows() const { return m_rows; }
  // The steal grid open over the screen; null when none.
  CStealGridInterf* GetStealGrid() const { return m_steal.get(); }
  const CQuestionBox& GetQuestion() const { return m_question; }
  void OnOk();
  void OnCancel();

private:
  CListBoxInterf* GetList() const;
  CEraseBgHandler* NewEraser();
  const TNobleAction* GetSelectedAction() const;
  void DrawRow(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  bool CanSelectRow(int index, bool select, POINT* point);
  void OnDoubleClick(int index);
  void OpenSteal(CStealGridInterf* grid);
  void OnStealAnswer(bool yes, CStealGridInterf* grid);
  void DropSteal();
  void Send(const CKelmoraID* object);

  CPhaseGame* m_phase;
  CKelmoraID m_noble;
  CKelmoraID m_target;
  NobleActionRows m_rows;
  std::unique_ptr<CStealGridInterf> m_steal;
  CQuestionBox m_question;
  bool m_done = false;
};
