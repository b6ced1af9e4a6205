/*
 * Holds at most one dialog for the scenes: opening one closes the one before, and destroying the
 * host closes the last.
 */
#include "DialogSceneHost.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"
#include "Terramaker/Session/EditorSession.h"

namespace zvtest
{
DialogSceneHost::~DialogSceneHost()
{
  CloseDialog();
}

CInterface* DialogSceneHost::Open(std::unique_ptr<CInterface> dialog)
{
  CloseDialog();
  m_dialog = std::move(dialog);
  if (m_dialog)
    if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
      interfaces->ShowInterface(m_dialog.get());
  return m_dialog.get();
}

bool DialogSceneHost::IsNameOfAnotherScenario(const std::string& name) const
{
  return m_session != nullptr && m_session->IsNameOfAnotherScenario(name);
}

void DialogSceneHost::CloseDialog()
{
  if (!m_dialog)
    return;
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->HideInterface(m_dialog.get());
  // The dialog is hidden before it is handed over for deferred deletion. The release empties
  // m_dialog, so a second close returns at once.
  DeleteLater(m_dialog.release());
}
}
