/*
 * Shows the waiting screen from construction to destruction; the phase owns it and hands the
 * interface manager only a raw pointer.
 */
#include "App/Phases/CPhaseMenus.h"

#include "App/Shell/CKelmora.h"
#include "Interface/CInterfManager.h"
#include "Interface/CInterface.h"

CPhaseMenus::CPhaseMenus(CKelClient* client) : CPhase(client)
{
  CInterfManager* manager = CInterfManager::Find();
  if (manager == nullptr)
    return;
  m_wait.reset(CKelmora::MakeWaitScreen());
  if (m_wait)
    manager->ShowInterface(m_wait.get());
}

CPhaseMenus::~CPhaseMenus()
{
  if (!m_wait)
    return;
  // Members are destroyed after this body, so the screen still exists while being hidden.
  if (CInterfManager* manager = CInterfManager::Find())
    manager->HideInterface(m_wait.get());
}
