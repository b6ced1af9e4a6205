#include "Interface/Screens/CFullScreenInterf.h"

#include "Engine/Display/DisplayFill.h"
#include "Engine/Display/IDisplay.h"
#include "Interface/CInterfManager.h"
#include "Interface/Tasks/CNullTask.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Utils/SymbolCursor.h"

namespace
{
RECT ScreenRect()
{
  CInterfManager* manager = CInterfManager::Get().Get();
  return manager ? manager->GetScreenRect() : RECT{};
}
}

CFullScreenInterf::CFullScreenInterf()
    : CInterface(nullptr, ScreenRect()), m_tasks(std::make_unique<CTaskManager>(this))
{
}

CFullScreenInterf::~CFullScreenInterf()
{
  m_tasks.reset();
}

void CFullScreenInterf::Draw(IDisplay* display)
{
  if (!display)
    return;
  FillDisplay(display, 0);
  CInterface::Draw(display);
}

int CFullScreenInterf::OnMouseMove(const POINT& point)
{
  m_tasks->GetTask()->OnMouseMove(point);
  return CInterface::OnMouseMove(point);
}

int CFullScreenInterf::OnMouseButton(std::uint16_t message, const POINT& point)
{
  if (m_tasks->GetTask()->OnMouseButton(message, point))
    return 1;
  return CInterface::OnMouseButton(message, point);
}

int CFullScreenInterf::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (m_tasks->GetTask()->OnKey(key, keyData))
    return 1;
  return CInterface::OnKey(key, keyData);
}

void CFullScreenInterf::FindCursor(CInterfCursor** result, const POINT& point)
{
  if (m_tasks->GetTask()->FindCursor(result, point) && *result)
    return;
  CInterface::FindCursor(result, point);
  if (*result)
    return;
  SetCursor(CreateSymbolCursor(0));
  *result = GetCursor();
}

void CFullScreenInterf::FindToolTip(CInterfToolTip** result, const POINT& point)
{
  CInterface::FindToolTip(result, point);
}

ITask* CFullScreenInterf::CreateDefaultTask()
{
  return new CNullTask(m_tasks.get());
}
