#pragma once

#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

namespace terramaker
{
class CScenHintAddTask;

// A new hint: its turn (1 to 99) and its text of at most 254 characters.
class CScenHintAddInterf : public CScenBaseInterf
{
public:
  static constexpr int kTextLimit = 254;

  explicit CScenHintAddInterf(CScenHintAddTask* task);

private:
  void OnOk();
  void OnCancel();

  CScenHintAddTask* m_task;
};
}
