/*
 * Routes the button, Enter and Esc of an event popup into OnOk, which decides between the opener's
 * handler and closing the popup. It also links a picture to an encyclopedia page through a stored
 * subject id.
 */
#include "Popups/Events/CEventPopup.h"

#include "App/Phases/CPhaseGame.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"

CEventPopup::CEventPopup(const char* dialogName, ITask* openingTask, CPhase* phase,
                         CButtonIntHandler* onConfirm, Handler use)
    : CKelPopupInterf(dialogName, openingTask, phase), m_confirm(onConfirm), m_use(use)
{
  BindButton(GetDialog(), "BTN_OK", dialogName,
             new CButtonIntHandlerTempl<CEventPopup>(this, &CEventPopup::OnOk), kEnterKey);
}

// Defined here because the header only declares CButtonIntHandler, and the unique_ptr needs the
// full type to delete it.
CEventPopup::~CEventPopup() = default;

void CEventPopup::SetPicturePage(const char* picture, const CKelmoraID& subject)
{
  m_pageSubject = subject;
  auto* control =
      GetDialog() != nullptr ? dynamic_cast<CPictureInterf*>(GetDialog()->FindControl(picture)) : nullptr;
  if (control != nullptr)
    control->SetRClickHandler(
        new CPictureRClickHandlerTempl<CEventPopup>(this, &CEventPopup::OnPictureRightClick), picture);
}

void CEventPopup::OnPictureRightClick(std::uint32_t message, const char*)
{
  if (message != WM_RBUTTONDOWN || !m_pageSubject.IsValid())
    return;
  // Only a CPhaseGame can show the page; in another phase the click does nothing.
  if (auto* game = dynamic_cast<CPhaseGame*>(GetPhase()))
    game->ShowEncyclopedia(m_pageSubject, 0);
}

CEraseBgHandler* CEventPopup::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

int CEventPopup::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (key == kEscapeKey)
  {
    OnOk();
    return 1;
  }
  return CKelPopupInterf::OnKey(key, keyData);
}

void CEventPopup::OnOk()
{
  // Read before the flag is set, so that a second confirmation, which finds a used handler gone,
  // does not close the popup itself.
  const bool first = !m_confirmed;
  m_confirmed = true;
  if (m_use == Handler::kKept && m_confirm)
  {
    m_confirm->OnClick();
    return;
  }
  if (m_confirm)
  {
    // Given up first: the task it belongs to may end, and this popup with it.
    std::unique_ptr<CButtonIntHandler> handler = std::move(m_confirm);
    // The local pointer keeps the handler alive through its own call, and no member is touched
    // afterwards because the popup may be gone.
    handler->OnClick();
    return;
  }
  // A popup without a handler closes itself, once; a used handler leaves
  // later confirmations to the task that is closing it.
  if (first)
  {
    Close();
  }
}
