/*
 * Builds the scenario panel and connects its four buttons to the scenario-wide dialogs. Each
 * handler calls Open with its dialog; Open asks the host for a matching task and makes it the
 * view's current one.
 */
#include "Terramaker/Panels/CInfoInterf.h"

#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Utils/InterfBinders.h"
#include "Terramaker/Panels/PanelControls.h"

namespace terramaker
{
namespace
{
constexpr const char* kInfoPanel = "DLG_INFO";
}

CInfoInterf::CInfoInterf(IMapViewHost& host) : CIsoView(host, kInfoPanel)
{
  DisablePanelButton(GetIsoDialog(), "BTN_PROPERTIES");
  CDialogInterf* panel = GetPanelDialog();
  if (panel != nullptr)
  {
    panel->DeleteControl("BTN_HEAL");
  }
  using Handler = CButtonIntHandlerTempl<CInfoInterf>;
  BindButton(panel, "BTN_AI", kInfoPanel, new Handler(this, &CInfoInterf::OnDiplomacy));
  BindButton(panel, "BTN_OBJECTIVE", kInfoPanel, new Handler(this, &CInfoInterf::OnObjectives));
  BindButton(panel, "BTN_INFO", kInfoPanel, new Handler(this, &CInfoInterf::OnProperties));
  BindButton(panel, "BTN_HINT", kInfoPanel, new Handler(this, &CInfoInterf::OnHints));
}

CInfoInterf::~CInfoInterf()
{
  // The task is cleared here while the whole view still exists, as the base class is destroyed
  // only after this body.
  ClearTask();
}

void CInfoInterf::Open(ScenarioDialog which)
{
  CTaskManager* tasks = GetTaskManager();
  // When the host makes no task, the current one stays in place.
  if (ITask* task = GetHost().MakeScenarioDialogTask(tasks, which))
  {
    tasks->SetTask(task);
  }
}
}
