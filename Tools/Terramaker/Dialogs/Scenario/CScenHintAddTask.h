#pragma once

#include "Terramaker/Dialogs/Tasks/CDialogTask.h"

namespace terramaker
{
class CScenHintInterf;

// The add-hint dialog over the hint dialog.
class CScenHintAddTask : public CDialogTask
{
public:
  explicit CScenHintAddTask(CScenHintInterf* owner);
  CScenHintInterf* GetHints() const { return m_hints; }

private:
  CScenHintInterf* m_hints;
};
}
