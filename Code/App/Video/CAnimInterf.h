#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Interface/CInterface.h"

#include <cstdint>
#include <memory>

class CSmackMovie;
class CUIManager;
class IPrimaryDisplay;

// One video of the "video" folder played centred on the screen as a screen
// of its own: it pushes itself on the interface stack, plays from the idle
// loop and, when the video ends (or, when skippable, on Enter, Escape, Space
// or a mouse button), calls OnAnimEnd, which takes it off the stack; its
// owner deletes it.
class CAnimInterf : public CInterface
{
public:
  CAnimInterf(const char* videoName, bool blackBackground, bool skippable);
  ~CAnimInterf() override;

  bool IsOpen() const;
  bool HasEnded() const { return m_ended; }
  void Finish();

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  void OnActivate(bool active, bool byApplication) override;

  virtual void OnAnimEnd();

private:
  bool OnIdle();
  void RemoveIdle();
  void GiveScreen(const std::uint8_t* palette);

  SmartPtr<CUIManager> m_shell;
  SmartPtr<IPrimaryDisplay> m_display;
  std::unique_ptr<CSmackMovie> m_movie;
  POINT m_position{0, 0};
  RECT m_videoRect{0, 0, 0, 0};
  std::uint8_t m_videoPalette[1024] = {};
  std::uint8_t m_savedPalette[1024] = {};
  int m_idleId = 0;
  bool m_ended = false;
  bool m_blackBackground;
  bool m_skippable;
};

// A full-screen video of the "video" folder: the movie, or none after the
// log line "FullScreenAnim: Unable to play smk '<path>'".
std::unique_ptr<CSmackMovie> FullScreenAnim(const char* name);
