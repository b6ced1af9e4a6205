/*
 * Runs the object screen of the map editor: the radio group gives a tool index, CreateDefaultTask
 * turns that index into a task and the task manager takes it. m_tool is the state behind this;
 * SelectTool and ResetTool change it, and BindPanel writes it back to the group. The landmark,
 * crystal and player buttons set their own task without touching m_tool, so the group's tool is
 * still known when they are done. A panel dialog has to pass through BindPanel before its controls
 * reach this view.
 */
#include "Terramaker/Panels/CObjectInterf.h"

#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Handlers/CToggleHandler.h"
#include "Interface/Tasks/CNullTask.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Utils/InterfBinders.h"
#include "Terramaker/Panels/PanelControls.h"
#include "Terramaker/Tasks/Object/CTaskAddCrystal.h"
#include "Terramaker/Tasks/Object/CTaskAddLandmark.h"
#include "Terramaker/Tasks/Object/CTaskAddPlayer.h"
#include "Terramaker/Tasks/Object/CTaskAddRoad.h"
#include "Terramaker/Tasks/Object/CTaskAddRuin.h"
#include "Terramaker/Tasks/Object/CTaskAddStack.h"
#include "Terramaker/Tasks/Object/CTaskObjAddSite.h"
#include "Terramaker/Tasks/Object/CTaskObjBag.h"
#include "Terramaker/Tasks/Object/CTaskObjCity.h"
#include "Terramaker/Tasks/Object/CTaskObjErase.h"
#include "Terramaker/Tasks/Object/CTaskObjMove.h"
#include "Terramaker/Tasks/Object/CTaskObjProp.h"

namespace terramaker
{
namespace
{
constexpr const char* kObjectPanel = "DLG_OBJECTS";
}

CObjectInterf::CObjectInterf(IMapViewHost& host) : CIsoView(host, kObjectPanel)
{
  DisablePanelButton(GetIsoDialog(), "BTN_OBJECTS");
  const auto* radio = FindPanelControl<CRadioButtonInterf>(GetPanelDialog(), "RAD_OBJECTS");
  // The selection found in the new dialog decides the first tool; a missing group or a negative
  // index falls back to kProperties. This has to come before BindPanel, which writes m_tool to the
  // group and would overwrite that selection with the initial value.
  SelectTool(radio != nullptr && radio->GetSelected() >= 0 ? radio->GetSelected() : kProperties);
  if (!IsGridOn())
  {
    HideGrid();
  }
  BindPanel();
  ClearTask();
}

CObjectInterf::~CObjectInterf()
{
  // Tasks are made with a reference to this view, so the current one is cleared while the view's
  // own members still exist.
  ClearTask();
}

// Called for the first dialog and again after ReplacePanel, because the handlers belong to the
// controls of one dialog, not to the view.
void CObjectInterf::BindPanel()
{
  CDialogInterf* panel = GetPanelDialog();
  BindRadioButton(panel, "RAD_OBJECTS", kObjectPanel,
                  new CRButtonHandlerTempl<CObjectInterf>(this, &CObjectInterf::SelectTool));
  BindButton(panel, "BTN_LANDMARK", kObjectPanel,
             new CButtonIntHandlerTempl<CObjectInterf>(this, &CObjectInterf::OnLandmarkButton));
  BindButton(panel, "BTN_EXCEPT", kObjectPanel,
             new CButtonIntHandlerTempl<CObjectInterf>(this, &CObjectInterf::OnCrystalButton));
  BindButton(panel, "BTN_ADD_PLAYER", kObjectPanel,
             new CButtonIntHandlerTempl<CObjectInterf>(this, &CObjectInterf::OnPlayerButton));
  BindGridToggle(panel, kObjectPanel,
                 new CToggleHandlerTempl<CObjectInterf>(this, &CObjectInterf::OnGridToggle));
  SelectRadio(m_tool);
}

ITask* CObjectInterf::CreateDefaultTask()
{
  // The site tools share one task class and differ only in the category. An index outside the
  // list, such as -1 or kToolCount (12), yields a CNullTask, so the result is a task for every
  // index.
  switch (m_tool)
  {
  case kProperties:
    return new CTaskObjProp(*this);
  case kMove:
    return new CTaskObjMove(*this);
  case kErase:
    return new CTaskObjErase(*this);
  case kVillage:
    return new CTaskObjCity(*this);
  case kMerchant:
    return new CTaskObjAddSite(*this, LSiteCategory::L_MERCHANT);
  case kMageTower:
    return new CTaskObjAddSite(*this, LSiteCategory::L_MAGE_TOWER);
  case kRuin:
    return new CTaskAddRuin(*this);
  case kRoad:
    return new CTaskAddRoad(*this);
  case kStack:
    return new CTaskAddStack(*this);
  case kBag:
    return new CTaskObjBag(*this);
  case kMercenaries:
    return new CTaskObjAddSite(*this, LSiteCategory::L_MERCENARIES);
  case kTrainer:
    return new CTaskObjAddSite(*this, LSiteCategory::L_TRAINER);
  default:
    return new CNullTask(GetTaskManager());
  }
}

void CObjectInterf::SelectTool(int index)
{
  // Stored first, because CreateDefaultTask takes no argument and reads m_tool.
  m_tool = index;
  GetTaskManager()->SetTask(CreateDefaultTask());
}

void CObjectInterf::SelectRadio(int index)
{
  if (auto* radio = FindPanelControl<CRadioButtonInterf>(GetPanelDialog(), "RAD_OBJECTS"))
  {
    radio->SetSelected(index);
    radio->Invalidate();
  }
}

void CObjectInterf::ResetTool()
{
  // The chosen tool follows what the radio group shows, so that the panel's
  // next default task is the tool shown, not the placement tool chosen
  // before.
  m_tool = m_tool == kMove ? kMove : kProperties;
  // Only kMove outlives the reset: after kRoad (7) or kErase (2) m_tool is now 0, so this makes a
  // properties task.
  GetTaskManager()->SetTask(CreateDefaultTask());
  SelectRadio(m_tool);
}

void CObjectInterf::RestorePanel()
{
  ReplacePanel(kObjectPanel);
  BindPanel();
  ClearTask();
}

void CObjectInterf::OnLandmarkButton()
{
  GetTaskManager()->SetTask(new CTaskAddLandmark(*this));
}

void CObjectInterf::OnCrystalButton()
{
  GetTaskManager()->SetTask(new CTaskAddCrystal(*this));
}

void CObjectInterf::OnPlayerButton()
{
  GetTaskManager()->SetTask(new CTaskAddPlayer(*this));
}

void CObjectInterf::OnGridToggle(bool checked, CToggleButton*)
{
  if (checked)
  {
    ShowGrid();
  }
  else
  {
    HideGrid();
  }
}
}
