/*
 * Asks for a leader's name and then orders the hiring of that leader in the given fortification.
 * The edit box opens with a proposed name; OK checks what it holds and either places the order and
 * closes, or shows a message and stays open for another try. That message box is held through the
 * raw pointer m_message, so the ways out of it all lead through RemoveMessage, which hides it,
 * schedules its deletion and clears the pointer.
 */
#include "Popups/Stacks/Hire/CChangeLeaderNameInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Texts/TypedEditBox.h"
#include "Base/Shell/DeleteLater.h"
#include "Data/Texts/TypedText.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Stacks/Hire/LeaderNaming.h"
#include "Sound/KelSound.h"

#include <string>

namespace
{
constexpr const char* kLeaderNameDialog = "DLG_GETINFO_BOX";
constexpr int kLeaderNameOneButton = 0;
}

CChangeLeaderNameInterf::CChangeLeaderNameInterf(ITask* openingTask, CPhaseGame* phase,
                                                 const CKelmoraID& unitType,
                                                 const CKelmoraID& fortificationId)
    : CKelPopupInterf(kLeaderNameDialog, openingTask, phase), m_phase(phase), m_unitType(unitType),
      m_fortificationId(fortificationId)
{
  CDialogInterf* dialog = GetDialog();
  SetControlText(dialog, "TXT_EXPLANATION", InterfText(CKelmoraID("X005TA0086")),
                 new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground));
  if (CEditBoxInterf* edit = GetEdit())
  {
    // The typing limits are in place before the proposed name is put in, so they apply from the
    // first edit of the player.
    LimitTyping(edit, typedtext::kLeaderName);
    edit->SetText(ProposeLeaderName(unitType).c_str());
    edit->SetEraseBgHandler(
        new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground));
  }
  BindButton(dialog, "BTN_OK", kLeaderNameDialog,
             new CButtonIntHandlerTempl<CChangeLeaderNameInterf>(this, &CChangeLeaderNameInterf::OnConfirm),
             kEnterKey);
  BindButton(dialog, "BTN_CANCEL", kLeaderNameDialog,
             new CButtonIntHandlerTempl<CChangeLeaderNameInterf>(this, &CChangeLeaderNameInterf::OnCancel),
             kEscapeKey);
  if (SmartPtr<KelSound> sound = KelSound::Get())
    sound->PlayByName("BKPOPUP", nullptr);
}

CChangeLeaderNameInterf::~CChangeLeaderNameInterf()
{
  // Covers a screen that goes while its message is still up; the message's handler points back to
  // this object and must not outlive it in use.
  RemoveMessage();
}

CEditBoxInterf* CChangeLeaderNameInterf::GetEdit()
{
  CDialogInterf* dialog = GetDialog();
  return FindControlAs<CEditBoxInterf>(dialog, "EDIT_GET_INFO");
}

void CChangeLeaderNameInterf::RemoveMessage()
{
  // Makes repeated calls harmless: OnCancel removes the message and the destructor calls this
  // again.
  if (m_message == nullptr)
    return;
  if (CInterfManager* interfaces = CInterfManager::Find())
    interfaces->HideInterface(m_message);
  // Deletion is put off because this also runs from OnMessageClosed, that is, from the message
  // box's own button handler, where deleting the box at once would destroy an object still in use.
  DeleteLater(m_message);
  m_message = nullptr;
}

void CChangeLeaderNameInterf::OnMessageClosed(CKelmoraMsgBox*, bool)
{
  RemoveMessage();
}

void CChangeLeaderNameInterf::OnConfirm()
{
  CEditBoxInterf* edit = GetEdit();
  // A missing edit box counts as an empty input and takes the same check as typed text.
  const std::string name = CheckedLeaderName(edit ? edit->GetText() : "");
  if (name.empty())
  {
    // An earlier message is removed first, as overwriting m_message would lose the only pointer to
    // it.
    RemoveMessage();
    m_message = new CKelmoraMsgBox(InterfText(CKelmoraID("X005TA0345")), kLeaderNameOneButton,
                                   new CKelMsgBoxButtonHandlerTempl<CChangeLeaderNameInterf>(
                                       this, &CChangeLeaderNameInterf::OnMessageClosed),
                                   nullptr, true);
    if (CInterfManager* interfaces = CInterfManager::Find())
      interfaces->ShowInterface(m_message);
    return;
  }
  // Reached only with a name that passed the check. Without a phase nothing is ordered, yet the
  // screen still closes.
  if (m_phase)
    m_phase->StackEnrollLeader(m_unitType, m_fortificationId, name.c_str());
  Close();
}

void CChangeLeaderNameInterf::OnCancel()
{
  // Nothing is hired: the leader goes back to the list unnamed.
  RemoveMessage();
  Close();
}
