/*
 * Implements the headless host, which records requests instead of carrying them out, and the shell
 * and message pump the client tests run on. Tests call EnsureShell before creating a core and
 * PumpMainThread to let posted work run.
 */
#include "HeadlessHost.h"

#include "Base/Shell/CUIManager.h"
#include "Network2/CNetMsg.h"
#include "Platform/Os/WindowMessages.h"

#include <gtest/gtest.h>

namespace zvtest
{
namespace
{
// The shell goes before the program's own statics do.
class CShellEnvironment : public testing::Environment
{
public:
  void TearDown() override { CUIManager::Destroy(); }
};

// GoogleTest takes ownership of the environment, so nothing deletes it here.
testing::Environment* const g_shellEnvironment = testing::AddGlobalTestEnvironment(new CShellEnvironment);
}

bool CHeadlessHost::SendToServer(CNetMsg& message)
{
  sent.push_back(message.GetMsgName());
  return true;
}

CKelmoraID CHeadlessHost::GetObjectOwner(const IKelmoraObjectMap*, CKelmoraID object)
{
  const auto owner = owners.find(object);
  // An object without an entry in owners gets a default identifier.
  return owner != owners.end() ? owner->second : CKelmoraID();
}

void CHeadlessHost::ShowMessageBox(const char* text, CKelClient* owner)
{
  boxes.push_back(text);
  boxOwner = owner;
}

CHeadlessPhase* CHeadlessHost::NewPhase(const char* kind)
{
  phase = new CHeadlessPhase(kind);
  return phase;
}

void EnsureShell()
{
  if (!CUIManager::Get())
  {
    CUIManager::Create("Client test");
  }
}

void PumpMainThread()
{
  MSG msg;
  // Messages posted while dispatching are taken too; the loop ends once the queue is empty.
  while (PeekMessage(&msg, true))
  {
    DispatchMessage(&msg);
  }
}
}
