#pragma once

#include "Client/Session/CNotifyClient.h"
#include "Interface/Screens/CFullScreenInterf.h"

#include <memory>

class CDialogInterf;
class CPhase;
class ClientListenerRegistration;
class IDisplay;

// The base of the game's full-screen screens (briefings, the end of a
// scenario): the named dialog centred on a black screen, hearing the
// client's changed objects for as long as it lives.
class CKelFullScreenInterf : public CFullScreenInterf, public CNotifyClient
{
public:
  CKelFullScreenInterf(const char* dialogName, CPhase* phase);
  ~CKelFullScreenInterf() override;

  // The dialog, null when the scripts lack it (reported by the builder).
  CDialogInterf* GetDialog() const { return m_dialog; }
  CPhase* GetPhase() const { return m_phase; }
  // Puts the dialog's own artwork under the rectangle back.
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);

private:
  CDialogInterf* m_dialog = nullptr; // a child
  CPhase* m_phase;
  std::unique_ptr<ClientListenerRegistration> m_registration;
};
