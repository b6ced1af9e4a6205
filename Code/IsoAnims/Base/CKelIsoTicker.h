#pragma once

#include "Engine/Map/CIsoImage.h"

// An invisible 1 x 1 image placed on the layer SMOOTH_SCROLLING only to get
// the engine's animation ticks: each tick calls Tick with the tick's number
// (0, 1, 2, ...). Tick may remove the ticker from the engine, which deletes
// it.
class CKelIsoTicker : public CIsoImage
{
public:
  int GetHeight() override { return 1; }
  int GetWidth() override { return 1; }
  void Draw(C2DTarget*, int, int) override {}
  void DrawClipped(C2DTarget*, int, int) override {}
  void Animate() override
  {
    // The count moves on first: nothing of the ticker is touched after Tick.
    const int tick = m_counter++;
    Tick(tick);
  }

protected:
  virtual void Tick(int tick) = 0;

private:
  int m_counter = 0;
};
