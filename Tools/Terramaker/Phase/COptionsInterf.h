#pragma once

#include "Interface/Screens/CPopupInterf.h"

class ITask;

namespace terramaker
{
class CPhase;

// The options popup of the editing phase ("DLG_OPTIONS"): save with its
// message, back to the main menu (asking first when the scenario changed),
// close. Made and owned by the task that opens it; closing ends that task.
// Where nothing under the pointer has a cursor the popup shows the default
// one.
class COptionsInterf : public CPopupInterf
{
public:
  COptionsInterf(ITask* openingTask, CPhase* phase);
  ~COptionsInterf() override;

  void OnSave();
  void OnQuit();
  void OnClose();
  void FindCursor(CInterfCursor** result, const POINT& point) override;

private:
  ITask* m_task;
  CPhase* m_phase;
};
}
