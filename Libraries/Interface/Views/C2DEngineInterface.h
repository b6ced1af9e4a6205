#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Interface/CInterface.h"

#include <memory>

class C2DEngine;
class C2DEngineDisplay;
class I2DEngineRedraw;
class IPrimaryDisplay;

// The control that hosts a 2D engine's view in a screen: drawn with the
// screen, and, while active, by its own overlay at every present, so that
// the view keeps up with scrolling and animation without redrawing the
// rest of the screen. Its rectangle is aligned to 4 pixels.
class C2DEngineInterface : public CInterface
{
public:
  C2DEngineInterface(C2DEngine* engine, I2DEngineRedraw* redraw, CInterface* parent, const RECT& rect);
  ~C2DEngineInterface() override;

  // Draws the view into the control's rectangle; children are not drawn.
  void Draw(IDisplay* display) override;
  // The overlay and the redraw sink follow the activation.
  void OnActivate(bool active, bool byApplication) override;
  // Left rounded down to a multiple of 4, the width too.
  bool SetRect(const RECT& rect) override;

  C2DEngineDisplay* GetOverlay() const { return m_overlay.get(); }

private:
  SmartPtr<IPrimaryDisplay> m_display;
  C2DEngine* m_engine;
  I2DEngineRedraw* m_redraw;
  std::unique_ptr<C2DEngineDisplay> m_overlay;
};
