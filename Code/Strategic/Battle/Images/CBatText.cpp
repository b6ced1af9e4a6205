#include "Strategic/Battle/Images/CBatText.h"

#include "Engine/Text/CFormattedText.h"

CBatText::CBatText(std::string text, const RECT& rect) : m_text(std::move(text)), m_rect(rect) {}

void CBatText::Draw(C2DTarget* target, int x, int y)
{
  DrawClipped(target, x, y);
}

void CBatText::DrawClipped(C2DTarget* target, int, int)
{
  if (m_text.empty() || target == nullptr || target->pixels == nullptr)
    return;
  if (const SmartPtr<CFormattedText> text = CFormattedText::Get())
  {
    POINT end{};
    text->Draw(end, target->pixels, target->pitch, m_rect, m_text.c_str(), false);
  }
}
