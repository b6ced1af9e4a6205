#include "Interface/Screens/CPopupInterf.h"

#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Interface/CInterfManager.h"
#include "Interface/Tasks/CNullTask.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Utils/GreySnapshot.h"

CPopupInterf::CPopupInterf(const char* dialogName, std::uint32_t parameter)
    : CPopupDialogInterf(dialogName), m_tasks(std::make_unique<CTaskManager>(this)), m_parameter(parameter)
{
}

CPopupInterf::~CPopupInterf()
{
  // The tasks go first: a task may still hold a box over this screen.
  m_tasks.reset();
}

int CPopupInterf::OnMouseMove(const POINT& point)
{
  m_tasks->GetTask()->OnMouseMove(point);
  return CPopupDialogInterf::OnMouseMove(point);
}

int CPopupInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (m_tasks->GetTask()->OnMouseButton(message, point))
    return 1;
  return CPopupDialogInterf::OnMouseButton(message, point);
}

int CPopupInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (m_tasks->GetTask()->OnKey(key, keyData))
    return 1;
  return CPopupDialogInterf::OnKey(key, keyData);
}

void CPopupInterf::FindCursor(CInterfCursor** result, const POINT& point)
{
  if (m_tasks->GetTask()->FindCursor(result, point) && *result)
    return;
  CPopupDialogInterf::FindCursor(result, point);
}

void CPopupInterf::FindToolTip(CInterfToolTip** result, const POINT& point)
{
  CPopupDialogInterf::FindToolTip(result, point);
}

void CPopupInterf::GrabBackground()
{
  SetBackground(CreateGreySnapshot(CInterfManager::Find(), IPrimaryDisplay::Get().Get()));
}

ITask* CPopupInterf::CreateDefaultTask()
{
  return new CNullTask(m_tasks.get());
}
