/*
 * Owns the one interface on show and holds the command until the task is destroyed. Derived tasks
 * replace the interface through Show or ShowBox and finish with End, after which the destructor
 * hides what is left and acknowledges the command.
 */
#include "Popups/Events/CTaskEventNotice.h"

#include "Base/Shell/DeleteLater.h"
#include "Client/Commands/CCommandMsg.h"
#include "Interface/CInterfManager.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Sound/KelSound.h"

CTaskEventNotice::CTaskEventNotice(CTaskManager* manager, CPhase* phase, CCommandMsg* command)
    : CKelFreeTask(manager), m_phase(phase), m_command(command)
{
}

CTaskEventNotice::~CTaskEventNotice()
{
  if (m_shown)
  {
    if (CInterfManager* interfaces = GetInterfManager())
      interfaces->HideInterface(m_shown.get());
    m_shown.reset();
  }
  // Acknowledged last, once the interface is hidden and deleted.
  if (m_command != nullptr)
    m_command->Acknowledge();
}

void CTaskEventNotice::Show(CInterface* next)
{
  CInterfManager* interfaces = GetInterfManager();
  if (m_shown)
  {
    if (interfaces != nullptr)
      interfaces->HideInterface(m_shown.get());
    // Released to a later deletion because the call may come from a button handler of this very
    // interface.
    DeleteLater(m_shown.release());
  }
  m_shown.reset(next);
  if (m_shown && interfaces != nullptr)
    interfaces->ShowInterface(m_shown.get());
}

void CTaskEventNotice::ShowBox(const char* text, CKelMsgBoxButtonHandler* onButton)
{
  // Without a handler the button gets OnEndButton, which makes this the last box.
  if (onButton == nullptr)
    onButton = new CKelMsgBoxButtonHandlerTempl<CTaskEventNotice>(this, &CTaskEventNotice::OnEndButton);
  Show(new CKelmoraMsgBox(text, 0, onButton, nullptr, false));
}

void CTaskEventNotice::OnEndButton(CKelmoraMsgBox*, bool)
{
  End();
}

void CTaskEventNotice::End()
{
  // Repeated calls are ignored, so the task is closed only once.
  if (m_ended)
    return;
  m_ended = true;
  // The task goes with what it shows at the top of the next loop pass.
  ClosePopup(this);
}

void CTaskEventNotice::PlayEffect(SoundEffect effect)
{
  if (const SmartPtr<KelSound> sound = KelSound::Get())
    sound->PlaySound(effect, nullptr);
}
