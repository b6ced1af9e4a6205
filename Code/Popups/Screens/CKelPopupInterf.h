#pragma once

#include "Client/Session/CNotifyClient.h"
#include "Client/Session/CNotifyCommand.h"
#include "Interface/Screens/CPopupInterf.h"

#include <memory>

class CPhase;
class ClientListenerRegistration;
class ITask;
class IDisplay;

// The base of the game's plain popups: a popup of the dialog scripts that
// hears the client's changed objects and commands for as long as it lives,
// and closes by ending the task that opened it.
class CKelPopupInterf : public CPopupInterf, public CNotifyClient, public CNotifyCommand
{
public:
  CKelPopupInterf(const char* dialogName, ITask* openingTask, CPhase* phase);
  ~CKelPopupInterf() override;

  // The popup's own cursor, else its parent's, else the arrow, which the
  // popup then keeps.
  void FindCursor(CInterfCursor** result, const POINT& point) override;

  CPhase* GetPhase() const { return m_phase; }
  ITask* GetOpeningTask() const { return m_task; }
  // Puts the part of the popup's background under the rectangle back.
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);

protected:
  // Ends the opening task; the popup goes with it after this pass.
  void Close();

private:
  ITask* m_task;
  CPhase* m_phase;
  std::unique_ptr<ClientListenerRegistration> m_registration;
};
