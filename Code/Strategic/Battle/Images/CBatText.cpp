/*
 * Draws a text through the shared formatted-text engine, once in plain ink or twice for light on
 * shadow.
 */
#include "Strategic/Battle/Images/CBatText.h"

#include "Engine/Text/CFormattedText.h"

namespace
{
// These codes are prefixed only while drawing, so GetText answers the text without them.
constexpr const char* kBatTextShadow = "\\c016;012;008;";
constexpr const char* kBatTextLight = "\\c236;224;188;";
} // namespace

CBatText::CBatText(std::string text, const RECT& rect, EInk ink)
    : m_text(std::move(text)), m_rect(rect), m_ink(ink)
{
}

void CBatText::Draw(C2DTarget* target, int x, int y)
{
  DrawClipped(target, x, y);
}

void CBatText::DrawClipped(C2DTarget* target, int, int)
{
  if (m_text.empty() || target == nullptr || target->pixels == nullptr)
    return;
  const SmartPtr<CFormattedText> text = CFormattedText::Get();
  if (!text)
    return;
  POINT end{};
  if (m_ink == EInk::kPlain)
  {
    text->Draw(end, target->pixels, target->pitch, m_rect, m_text.c_str(), false);
    return;
  }
  // The shadow's rectangle is shifted, not resized: a corner at 10, 20 becomes 11, 21. It is drawn
  // first so that the light copy covers it.
  const RECT shadow{m_rect.left + 1, m_rect.top + 1, m_rect.right + 1, m_rect.bottom + 1};
  text->Draw(end, target->pixels, target->pitch, shadow, (kBatTextShadow + m_text).c_str(), false);
  text->Draw(end, target->pixels, target->pitch, m_rect, (kBatTextLight + m_text).c_str(), false);
}
