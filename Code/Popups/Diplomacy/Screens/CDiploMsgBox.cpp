/*
 * Builds a message box in a one-button or a two-button form from a single dialog and passes the
 * player's answer on. Buttons and keys lead to OnYes or OnNo, both of which end in OnDiploAnswer.
 * That method calls the owned handler at most once; what the answer means is left to the handler's
 * owner.
 */
#include "Popups/Diplomacy/Screens/CDiploMsgBox.h"

#include "App/Phases/CPhaseGame.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Diplomacy/Screens/CDiploMsgBoxHandler.h"
#include "Popups/Diplomacy/Screens/DiploControls.h"
#include "Popups/Screens/PopupControls.h"

namespace
{
constexpr const char* kDiploBoxDialog = "DLG_DIPLO_BOX";
}

CDiploMsgBox::CDiploMsgBox(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& other, const char* text,
                           bool oneButton, CDiploMsgBoxHandler* handler)
    : CKelPopupInterf(kDiploBoxDialog, openingTask, phase), m_handler(handler), m_phase(phase),
      m_other(other), m_text(text != nullptr ? text : ""), m_oneButton(oneButton)
{
  CDialogInterf* dialog = GetDialog();
  const auto bind = [&](const char* name, void (CDiploMsgBox::*method)(), std::int32_t key)
  {
    if (CButtonInterf* button = BindButton(dialog, name, kDiploBoxDialog,
                                           new CButtonIntHandlerTempl<CDiploMsgBox>(this, method), key))
      button->SetEraseBgHandler(NewEraser());
  };
  const auto remove = [&](const char* name)
  {
    if (dialog != nullptr)
      dialog->DeleteControl(name);
  };
  // The dialog holds the buttons of both forms, so those of the form not in use are deleted. The
  // single button is bound to OnYes and therefore reports accepted.
  if (m_oneButton)
  {
    bind("BTN_OK2", &CDiploMsgBox::OnYes, kEnterKey);
    remove("BTN_OK");
    remove("BTN_CANCEL");
  }
  else
  {
    bind("BTN_OK", &CDiploMsgBox::OnYes, kEnterKey);
    bind("BTN_CANCEL", &CDiploMsgBox::OnNo, kEscapeKey);
    remove("BTN_OK2");
  }
  SetControlText(dialog, "TXT_MESSAGE", m_text.c_str(), NewEraser());
  SetDiploPicture(dialog, "IMG_FACE",
                  DiploLordPortrait(phase != nullptr ? phase->GetObjectMap() : nullptr, other, true),
                  kLargePortraitFrame, NewEraser(),
                  new CPictureRClickHandlerTempl<CDiploMsgBox>(this, &CDiploMsgBox::OnFaceRightButton));
}

// Defined here because the unique_ptr needs the complete CDiploMsgBoxHandler to delete it, and the
// header only declares that class.
CDiploMsgBox::~CDiploMsgBox() = default;

CEraseBgHandler* CDiploMsgBox::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

int CDiploMsgBox::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  const int taken = CKelPopupInterf::OnKey(key, keyData);
  // The one-button form has no button bound to Esc, so the key is handled here and counts as a
  // confirmation. In the other form Esc belongs to BTN_CANCEL.
  if (key == kEscapeKey && m_oneButton)
  {
    OnYes();
    return 1;
  }
  return taken;
}

void CDiploMsgBox::OnDiploAnswer(bool accepted)
{
  if (!m_handler || m_answered)
    return;
  // Set before the call, so a second answer that arrives while the handler runs is dropped.
  m_answered = true;
  m_handler->OnDiploAnswer(this, accepted);
}

void CDiploMsgBox::OnYes()
{
  OnDiploAnswer(true);
}

void CDiploMsgBox::OnNo()
{
  OnDiploAnswer(false);
}

void CDiploMsgBox::OnFaceRightButton(std::uint32_t message, const char*)
{
  // Reacts to the press only, so one click does not open the encyclopedia a second time on
  // release.
  if (message == WM_RBUTTONDOWN && m_phase != nullptr)
    m_phase->ShowEncyclopedia(m_other, 0);
}
