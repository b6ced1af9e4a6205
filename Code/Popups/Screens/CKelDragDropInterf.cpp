/*
 * Runs a drag-and-drop popup from opening to closing. The constructor gives the dialog's text
 * boxes and pictures a painter that copies the popup's background, then subscribes to the phase,
 * and the destructor ends both subscriptions. In between, command notices are relayed to whichever
 * task is current, and keys pass the Esc check before they reach the drag-and-drop base. The
 * layout helpers take controls out of the dialog, so a control taken once is not found a second
 * time. A null phase is allowed: the popup then hears nothing and shows no gold.
 */
#include "Popups/Screens/CKelDragDropInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Session/CPhase.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Utils/ControlPainters.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/PlayerMeans.h"
#include "Sound/KelSound.h"

#include <set>
#include <string>

namespace
{
// A layout picture the dialog lacks: the control would land at (0, 0).
// Logged once per dialog and name. Main thread only.
void ReportMissingLayoutPicture(const std::string& dialog, const std::string& name)
{
  static std::set<std::string> reported;
  // The slash keeps the two parts of the key apart: dialog "AB" with name "C" and dialog "A" with
  // name "BC" are logged separately.
  if (!reported.insert(dialog + "/" + name).second)
    return;
  ReportInterfError(("InterfUtils: Can't find picture " + name + " in interface " + dialog).c_str());
}
}

CKelDragDropInterf::CKelDragDropInterf(const char* dialogName, ITask* openingTask, CPhase* phase)
    : CDragAndDropInterf(dialogName, 0), m_task(openingTask), m_phase(phase)
{
  // Every text box and picture sits on the popup's artwork: it paints that
  // artwork behind it rather than its script colour. The screens replace
  // the painter of a control they fill themselves.
  PaintBehindControls(
      GetDialog(), painted::kTextBoxes | painted::kPictures,
      [this]
      { return new CEraseBgHandlerTempl<CKelDragDropInterf>(this, &CKelDragDropInterf::EraseBackground); });
  if (m_phase != nullptr)
  {
    // The two subscriptions end differently: the client one is an object the popup owns, the
    // command one has to be removed by hand in the destructor.
    m_registration = m_phase->AddClientListener(this);
    m_phase->AddCommandListener(this);
  }
}

CKelDragDropInterf::~CKelDragDropInterf()
{
  if (m_phase != nullptr)
  {
    m_phase->RemoveCommandListener(this);
  }
  // Dropped in the body, before the popup's members and bases are torn down, because the phase was
  // given a pointer to this object.
  m_registration.reset();
}

CNotifyCommand* CKelDragDropInterf::CommandTask()
{
  // Looked up afresh for each notice, since the current task can change while the popup is open. A
  // task that is no CNotifyCommand casts to null and the notice is dropped.
  CTaskManager* tasks = GetTaskManager();
  return tasks != nullptr ? dynamic_cast<CNotifyCommand*>(tasks->GetTask()) : nullptr;
}

void CKelDragDropInterf::OnCommandStart(CCommandMsg* command)
{
  if (CNotifyCommand* task = CommandTask())
  {
    task->OnCommandStart(command);
  }
}

void CKelDragDropInterf::OnCommandEnd(CCommandMsg* command)
{
  if (CNotifyCommand* task = CommandTask())
  {
    task->OnCommandEnd(command);
  }
}

bool CKelDragDropInterf::EnrollUnit(const CKelmoraID&, int32_t, const RECT&, int32_t)
{
  return true;
}

bool CKelDragDropInterf::ResetStack(int32_t, int32_t)
{
  return true;
}

bool CKelDragDropInterf::CanTakeLastUnit()
{
  return false;
}

void CKelDragDropInterf::ListEnrollUnits(std::vector<CKelmoraID>&, int32_t) {}

CPhaseGame* CKelDragDropInterf::GetPhaseGame() const
{
  // The cast of a null phase is null too, so callers need one check for both no phase and a phase
  // of another kind.
  return dynamic_cast<CPhaseGame*>(m_phase);
}

void CKelDragDropInterf::ShowEncyclopedia(const CKelmoraID& subject, int mode) const
{
  if (CPhaseGame* game = GetPhaseGame())
    game->ShowEncyclopedia(subject, mode);
}

void CKelDragDropInterf::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  CopyBackgroundRect(display, offset, rect, GetBackground());
}

void CKelDragDropInterf::EraseLineBackground(IDisplay* display, const RECT& line)
{
  // The negated corner moves screen positions onto the line's surface: a line at left 40, top 100
  // gives the offset (-40, -100), which brings that corner to (0, 0).
  EraseBackground(display, POINT{-line.left, -line.top}, line);
}

void CKelDragDropInterf::Close()
{
  ClosePopup(m_task);
}

int CKelDragDropInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // During a drag Esc goes on to the base class instead, as it does while m_escapeCloses is false,
  // its initial value.
  if (m_escapeCloses && key == kEscapeKey && GetDragSource() == nullptr)
  {
    Close();
    return 1;
  }
  return CDragAndDropInterf::OnKey(key, keyData);
}

RECT CKelDragDropInterf::TakeLayoutRect(const char* name)
{
  CDialogInterf* dialog = GetDialog();
  CInterface* control = dialog ? dialog->FindControl(name) : nullptr;
  if (control == nullptr)
  {
    ReportMissingLayoutPicture(dialog != nullptr ? dialog->GetName() : "", name != nullptr ? name : "");
    return RECT{0, 0, 0, 0};
  }
  // Copied before the deletion below, after which the control must not be touched.
  const RECT rect = control->GetRect();
  dialog->DeleteControl(name);
  return rect;
}

void CKelDragDropInterf::DropLayoutControl(const char* name)
{
  CDialogInterf* dialog = GetDialog();
  // A missing control is passed over without the log entry TakeLayoutRect would make.
  if (dialog != nullptr && dialog->FindControl(name) != nullptr)
    dialog->DeleteControl(name);
}

CButtonIntHandler* CKelDragDropInterf::NewCloseHandler()
{
  return new CButtonIntHandlerTempl<CKelDragDropInterf>(this, &CKelDragDropInterf::Close);
}

CEraseBgHandler* CKelDragDropInterf::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelDragDropInterf>(this, &CKelDragDropInterf::EraseBackground);
}

void CKelDragDropInterf::ShowPlayerGold(const char* name)
{
  const CKelmoraID* playerId = m_phase ? m_phase->GetPlayerId() : nullptr;
  const CKelPlayer* player = playerId ? FindPlayer(m_phase->GetObjectMap(), *playerId) : nullptr;
  // With no phase, no local player or no such player in the map, the text box keeps what it shows.
  if (player == nullptr)
    return;
  // Narrowed to a signed 16-bit amount: a value of 40000 would be shown as -25536.
  const int gold = static_cast<std::int16_t>(player->GetBank().Get(0));
  SetControlText(GetDialog(), name, std::to_string(gold).c_str(), NewEraser());
}

void CKelDragDropInterf::PlayScreenSound(const char* name)
{
  if (SmartPtr<KelSound> sound = KelSound::Get())
    sound->PlayByName(name, nullptr);
}
