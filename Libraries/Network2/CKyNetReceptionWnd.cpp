#include "Network2/CKyNetReceptionWnd.h"

#include "Platform/Os/WindowMessages.h"

void CKyNetReceptionWnd::OnMessagesWaiting()
{
  // A null window would mean the calling thread, which is the sender's.
  if (m_window)
  {
    PostMessage(m_window, m_message, m_wParam, m_lParam);
  }
}
