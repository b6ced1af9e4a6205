#pragma once

#include "Popups/Events/CEventPopup.h"

class CCmdTurnInfoMsg;

// The start of the player's turn, fed by the turn information command: the
// turn's number, its income by kind and, when the objective is to turn the
// land, the player's share. Confirming goes on with the turn's further
// notices (the handler, used once); the popup plays the report sound when
// it comes up.
class CBeginTurnInterf : public CEventPopup
{
public:
  CBeginTurnInterf(ITask* openingTask, CPhase* phase, const CCmdTurnInfoMsg& command,
                   CButtonIntHandler* onContinue = nullptr);

  void OnActivate(bool active, bool byApplication) override;
};
