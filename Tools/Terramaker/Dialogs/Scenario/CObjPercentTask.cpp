/*
 * Opens the percentage dialog over the objectives dialog; the owner is stored first because the
 * new dialog's constructor asks for it.
 */
#include "Terramaker/Dialogs/Scenario/CObjPercentTask.h"

#include "Terramaker/Dialogs/Scenario/CObjPercentInterf.h"
#include "Terramaker/Dialogs/Scenario/CObjectivesInterf.h"

namespace terramaker
{
CObjPercentTask::CObjPercentTask(CObjectivesInterf* owner) : CDialogTask(owner), m_objectives(owner)
{
  Show(new CObjPercentInterf(this));
}
}
