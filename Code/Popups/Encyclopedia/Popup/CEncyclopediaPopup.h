#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Client/Session/CNotifyClient.h"
#include "Interface/Controls/CInterfDialog.h"

#include <memory>

class CInterfManager;
class CPhase;
class ClientListenerRegistration;
class IEncLayout;
class IEncParam;

// The encyclopedia over the greyed screen: the page of its subject, kept
// current while the subject (a scenario object) changes, shown while the
// right mouse button is held. Its idle pass closes it when the button is up.
class CEncyclopediaPopup : public CInterfDialog, public CNotifyClient
{
public:
  CEncyclopediaPopup(const IEncParam& param, CPhase& phase, int flags);
  ~CEncyclopediaPopup() override;

  // Shows a new popup (ending the one shown) over the interface stack.
  static void Show(const IEncParam& param, CPhase& phase, int flags);
  // Takes the shown popup off the stack; it is deleted after this pass.
  static void Hide();
  // The popup shown, null when none is.
  static CEncyclopediaPopup* GetShown();

  void Draw(IDisplay* display) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;
  void OnObjectChanged(IKelScenarioObject* object) override;

  // The page, null when no page fits the subject.
  IEncLayout* GetPage() const { return m_page.get(); }
  // Whether the popup follows the changes of the client's objects.
  bool IsListening() const { return static_cast<bool>(m_registration); }

private:
  bool OnIdle();

  SmartPtr<CInterfManager> m_interfaces;
  int m_idleId = 0;
  bool m_idleAdded = false;
  std::unique_ptr<ClientListenerRegistration> m_registration;
  std::unique_ptr<IEncLayout> m_page;
};
