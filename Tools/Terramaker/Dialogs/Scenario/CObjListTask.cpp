/*
 * Opens the target list over the objectives dialog; the owner is stored before Show because the
 * list's constructor asks the task for it.
 */
#include "Terramaker/Dialogs/Scenario/CObjListTask.h"

#include "Terramaker/Dialogs/Scenario/CObjListInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"

namespace terramaker
{
CObjListTask::CObjListTask(CObjectivesInterf* owner, const LObjectiveCategory& category)
    : CDialogTask(owner), m_objectives(owner)
{
  Show(new CObjListInterf(this, category));
}
}
