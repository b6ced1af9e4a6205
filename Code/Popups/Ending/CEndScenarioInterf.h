#pragma once

#include "Popups/Screens/CKelFullScreenInterf.h"

#include <cstdint>
#include <memory>
#include <string>

class CFramedVideo;
class CPhaseEndGame;
class CScrollTextInterf;

// The screen a scenario ends on: the debriefing of the won or lost
// scenario in a scrolling text and, in a campaign, the campaign's win or
// lose video in a frame. Close (Enter, Esc) hands back to the end-of-game
// phase; Replay (space) plays the video again once it has ended.
class CEndScenarioInterf : public CKelFullScreenInterf
{
public:
  explicit CEndScenarioInterf(CPhaseEndGame* phase);
  ~CEndScenarioInterf() override;

  void Draw(IDisplay* display) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;

  void OnReplay();
  void OnClose();

  bool IsWon() const { return m_won; }
  // The debriefing shown.
  const std::string& GetDebriefing() const { return m_debriefing; }
  CScrollTextInterf* GetText() const { return m_text; }
  const CFramedVideo* GetVideo() const { return m_video.get(); }

private:
  CPhaseEndGame* m_phase;
  bool m_won;
  std::string m_debriefing;
  CScrollTextInterf* m_text = nullptr; // a child of the dialog
  std::unique_ptr<CFramedVideo> m_video;
};
