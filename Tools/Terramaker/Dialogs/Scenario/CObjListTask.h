#pragma once

#include "Data/Enums/Enumerations.h"
#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

namespace terramaker
{
class CObjectivesInterf;

// The list of the stacks, ruins or cities that may be the objective, over
// the objectives dialog.
class CObjListTask : public CDialogTask
{
public:
  CObjListTask(CObjectivesInterf* owner, const LObjectiveCategory& category);
  CObjectivesInterf* GetObjectives() const { return m_objectives; }

private:
  CObjectivesInterf* m_objectives;
};
}
