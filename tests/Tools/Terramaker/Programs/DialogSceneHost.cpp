#include "DialogSceneHost.h"

#include "Base/Shell/DeleteLater.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"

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

void DialogSceneHost::CloseDialog()
{
  if (!m_dialog)
    return;
  if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    interfaces->HideInterface(m_dialog.get());
  DeleteLater(m_dialog.release());
}
}
