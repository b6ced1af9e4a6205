#pragma once

#include "Popups/Video/CFramedVideoScreen.h"

class CPhaseGame;

// The scenario's briefing page: its name, its description and its
// objective in a scrolling text, and the scenario's briefing video in a
// frame. Continue (Enter, Esc) leads on to the strategic map; Replay
// (space) plays the video again once it has ended.
class CBriefingBase : public CFramedVideoScreen
{
public:
  explicit CBriefingBase(CPhaseGame* phase);

  CPhaseGame* GetPhaseGame() const { return m_phase; }

private:
  CPhaseGame* m_phase;
};

// The opening briefing: Continue shows the strategic map for the first time.
class CBriefingInterf : public CBriefingBase
{
public:
  using CBriefingBase::CBriefingBase;

protected:
  void GoOn() override;
};

// The briefing called up again from the map: Continue returns there.
class CBriefingInGame : public CBriefingBase
{
public:
  using CBriefingBase::CBriefingBase;

protected:
  void GoOn() override;
};
