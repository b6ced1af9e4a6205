#include "Popups/Screens/CKelPopupInterf.h"

#include "Client/Session/CPhase.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Screens/PopupCursor.h"
#include "Popups/Tasks/ClosePopup.h"

CKelPopupInterf::CKelPopupInterf(const char* dialogName, ITask* openingTask, CPhase* phase)
    : CPopupInterf(dialogName, 0), m_task(openingTask), m_phase(phase)
{
  // Every text box and picture sits on the popup's artwork: it paints that
  // artwork behind it rather than its script colour. The screens replace
  // the painter of a control they fill themselves.
  PaintBehindControls(
      GetDialog(), painted::kTextBoxes | painted::kPictures,
      [this] { return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground); });
  if (m_phase != nullptr)
  {
    m_registration = m_phase->AddClientListener(this);
    m_phase->AddCommandListener(this);
  }
}

CKelPopupInterf::~CKelPopupInterf()
{
  if (m_phase != nullptr)
  {
    m_phase->RemoveCommandListener(this);
  }
  m_registration.reset();
}

void CKelPopupInterf::FindCursor(CInterfCursor** result, const POINT& point)
{
  *result = FindOwnOrArrowCursor(*this, point);
}

void CKelPopupInterf::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  CopyBackgroundRect(display, offset, rect, GetBackground());
}

void CKelPopupInterf::Close()
{
  ClosePopup(m_task);
}
