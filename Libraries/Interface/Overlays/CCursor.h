#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CSavedBackground.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Interface/Overlays/IInterfAddOn.h"

// The software cursor: an overlay of the primary display (drawing order 5)
// that shows the cursor of the deepest interface under the mouse, or of its
// nearest ancestor that has one.
class CCursor : public IInterfAddOn, public IPrimaryAddOn
{
public:
  static constexpr int kDrawOrder = 5;

  // The cursor, made on first use and registered with the primary display.
  static SmartPtr<CCursor> Get();
  // Drops the process's reference, as at program exit.
  static void Release();
  ~CCursor() override;

  void SetVisible(bool visible) { m_visible = visible; }
  bool IsVisible() const { return m_visible; }

  void OnMouseMove(const POINT& point) override;
  void OnMouseButton(const POINT& point) override;
  void Draw(IDisplay* display, RECT& result) override;
  void Erase(IDisplay* display, RECT& result) override;

private:
  CCursor();
  void AskForPresent();

  SmartPtr<IPrimaryDisplay> m_display;
  bool m_visible = false;
  CSavedBackground m_saved;
  bool m_drawn = false;
  bool m_hasSave = false; // the last draw saved what it covers
};
