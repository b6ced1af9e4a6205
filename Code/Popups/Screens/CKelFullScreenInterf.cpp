/*
 * Builds the named dialog on the full-screen base and holds one client subscription from
 * constructor to destructor, with background repaints drawn from that dialog. A null phase only
 * means that no changes are heard.
 */
#include "Popups/Screens/CKelFullScreenInterf.h"

#include "Client/Session/CPhase.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Interface/Utils/InterfUtils.h"

CKelFullScreenInterf::CKelFullScreenInterf(const char* dialogName, CPhase* phase) : m_phase(phase)
{
  m_dialog = CreateDialogInterf(this, dialogName, true, POINT{0, 0}, SIZE{0, 0});
  if (m_phase != nullptr)
  {
    m_registration = m_phase->AddClientListener(this);
  }
}

CKelFullScreenInterf::~CKelFullScreenInterf()
{
  m_registration.reset();
}

void CKelFullScreenInterf::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  DrawDialogBackground(display, offset, rect, m_dialog);
}
