/*
 * Opens the add-hint dialog as soon as the task is made.
 */
#include "Terramaker/Dialogs/Scenario/CScenHintAddTask.h"

#include "Terramaker/Dialogs/Scenario/CScenHintAddInterf.h"
#include "Terramaker/Dialogs/Scenario/CScenHintInterf.h"

namespace terramaker
{
CScenHintAddTask::CScenHintAddTask(CScenHintInterf* owner) : CDialogTask(owner), m_hints(owner)
{
  // m_hints is already set here, as the dialog's constructor reads it through GetHints.
  Show(new CScenHintAddInterf(this));
}
}
