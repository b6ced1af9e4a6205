#pragma once

#include "Interface/Tasks/CFreeTask.h"

#include <cstddef>
#include <memory>

class CCmdTurnInfoMsg;
class CInterface;
class CKelmoraMsgBox;
class CPhase;

// The start of the local player's turn as the map shows it: the turn's
// report (or, for a resumed game or a joining player, a box with the turn's
// number), then the scenario's hints for this turn one box after another.
// The task holds the turn information command and acknowledges it when it
// ends, so the command queue goes on only after the player has read all.
class CTaskBeginTurn : public CFreeTask
{
public:
  CTaskBeginTurn(CTaskManager* manager, CPhase* phase, CCmdTurnInfoMsg* command);
  ~CTaskBeginTurn() override;

  // After the report: the next hint of the turn, or the end of the task.
  void ShowHints();
  // What the task shows now (the report or a box); null once it has ended.
  CInterface* GetShown() const { return m_shown.get(); }

private:
  void OnHintButton(CKelmoraMsgBox* box, bool ok);
  void OnEndButton(CKelmoraMsgBox* box, bool ok);
  // Replaces what is shown; the old one goes after this pass, since its own
  // button usually asks for the change.
  void Show(CInterface* next);
  void ShowBox(const char* text, void (CTaskBeginTurn::*onButton)(CKelmoraMsgBox*, bool));
  void End();

  CPhase* m_phase;
  CCmdTurnInfoMsg* m_command;
  std::unique_ptr<CInterface> m_shown;
  std::size_t m_hint = 0;
  bool m_ended = false;
};
