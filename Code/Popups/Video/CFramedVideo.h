#pragma once

#include "Platform/Os/Rect.h"

#include <memory>
#include <string>

class CButtonInterf;
class CInterface;
class CKelmoraID;
class CSmackMovie;
class IDisplay;

// A campaign's video played once in a frame of a full-screen screen, with
// the screen's replay button: the button stays disabled while the video
// plays and becomes usable when it ends. The video advances from the
// shell's idle time, only while the screen is active and the game is in
// the foreground. A screen without video keeps its replay button disabled.
class CFramedVideo
{
public:
  // The video of the name (no extension) in the briefing folder; none for
  // an empty name or a file that does not open (logged).
  CFramedVideo(CInterface& screen, const RECT& frame, CButtonInterf* replay, const char* name);
  ~CFramedVideo();
  CFramedVideo(const CFramedVideo&) = delete;
  CFramedVideo& operator=(const CFramedVideo&) = delete;

  bool HasVideo() const { return m_movie != nullptr; }
  bool IsPlaying() const;
  // Whether the screen is active and the application in the foreground.
  void SetActive(bool active);
  bool IsActive() const { return m_active; }
  void Draw(IDisplay* display);
  // From the first frame again, the replay button disabled.
  void Replay();
  // Stops listening to the idle time (the screen is leaving).
  void Stop();
  // One idle pass: the next frame when one is due, the replay button once
  // the video has ended.
  bool OnIdle();

  // The path of a campaign video of that name.
  static std::string VideoPath(const char* name);

private:
  CInterface& m_screen;
  RECT m_frame;
  CButtonInterf* m_replay;
  std::unique_ptr<CSmackMovie> m_movie;
  bool m_active = false;
  int m_idleId = 0;
};

// The names of the videos of a campaign scenario: around its briefing, its
// win and its loss; empty when the scenario is in no campaign of the list.
struct ScenarioVideos
{
  std::string briefing;
  std::string win;
  std::string lose;
};
ScenarioVideos FindScenarioVideos(const CKelmoraID& campaignId, const CKelmoraID& scenarioId);
