#pragma once

#include "Popups/Video/CFramedVideoScreen.h"

#include <string>

class CPhaseEndGame;

// The screen a scenario ends on: the debriefing of the won or lost
// scenario in a scrolling text and, in a campaign, the campaign's win or
// lose video in a frame. Close (Enter, Esc) hands back to the end-of-game
// phase; Replay (space) plays the video again once it has ended.
class CEndScenarioInterf : public CFramedVideoScreen
{
public:
  explicit CEndScenarioInterf(CPhaseEndGame* phase);

  void OnClose() { OnGoOn(); }

  bool IsWon() const { return m_won; }
  // The debriefing shown.
  const std::string& GetDebriefing() const { return m_debriefing; }

protected:
  void GoOn() override;

private:
  CPhaseEndGame* m_phase;
  bool m_won;
  std::string m_debriefing;
};
