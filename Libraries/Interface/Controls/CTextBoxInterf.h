#pragma once

#include "Engine/Text/CFontHandle.h"
#include "Interface/CInterface.h"

#include <cstdint>
#include <memory>
#include <string>

class CEraseBgHandler;
class CTextBoxRClickHandler;

// A text box: formatted text in a colour, alignment and font over a
// background colour or a painted background.
class CTextBoxInterf : public CInterface
{
public:
  CTextBoxInterf(CInterface* parent, const RECT& rect);
  ~CTextBoxInterf() override;

  void Draw(IDisplay* display) override;
  int OnMouseButton(std::uint16_t message, const POINT& point) override;

  CFontHandle GetFont() const { return m_font; }
  void SetFont(const CFontHandle& font) { m_font = font; }
  const char* GetText() const { return m_text.c_str(); }
  // Null is ignored; no redraw.
  void SetText(const char* text);
  // The text as the renderer gets it: with markup off every backslash doubled.
  const char* GetDisplayText();
  void SetMarkup(bool markup) { m_markup = markup; }
  std::uint32_t GetColor() const { return m_colour; }
  void SetColor(std::uint32_t colour) { m_colour = colour; }
  std::uint32_t GetBgColor() const { return m_background; }
  void SetBgColor(std::uint32_t colour) { m_background = colour; }
  void SetEraseBgHandler(CEraseBgHandler* handler);
  void SetRClickHandler(CTextBoxRClickHandler* handler, const char* name);
  std::int32_t GetHAlign() const { return m_hAlign; }
  // 0 left, 1 centre, 3 right; other values are ignored.
  void SetHAlign(std::int32_t align);
  std::int32_t GetVAlign() const { return m_vAlign; }
  // 0 top, 1 centre, 2 bottom; other values are ignored.
  void SetVAlign(std::int32_t align);
  // Where the text ended at the last draw; (-1, -1) before.
  POINT GetEndPoint() const { return m_end; }
  // The markup put before the text: colour, alignments and font.
  std::string BuildPrefix() const;

private:
  CFontHandle m_font;
  std::string m_text;
  std::string m_displayText;
  bool m_markup = true;
  POINT m_end{-1, -1};
  std::uint32_t m_colour = 0xFFFFFF;
  std::uint32_t m_background = 0;
  std::unique_ptr<CEraseBgHandler> m_erase;
  std::unique_ptr<CTextBoxRClickHandler> m_rightClick;
  std::string m_rightClickName;
  std::int32_t m_hAlign = 0;
  std::int32_t m_vAlign = 0;
};
