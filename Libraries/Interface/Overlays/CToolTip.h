#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/CSavedBackground.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Text/CFontHandle.h"
#include "Interface/Overlays/IInterfAddOn.h"

#include <cstdint>
#include <memory>
#include <string>

class CInterface;
class CInterfToolTip;

// Tooltips: an overlay of the primary display (drawing order 10) that shows
// the tooltip of the control under the mouse once the mouse has rested
// longer than the delay, checked on a shell timer. A mouse button hides it
// until the mouse enters another control.
class CToolTip : public IInterfAddOn, public IPrimaryAddOn
{
public:
  static constexpr int kDrawOrder = 10;
  static constexpr std::int32_t kMaxWidth = 250;
  static constexpr std::uint32_t kDelay = 250;

  // The tooltip add-on, made on first use and registered with the primary
  // display.
  static SmartPtr<CToolTip> Get();
  // Drops the process's reference, as at program exit.
  static void Release();
  ~CToolTip() override;

  bool SetColors(std::uint32_t background, std::uint32_t text);
  CFontHandle GetFont() const { return m_font; }
  void SetFont(const CFontHandle& font) { m_font = font; }
  // Enabling starts the rest check, disabling stops it.
  void Enable(bool enable);
  bool IsEnabled() const { return m_enabled; }
  bool IsDue() const { return m_due; }

  void OnMouseMove(const POINT& point) override;
  void OnMouseButton(const POINT& point) override;
  void Draw(IDisplay* display, RECT& result) override;
  void Erase(IDisplay* display, RECT& result) override;

  // The text shortened with "..." until its width and the 8-pixel frame fit
  // the widest tooltip; size receives the tooltip's size.
  static std::string FitText(const CFontHandle& font, const char* text, SIZE& size);
  // Where a tooltip of the size goes for the placement around the point.
  static POINT Place(std::int32_t placement, POINT trigger, SIZE size);

private:
  CToolTip();
  void OnTimer();
  std::uint32_t Now() const;
  bool Render(const std::string& text, SIZE size);
  void Show(IDisplay* display, const CInterfToolTip& toolTip, CInterface* top);

  SmartPtr<IPrimaryDisplay> m_display;
  bool m_enabled = false;
  bool m_due = false;
  bool m_suppressed = false;
  int m_timerId = 0;
  bool m_drawn = false;
  CSavedBackground m_saved;
  std::unique_ptr<IDisplay> m_image;
  SIZE m_size;
  POINT m_position;
  POINT m_trigger;
  std::uint32_t m_lastMoveTime = 0;
  std::uint32_t m_background = 0xB7FFFF;
  std::uint32_t m_textColour = 0;
  CFontHandle m_font;
  // The points of the previous move and button calls, once there was one.
  bool m_haveMovePoint = false;
  POINT m_movePoint;
  bool m_haveButtonPoint = false;
  POINT m_buttonPoint;
  // The control under the mouse at the last draw.
  CInterface* m_lastHovered = nullptr;
};
