/*
 * Turns a loaded dialog into a message box by keeping the buttons its kind needs and passing each
 * press or key on to one button handler. The constructor binds the buttons to OnOk, OnNo or
 * OnCancel, which report the answer and close nothing themselves. Once activated, the box counts
 * idle calls and then tells the shown handler, if it has one. A button handler that wants the box
 * gone must put it on the delete-later list, because the box's own member is still running during
 * the call.
 */
#include "Interface/MsgBox/CKelmoraMsgBox.h"

#include "Base/Shell/CIdleHandler.h"
#include "Base/Shell/CMemberScope.h"
#include "Base/Shell/CUIManager.h"
#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelMsgBoxShownHandler.h"
#include "Interface/Overlays/CInterfCursor.h"
#include "Interface/Utils/GreySnapshot.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Interface/Utils/SymbolCursor.h"

#include <cassert>
#include <string>

namespace
{
const char* const kDialogName = "DLG_MESSAGE_BOX";
// The question with a way back has a dialog of its own: its three buttons
// stand where the one button and Yes and No stand in the other.
const char* const kQuestionDialogName = "DLG_QUESTION_BOX";
constexpr std::int32_t kYesNoCancel = 3;

const char* DialogOfKind(std::int32_t kind)
{
  return kind == kYesNoCancel ? kQuestionDialogName : kDialogName;
}
}

CKelmoraMsgBox::CKelmoraMsgBox(const char* text, std::int32_t kind, CKelMsgBoxButtonHandler* handler,
                               CKelMsgBoxShownHandler* shown, bool markup)
    : CPopupDialogInterf(DialogOfKind(kind)), m_dialogName(DialogOfKind(kind)), m_dialog(GetDialog()),
      m_handler(handler), m_shown(shown)
{
  if (!m_dialog)
    return;
  if (kind == 0)
  {
    // The dialog holds all three buttons, so those this kind cannot answer with are deleted. The
    // flag lets OnKey take Esc as OK too, since the button itself is bound to Enter (13) alone.
    m_oneButton = true;
    m_dialog->DeleteControl("BTN_YES");
    m_dialog->DeleteControl("BTN_NO");
    BindAnswer("BTN_OK", &CKelmoraMsgBox::OnOk, 13);
  }
  else if (kind == 1)
  {
    m_dialog->DeleteControl("BTN_OK");
    BindAnswer("BTN_YES", &CKelmoraMsgBox::OnOk, 13);
    BindAnswer("BTN_NO", &CKelmoraMsgBox::OnNo, 27);
  }
  else if (kind == kYesNoCancel)
  {
    // Esc goes back: the question is left unanswered, nothing is lost.
    BindAnswer("BTN_YES", &CKelmoraMsgBox::OnOk, 13);
    // No gives up key 27 here, which it has in the plain Yes/No box, because Cancel takes it.
    BindAnswer("BTN_NO", &CKelmoraMsgBox::OnNo, 0);
    BindAnswer("BTN_CANCEL", &CKelmoraMsgBox::OnCancel, 27);
  }
  else
  {
    // With no button bound and m_oneButton still false, nothing in this class calls the button
    // handler, so such a box has to be closed from outside.
    m_dialog->DeleteControl("BTN_OK");
    m_dialog->DeleteControl("BTN_YES");
    m_dialog->DeleteControl("BTN_NO");
  }
  if (auto* info = dynamic_cast<CTextBoxInterf*>(m_dialog->FindControl("TXT_INFO")))
  {
    info->SetMarkup(markup);
    info->SetEraseBgHandler(new CEraseBgHandlerTempl<CKelmoraMsgBox>(this, &CKelmoraMsgBox::EraseFromDialog));
    info->SetText(text ? text : "");
  }
  else
    ReportInterfError((std::string("Can't find text TXT_INFO from interface ") + m_dialogName).c_str());
}

CKelmoraMsgBox::~CKelmoraMsgBox()
{
  // The answer methods hold a CMemberScope on the box, so deleting it from inside its handler
  // trips this assert where asserts are compiled in.
  assert(!CMemberScope::IsRunning(this) && "a box answering goes on the delete-later list");
  *m_alive = false;
  // The idle handler holds a plain pointer to this box, so it must not outlive it.
  if (m_idleId != 0)
    if (SmartPtr<CUIManager> shell = CUIManager::Get())
      shell->RemoveIdleHandler(m_idleId);
}

void CKelmoraMsgBox::BindAnswer(const char* name, void (CKelmoraMsgBox::*answer)(), std::int32_t hotKey)
{
  CButtonInterf* button = BindButton(m_dialog, name, m_dialogName,
                                     new CButtonIntHandlerTempl<CKelmoraMsgBox>(this, answer), hotKey);
  if (button)
    button->SetEraseBgHandler(
        new CEraseBgHandlerTempl<CKelmoraMsgBox>(this, &CKelmoraMsgBox::EraseFromSnapshot));
}

void CKelmoraMsgBox::OnOk()
{
  CMemberScope running(this);
  if (m_handler)
    m_handler->OnButton(this, true);
}

void CKelmoraMsgBox::OnNo()
{
  CMemberScope running(this);
  if (m_handler)
    m_handler->OnButton(this, false);
}

void CKelmoraMsgBox::OnCancel()
{
  CMemberScope running(this);
  if (m_handler)
    m_handler->OnCancel(this);
}

int CKelmoraMsgBox::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // This copy keeps the flag readable after the box and its m_alive member are gone; m_oneButton
  // is read only if the flag still holds.
  const std::shared_ptr<bool> alive = m_alive;
  const int result = CInterface::OnKey(key, keyData);
  if (*alive && m_oneButton && key == 27)
    OnOk();
  return result;
}

void CKelmoraMsgBox::OnActivate(bool active, bool byApplication)
{
  CPopupDialogInterf::OnActivate(active, byApplication);
  // The id is kept after the idle handler has done its work, so activating the box again does not
  // start a second count.
  if (!active || byApplication || m_idleId != 0)
    return;
  if (SmartPtr<CUIManager> shell = CUIManager::Get())
    m_idleId = shell->AddIdleHandler(new CIdleHandlerTempl<CKelmoraMsgBox>(this, &CKelmoraMsgBox::OnIdle));
}

bool CKelmoraMsgBox::OnIdle()
{
  // Calls 1 to 10 raise the count from 0 to 10 and return true. Call 11 finds 10 and reports the
  // box as shown; later calls just return false.
  if (m_idleCount < 10)
  {
    ++m_idleCount;
    return true;
  }
  if (m_idleCount == 10)
  {
    // The count moves past 10 before the handler runs, so an idle call made from within OnShown
    // cannot report a second time.
    m_idleCount = 11;
    if (m_shown)
      m_shown->OnShown(this);
  }
  return false;
}

void CKelmoraMsgBox::FindCursor(CInterfCursor** result, const POINT& point)
{
  SetCursor(CreateSymbolCursor(0));
  CInterface::FindCursor(result, point);
}

void CKelmoraMsgBox::GrabBackground()
{
  SetBackground(CreateGreySnapshot(CInterfManager::Find(), IPrimaryDisplay::Get().Get()));
}

// Buttons are erased with the grey snapshot kept by GrabBackground, while the text box uses the
// dialog's own background through EraseFromDialog.
void CKelmoraMsgBox::EraseFromSnapshot(IDisplay* display, const POINT& offset, const RECT& rect)
{
  CopyBackgroundRect(display, offset, rect, GetBackground());
}

void CKelmoraMsgBox::EraseFromDialog(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_dialog);
}
