#pragma once

#include "Popups/Screens/CKelFullScreenInterf.h"

#include <memory>

class CFramedVideo;
class CPhaseGame;
class CScrollTextInterf;

// The scenario's briefing page: its name, its description and its
// objective in a scrolling text, and the scenario's briefing video in a
// frame. Continue (Enter, Esc) leads on to the strategic map; Replay
// (space) plays the video again once it has ended.
class CBriefingBase : public CKelFullScreenInterf
{
public:
  explicit CBriefingBase(CPhaseGame* phase);
  ~CBriefingBase() override;

  void Draw(IDisplay* display) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;

  void OnReplay();
  void OnContinue();

  CPhaseGame* GetPhaseGame() const { return m_phase; }
  CScrollTextInterf* GetText() const { return m_text; }
  const CFramedVideo* GetVideo() const { return m_video.get(); }

protected:
  // Where Continue leads; the briefing is replaced there, so nothing of it
  // may be touched afterwards.
  virtual void Continue() = 0;

private:
  CPhaseGame* m_phase;
  CScrollTextInterf* m_text = nullptr; // a child of the dialog
  std::unique_ptr<CFramedVideo> m_video;
};

// The opening briefing: Continue shows the strategic map for the first time.
class CBriefingInterf : public CBriefingBase
{
public:
  using CBriefingBase::CBriefingBase;

protected:
  void Continue() override;
};

// The briefing called up again from the map: Continue returns there.
class CBriefingInGame : public CBriefingBase
{
public:
  using CBriefingBase::CBriefingBase;

protected:
  void Continue() override;
};
