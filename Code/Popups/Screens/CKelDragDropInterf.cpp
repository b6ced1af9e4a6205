#include "Popups/Screens/CKelDragDropInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Client/Session/CPhase.h"
#include "Client/Session/ClientListenerRegistration.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Tasks/ClosePopup.h"

CKelDragDropInterf::CKelDragDropInterf(const char* dialogName, ITask* openingTask, CPhase* phase)
    : CDragAndDropInterf(dialogName, 0), m_task(openingTask), m_phase(phase)
{
  if (m_phase != nullptr)
  {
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
  m_registration.reset();
}

CNotifyCommand* CKelDragDropInterf::CommandTask()
{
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
  return dynamic_cast<CPhaseGame*>(m_phase);
}

void CKelDragDropInterf::EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect)
{
  CopyBackgroundRect(display, offset, rect, GetBackground());
}

void CKelDragDropInterf::Close()
{
  ClosePopup(m_task);
}
