#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CSavedBackground.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Interface/Overlays/IInterfAddOn.h"

#include <vector>

class CInterfCursor;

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
  // Draws the cursor as shown now onto another display (a picture of the
  // screen), keeping nothing of what it covers; nothing when hidden.
  void DrawOver(IDisplay* display) const;

private:
  CCursor();
  void AskForPresent();
  // The cursor shown at the mouse, with the rectangles of its layers and
  // their union; null when none.
  CInterfCursor* FindShown(POINT& mouse, std::vector<RECT>& layerRects, RECT& bounds) const;
  static RECT DrawLayers(IDisplay* display, const CInterfCursor& cursor, const POINT& mouse,
                         const std::vector<RECT>& layerRects);

  SmartPtr<IPrimaryDisplay> m_display;
  bool m_visible = false;
  CSavedBackground m_saved;
  bool m_drawn = false;
  bool m_hasSave = false; // the last draw saved what it covers
};
