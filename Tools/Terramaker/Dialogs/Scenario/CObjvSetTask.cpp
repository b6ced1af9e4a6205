/*
 * Hands the objectives dialog to the category dialog through the task and shows the latter at
 * once.
 */
#include "Terramaker/Dialogs/Scenario/CObjvSetTask.h"

#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjvSetInterf.h"

namespace terramaker
{
CObjvSetTask::CObjvSetTask(CObjectivesInterf* owner) : CDialogTask(owner), m_objectives(owner)
{
  Show(new CObjvSetInterf(this));
}
}
