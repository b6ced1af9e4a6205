#pragma once

#include "Engine/Map/C2DImage.h"
#include "Platform/Os/Rect.h"

#include <string>

// A text of the battle screen laid out in its rectangle (screen
// coordinates) by the formatted-text engine.
class CBatText : public C2DImage
{
public:
  CBatText(std::string text, const RECT& rect);

  int GetHeight() override { return m_rect.bottom - m_rect.top; }
  int GetWidth() override { return m_rect.right - m_rect.left; }
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override {}

  void SetText(std::string text) { m_text = std::move(text); }
  const std::string& GetText() const { return m_text; }

private:
  std::string m_text;
  RECT m_rect;
};
