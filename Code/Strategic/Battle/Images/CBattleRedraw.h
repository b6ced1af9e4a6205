#pragma once

#include "Engine/Map/I2DEngineRedraw.h"

class CInterface;

// Where the battle screen's engine asks for a redraw: the screen itself.
class CBattleRedraw : public I2DEngineRedraw
{
public:
  explicit CBattleRedraw(CInterface* screen) : m_screen(screen) {}

  void Invalidate() override;
  void Enable(bool) override {}
  bool IsEnabled() override;
  // The screen is going: nothing is asked of it any more.
  void Detach() { m_screen = nullptr; }

private:
  CInterface* m_screen;
};
