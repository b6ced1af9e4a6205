#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/IPrimaryDisplay.h"

class C2DEngine;

// The overlay that draws an engine's view at every present of the primary
// display (drawing order 0, before the cursor and the tooltip) while it is
// enabled. Nothing is erased: the view is drawn whole at the next present.
class C2DEngineDisplay : public IPrimaryAddOn
{
public:
  // Registers with the global primary display; disabled.
  explicit C2DEngineDisplay(C2DEngine* engine);
  ~C2DEngineDisplay() override;
  C2DEngineDisplay(const C2DEngineDisplay&) = delete;
  C2DEngineDisplay& operator=(const C2DEngineDisplay&) = delete;

  void SetEnabled(bool enabled) { m_enabled = enabled; }
  bool IsEnabled() const { return m_enabled; }
  // Ignored when inverted.
  void SetViewRect(const RECT& view);
  const RECT& GetViewRect() const { return m_view; }

  void Draw(IDisplay* surface, RECT& touched) override;
  void Erase(IDisplay* surface, RECT& touched) override;

private:
  SmartPtr<IPrimaryDisplay> m_display;
  C2DEngine* m_engine;
  RECT m_view;
  bool m_enabled = false;
};

// Draws the engine's view into a surface; false when it cannot be locked.
bool DrawEngineView(C2DEngine* engine, IDisplay* surface, const RECT& view);
