#pragma once

#include "Popups/Events/CTaskEventNotice.h"

#include "Base/CKelmoraID.h"

#include <cstddef>
#include <deque>

class CCmdTurnInfoMsg;
class CKelmoraMsgBox;

// The start of the local player's turn as the map shows it: the turn's
// report (or, for a resumed game or a joining player, a box with the turn's
// number), then the scenario's hints for this turn one box after another.
// The task holds the turn information command and acknowledges it when it
// ends, so the command queue goes on only after the player has read all.
class CTaskBeginTurn : public CTaskEventNotice
{
public:
  CTaskBeginTurn(CTaskManager* manager, CPhase* phase, CCmdTurnInfoMsg* command);

  // After the report: the next hint of the turn, or the end of the task.
  void ShowHints();
  // The next leader's choice of a gift, or the end of the task.
  void ShowNextUpgrade();
  // The stacks whose leaders still choose, one entry a pending level.
  const std::deque<CKelmoraID>& GetPendingUpgrades() const { return m_upgrades; }

private:
  void OnHintButton(CKelmoraMsgBox* box, bool ok);
  void CollectUpgrades();

  CCmdTurnInfoMsg* m_command;
  std::size_t m_hint = 0;
  std::deque<CKelmoraID> m_upgrades;
};
