#pragma once

#include "Base/CKelmoraID.h"
#include "Strategic/Tasks/CTaskStrat.h"
#include "Strategic/Tasks/MapTargets.h"

class CStratInterf;

// The base of the tasks that the stack panel's buttons start for the
// selected stack (plant a rod, exchange, pick up or drop): the panel shows
// the order's prompt while the task runs and the stack again when it ends.
// A click on no valid target is the plain map task's click.
class CTaskStackOrder : public CTaskStrat
{
public:
  CTaskStackOrder(CTaskManager* manager, CPhaseGame& phase, IStratSelect& selection,
                  const char* promptTextId);
  ~CTaskStackOrder() override;

  const CKelmoraID& GetStackId() const { return m_stack; }

protected:
  // The strategic screen when it is the phase's screen.
  CStratInterf* GetStratScreen() const;
  bool IsStackBusy() const;
  MapTargetView MakeOrderView() const;
  // Ends this task from one of its own members: it stops being the screen's
  // task at once and is deleted later.
  void EndTask();

private:
  CKelmoraID m_stack;
};
