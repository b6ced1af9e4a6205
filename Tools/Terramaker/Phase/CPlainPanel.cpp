/*
 * A bare frame screen that leads to the phase's panels and options. Buttons and keys end in a
 * handler that first clears the current task, then either asks the phase for a panel or sets the
 * task that opens the popup.
 */
#include "Terramaker/Phase/CPlainPanel.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Platform/Input/VirtualKeys.h"
#include "Popups/Tasks/CTaskOpenInterf.h"
#include "Terramaker/Phase/COptionsInterf.h"
#include "Terramaker/Phase/CPhase.h"

namespace terramaker
{
namespace
{
constexpr const char* kPlainPanelDialog = "DLG_ISO";
// Function key codes are consecutive, so VK_F1 + 3 is F4, just as + 1 and + 2 below are F2 and F3.
constexpr std::int32_t kPlainF4 = VK_F1 + 3;
}

CPlainPanel::CPlainPanel(CPhase& phase) : m_phase(phase)
{
  m_dialog = CreateDialogInterf(this, kPlainPanelDialog, true, POINT{0, 0}, SIZE{0, 0});
  BindButton(m_dialog, "BTN_PROPERTIES", kPlainPanelDialog,
             new CButtonIntHandlerTempl<CPlainPanel>(this, &CPlainPanel::OnInfo), VK_F1);
  BindButton(m_dialog, "BTN_MAP", kPlainPanelDialog,
             new CButtonIntHandlerTempl<CPlainPanel>(this, &CPlainPanel::OnMap), VK_F1 + 1);
  BindButton(m_dialog, "BTN_OBJECTS", kPlainPanelDialog,
             new CButtonIntHandlerTempl<CPlainPanel>(this, &CPlainPanel::OnObjects), VK_F1 + 2);
}

CPlainPanel::~CPlainPanel() = default;

int CPlainPanel::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  // F4 has no button to carry it, so it is caught here and reported as handled with 1; other keys
  // go to the base class.
  if (key == kPlainF4)
  {
    OpenOptions();
    return 1;
  }
  return CFullScreenInterf::OnKey(key, keyData);
}

void CPlainPanel::OpenOptions()
{
  CTaskManager* tasks = GetTaskManager();
  // Clearing first means the old task is dropped before the popup's task is constructed, not
  // after.
  tasks->SetTask(nullptr);
  tasks->SetTask(new CTaskOpenInterf<COptionsInterf, CPhase>(tasks, &m_phase));
}

void CPlainPanel::OnInfo()
{
  GetTaskManager()->SetTask(nullptr);
  m_phase.ShowInfoPanel();
}

void CPlainPanel::OnMap()
{
  GetTaskManager()->SetTask(nullptr);
  m_phase.ShowMapPanel();
}

void CPlainPanel::OnObjects()
{
  GetTaskManager()->SetTask(nullptr);
  m_phase.ShowObjectPanel();
}
}
