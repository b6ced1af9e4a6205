#include "Popups/Screens/CKelPopupInterf.h"

#include "Client/Session/CPhase.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Screens/PopupCursor.h"
#include "Popups/Tasks/ClosePopup.h"

CKelPopupInterf::CKelPopupInterf(const char* dialogName, ITask* openingTask, CPhase* phase)
    : CPopupInterf(dialogName, 0), m_task(openingTask), m_phase(phase)
{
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
