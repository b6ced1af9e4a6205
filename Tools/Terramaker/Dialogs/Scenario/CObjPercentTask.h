#pragma once

#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

namespace terramaker
{
class CObjectivesInterf;

// The share of the land to transform, over the objectives dialog.
class CObjPercentTask : public CDialogTask
{
public:
  explicit CObjPercentTask(CObjectivesInterf* owner);
  CObjectivesInterf* GetObjectives() const { return m_objectives; }

private:
  CObjectivesInterf* m_objectives;
};
}
