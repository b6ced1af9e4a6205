#pragma once

#include "Menus/Screens/CMenuBase.h"

class IDisplay;

// A transition video between two menus: optionally two black frames first,
// optionally laid over a snapshot of the screen shown before, played once;
// its last frame moves the state machine on. A click or Escape skips to the
// last frame (with keep-last, to the one before, so that the last is still
// drawn). A video the clips lack counts as ended at once.
class CMenuFullScreenAnim : public CMenuBase
{
public:
  CMenuFullScreenAnim(CMenuScreens& screens, CSmackAnim* video, bool snapshot, bool blackFrames,
                      bool keepLast);
  ~CMenuFullScreenAnim() override;

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;
  int OnKey(std::uint16_t key, std::uint16_t keyData) override;
  // One pass of the loop: ends the video at its last frame, else shows the
  // next frame when it is due. False once ended.
  bool Advance();
  int GetBlackFrames() const { return m_blackFrames; }

protected:
  bool OnIdle() override { return Advance(); }

private:
  void Skip();

  CSmackAnim* m_video;
  IDisplay* m_snapshot = nullptr;
  int m_blackFrames;
  bool m_keepLast;
  bool m_ended = false;
  RECT m_videoRect{};
};
