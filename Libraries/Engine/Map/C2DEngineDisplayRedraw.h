#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Map/I2DEngineRedraw.h"

class IPrimaryDisplay;

// The redraw sink of an engine on the primary display: while enabled, a
// request counts one present of the display without marking an area (the
// engine's overlay reports its view when it draws).
class C2DEngineDisplayRedraw : public I2DEngineRedraw
{
public:
  C2DEngineDisplayRedraw();
  void Invalidate() override;
  void Enable(bool enabled) override { m_enabled = enabled; }
  bool IsEnabled() override { return m_enabled; }

private:
  SmartPtr<IPrimaryDisplay> m_display;
  bool m_enabled = true;
};

// A new redraw sink on the global primary display.
SmartPtr<I2DEngineRedraw> CreateEngineRedraw();
