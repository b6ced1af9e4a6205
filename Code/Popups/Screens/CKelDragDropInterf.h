#pragma once

#include "Client/Session/CNotifyClient.h"
#include "Client/Session/CNotifyCommand.h"
#include "Interface/DragDrop/CDragAndDropInterf.h"
#include "Popups/DragDrop/IResetStackExt.h"

#include <memory>

class CPhase;
class CPhaseGame;
class ClientListenerRegistration;
class IDisplay;
class ITask;

// The base of the game's popups whose controls drag units and items: it
// hears the client's changed objects and commands for as long as it lives,
// passes command starts and ends on to its current task when that task
// hears commands, and answers the unit groups' hooks neutrally.
class CKelDragDropInterf : public CDragAndDropInterf,
                           public IResetStackExt,
                           public CNotifyClient,
                           public CNotifyCommand
{
public:
  CKelDragDropInterf(const char* dialogName, ITask* openingTask, CPhase* phase);
  ~CKelDragDropInterf() override;

  void OnCommandStart(CCommandMsg* command) override;
  void OnCommandEnd(CCommandMsg* command) override;

  // Takes nothing and answers true; screens that hire replace it.
  bool EnrollUnit(const CKelmoraID& unitType, int32_t position, const RECT& rect, int32_t value) override;
  bool ResetStack(int32_t first, int32_t second) override;
  // A stack's last unit stays unless a screen allows it.
  bool CanTakeLastUnit() override;
  void ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode) override;

  CPhase* GetPhase() const { return m_phase; }
  // The phase as the game phase; null in a phase of another kind.
  CPhaseGame* GetPhaseGame() const;
  ITask* GetOpeningTask() const { return m_task; }
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);

protected:
  void Close();

private:
  // The current task when it hears commands; null otherwise.
  CNotifyCommand* CommandTask();

  ITask* m_task;
  CPhase* m_phase;
  std::unique_ptr<ClientListenerRegistration> m_registration;
};
