#pragma once

#include "Engine/Text/CFontHandle.h"
#include "Interface/CInterface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CButtonInterf;
class CEraseBgHandler;

// A long formatted text shown in a fixed rectangle, rendered once into an
// off-screen surface and scrolled by up to four attached buttons (line up,
// line down, page up, page down), which also answer to the arrow and page
// keys.
class CScrollTextInterf : public CInterface
{
public:
  enum ButtonKind : std::int32_t
  {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
  };

  CScrollTextInterf(CInterface* parent, const RECT& textRect);
  ~CScrollTextInterf() override;

  void Draw(IDisplay* display) override;

  void SetFont(const CFontHandle& font) { m_font = font; }
  void SetTextColor(std::uint32_t colour) { m_textColour = colour; }
  void SetBgColor(std::uint32_t colour) { m_background = colour; }
  void SetEraseBgHandler(CEraseBgHandler* handler);
  // Makes the button a child of this control that scrolls by its kind.
  bool AttachScrollButton(CButtonInterf* button, std::int32_t kind);
  // Stores and renders the text, scrolled to the top.
  void SetText(const char* text);

  std::int32_t GetScrollOffset() const { return m_offset; }
  std::int32_t GetLineHeight() const { return m_lineHeight; }
  const RECT& GetTextRect() const { return m_textRect; }
  IDisplay* GetSurface() const { return m_surface.get(); }

  void LineUp();
  void LineDown();
  void PageUp();
  void PageDown();

private:
  CButtonInterf* GetButton(std::int32_t kind);
  void SetButtonState(std::int32_t kind, InterfaceState state);
  // Moves the offset by the step and keeps it between 0 and the last offset,
  // enabling and disabling the buttons on the way.
  void Scroll(std::int32_t step);
  void Render();

  CFontHandle m_font;
  std::string m_text;
  std::uint32_t m_textColour = 0xFFFFFF;
  std::uint32_t m_background = 0;
  std::unique_ptr<CEraseBgHandler> m_erase;
  std::optional<std::int32_t> m_buttons[4];
  RECT m_textRect;
  std::int32_t m_offset = 0;
  std::int32_t m_lineHeight = 0;
  std::unique_ptr<IDisplay> m_surface;
  std::uint8_t m_surfaceBackground = 0; // the surface's fill, drawn transparent
};
