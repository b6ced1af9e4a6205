#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CSavedBackground.h"
#include "Engine/Display/IPrimaryDisplay.h"

#include <string>

class CIsoInterface;

namespace terramaker
{
// The cell under the mouse ("012:045") drawn over the map's corner while
// the map control is the active screen's and the mouse is over a cell.
class CIsoPosDisplay : public IPrimaryAddOn
{
public:
  static constexpr int kDrawOrder = 50;

  CIsoPosDisplay(CIsoInterface* map, const RECT& rect);
  ~CIsoPosDisplay() override;
  CIsoPosDisplay(const CIsoPosDisplay&) = delete;
  CIsoPosDisplay& operator=(const CIsoPosDisplay&) = delete;

  void Draw(IDisplay* surface, RECT& touched) override;
  void Erase(IDisplay* surface, RECT& touched) override;

  // The text shown for the mouse at the point, empty where none shows.
  std::string TextAt(const POINT& point) const;
  // Draws the text for the mouse at the point (nothing saved); false when
  // none shows.
  bool DrawText(IDisplay* surface, const POINT& point) const;
  const RECT& GetRect() const { return m_rect; }

private:
  SmartPtr<IPrimaryDisplay> m_display;
  CIsoInterface* m_map;
  RECT m_rect;
  CSavedBackground m_saved;
  bool m_drawn = false;
  bool m_enabled = true;
};
}
