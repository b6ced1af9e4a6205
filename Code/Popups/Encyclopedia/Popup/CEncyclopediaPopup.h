#pragma once

#include "Client/Session/CNotifyClient.h"
#include "Popups/Encyclopedia/Popup/CEncPagePopup.h"

#include <memory>

class CPhase;
class ClientListenerRegistration;

// The game's encyclopedia popup: its page is kept current while the subject
// (a scenario object) changes.
class CEncyclopediaPopup : public CEncPagePopup, public CNotifyClient
{
public:
  CEncyclopediaPopup(const IEncParam& param, CPhase& phase, int flags);
  ~CEncyclopediaPopup() override;

  // Shows a new popup (ending the one shown) over the interface stack.
  static void Show(const IEncParam& param, CPhase& phase, int flags);
  // Takes the shown popup off the stack; it is deleted after this pass.
  static void Hide() { HideShown(); }
  // The popup shown, null when none is.
  static CEncyclopediaPopup* GetShown();

  void OnObjectChanged(IKelScenarioObject* object) override;

  // Whether the popup follows the changes of the client's objects.
  bool IsListening() const { return static_cast<bool>(m_registration); }

private:
  std::unique_ptr<ClientListenerRegistration> m_registration;
};
