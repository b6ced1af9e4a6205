#pragma once

#include "Engine/Map/C2DImage.h"
#include "Platform/Os/Rect.h"

#include <string>

// A text of the battle screen laid out in its rectangle (screen
// coordinates) by the formatted-text engine. A text over the faces and the
// panels' dark leather is written light over a dark shadow, so that it
// reads on both.
class CBatText : public C2DImage
{
public:
  enum class EInk
  {
    kPlain,         // as the text's own codes say (black without any)
    kLightOnShadow, // light, one pixel above and left of its dark copy
  };

  CBatText(std::string text, const RECT& rect, EInk ink = EInk::kPlain);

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
  EInk m_ink;
};
