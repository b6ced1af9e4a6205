#pragma once

#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

namespace terramaker
{
class CObjectivesInterf;

// The category dialog over the objectives dialog.
class CObjvSetTask : public CDialogTask
{
public:
  explicit CObjvSetTask(CObjectivesInterf* owner);
  CObjectivesInterf* GetObjectives() const { return m_objectives; }

private:
  CObjectivesInterf* m_objectives;
};
}
