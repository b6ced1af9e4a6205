#pragma once

#include "Popups/Screens/CKelFullScreenInterf.h"

#include <cstdint>
#include <memory>
#include <string>

class CFramedVideo;
class CScrollTextInterf;

// The names of a framed-video screen's controls in its dialog.
struct SFramedVideoControls
{
  const char* goOn;   // the button that leaves the screen (Enter; Esc too)
  const char* replay; // plays the video again once it has ended (space)
  const char* frame;  // the picture whose place the video takes
  const char* text;   // the scrolling text and its two buttons
  const char* up;
  const char* down;
};

// A full screen of a scenario's story: a text in a scrolling box and a
// video in a frame, with the music stopped. The go-on button (or Esc) stops
// the video and leaves; Replay plays the video again once it has ended.
class CFramedVideoScreen : public CKelFullScreenInterf
{
public:
  ~CFramedVideoScreen() override;

  void Draw(IDisplay* display) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;

  void OnReplay();
  void OnGoOn();

  CScrollTextInterf* GetText() const { return m_text; }
  const CFramedVideo* GetVideo() const { return m_video.get(); }

protected:
  CFramedVideoScreen(const char* dialogName, CPhase* phase, const SFramedVideoControls& controls);
  // Fills the text and starts the video (no extension; none for empty).
  void Build(const char* text, const std::string& video);
  // Where the go-on button leads; the screen may be replaced there, so
  // nothing of it may be touched afterwards.
  virtual void GoOn() = 0;

private:
  const char* m_dialogName;
  SFramedVideoControls m_controls;
  CScrollTextInterf* m_text = nullptr; // a child of the dialog
  std::unique_ptr<CFramedVideo> m_video;
};
