#pragma once

#include "Interface/Screens/CPopupDialogInterf.h"

#include <cstdint>
#include <memory>

class CKelMsgBoxButtonHandler;
class CKelMsgBoxShownHandler;

// The game's message box: the dialog "DLG_MESSAGE_BOX" over a grey copy of
// the screens beneath, with a text and one button (kind 0), Yes and No
// (kind 1) or none (any other kind but 3); kind 3, a question with a way
// back, is the dialog "DLG_QUESTION_BOX" with Yes, No and Cancel. It never
// closes itself: its button handler hears the answer and decides.
class CKelmoraMsgBox : public CPopupDialogInterf
{
public:
  CKelmoraMsgBox(const char* text, std::int32_t kind, CKelMsgBoxButtonHandler* handler,
                 CKelMsgBoxShownHandler* shown, bool markup);
  ~CKelmoraMsgBox() override;

  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;
  void GrabBackground() override;

private:
  void OnOk();
  void OnNo();
  void OnCancel();
  bool OnIdle();
  void EraseFromSnapshot(IDisplay* display, const POINT& offset, const RECT& rect);
  void EraseFromDialog(IDisplay* display, const POINT& offset, const RECT& rect);
  void BindAnswer(const char* name, void (CKelmoraMsgBox::*answer)(), std::int32_t hotKey);

  const char* m_dialogName;
  CDialogInterf* m_dialog = nullptr;
  int m_idleId = 0;
  std::int32_t m_idleCount = 0;
  bool m_oneButton = false;
  std::unique_ptr<CKelMsgBoxButtonHandler> m_handler;
  std::unique_ptr<CKelMsgBoxShownHandler> m_shown;
  // Cleared by the destructor: an answer may delete the box while its own
  // key handling runs.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
