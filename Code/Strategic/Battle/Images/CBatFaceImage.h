#pragma once

#include "Strategic/Battle/Images/CAnimate.h"

#include <memory>

class CFaceImg;

// A unit's face in its slot: drawn at the rectangle's corner and cut to it,
// in a display mode (the face's tint), with a countdown of animation steps
// after which its end handler runs once (a timed face effect).
class CBatFaceImage : public CAnimate
{
public:
  // Takes the face (may be null) and the handler.
  CBatFaceImage(const RECT& rect, CFaceImg* face, int countdown, CEndAnimHandler* end);
  ~CBatFaceImage() override;

  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  // The tint and shake step, then the countdown.
  void Animate() override;

  void SetFace(CFaceImg* face);
  CFaceImg* GetFace() const { return m_face.get(); }
  void SetWoundPercent(int percent);
  void SetMirrored(bool mirrored);
  // Sets the mode unless the face is dead (10) or shows its new rank (11);
  // answers the mode before.
  int SetMode(int mode);
  int GetMode() const;
  void SetCountdown(int steps) { m_countdown = steps; }
  int GetCountdown() const { return m_countdown; }

private:
  std::unique_ptr<CFaceImg> m_face;
  int m_countdown;
  int m_mode = 0;
};
