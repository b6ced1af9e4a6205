#pragma once

#include "Interface/CInterface.h"

// The full-screen waiting screen shown while the game is being started: the
// dialog "DLG_WAIT" centred, its text, and a small animation of five frames
// that goes on where the previous waiting screen stopped. It stops the
// music and shows no cursor.
class CWaitInterf : public CInterface
{
public:
  CWaitInterf();
  ~CWaitInterf() override;

  void Draw(IDisplay* display) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;
  // Shows the next frame of the animation (the timer's tick).
  void NextFrame();
  // The frame name the counter shows next ("GSAB0008" to "GSAB0048").
  static const char* PeekFrameName();

private:
  // Paints the dialog's picture under its text and animation.
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);

  class CDialogInterf* m_dialog = nullptr;
  int m_timerId = 0;
};
