#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>
#include <memory>
#include <string>

class CDiploMsgBoxHandler;
class CEraseBgHandler;
class CPhaseGame;

// The box of diplomacy: a text about another player beside that player's
// lord, with one confirming button or an accepting and a refusing one. It
// sends nothing itself: it reports the button to its handler, once.
class CDiploMsgBox : public CKelPopupInterf
{
public:
  // Takes the handler, which may be null (the buttons then do nothing).
  CDiploMsgBox(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& other, const char* text,
               bool oneButton, CDiploMsgBoxHandler* handler);
  ~CDiploMsgBox() override;

  // Esc refuses, or confirms the one-button form.
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnDiploAnswer(bool accepted);

  const std::string& GetText() const { return m_text; }
  bool IsOneButton() const { return m_oneButton; }
  const CKelmoraID& GetOther() const { return m_other; }

private:
  void OnYes();
  void OnNo();
  void OnFaceRightButton(std::uint32_t message, const char* name);
  CEraseBgHandler* NewEraser();

  std::unique_ptr<CDiploMsgBoxHandler> m_handler;
  CPhaseGame* m_phase;
  CKelmoraID m_other;
  std::string m_text;
  bool m_oneButton;
  bool m_answered = false;
};
