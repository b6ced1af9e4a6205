/*
 * Measures text with the game's own fonts and renderer. Load must come first: it opens six fonts,
 * keeps the normal one for widths, tooltips and rows, and sets up the shared CFormattedText that
 * Fits asks.
 */
#include "Content/Check/CTextFit.h"

#include "Engine/Text/CFontHandle.h"
#include "Engine/Text/CFormattedText.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Overlays/CToolTip.h"

bool CTextFit::Load(const std::string& folder, std::string& error)
{
  // The renderer's order of the fonts.
  static const char* const kFontFiles[CFormattedText::kFontCount] = {"small", "medium", "normal",
                                                                     "large", "vlarge", "medbold"};
  CFontHandle fonts[CFormattedText::kFontCount];
  for (int i = 0; i < CFormattedText::kFontCount; ++i)
  {
    const std::string path = folder + "/" + kFontFiles[i] + ".kft";
    fonts[i] = OpenFont(path.c_str());
    if (!fonts[i].IsValid())
    {
      error = path + ": the font does not load";
      return false;
    }
  }
  m_normal = fonts[CFormattedText::kNormal];
  // A renderer that already exists is kept, and the fonts just opened are not given to it.
  if (!CFormattedText::Get())
    CFormattedText::Init(fonts[0], fonts[1], fonts[2], fonts[3], fonts[4], fonts[5]);
  return static_cast<bool>(CFormattedText::Get());
}

bool CTextFit::Fits(const RECT& rect, const std::string& text) const
{
  const SmartPtr<CFormattedText> renderer = CFormattedText::Get();
  return renderer && renderer->Fits(rect, text.c_str());
}

bool CTextFit::FitsToolTip(const std::string& text) const
{
  SIZE size{};
  // FitText returns the text as the tooltip shows it, so an unchanged text was not cut.
  return m_normal.IsValid() && CToolTip::FitText(m_normal, text.c_str(), size) == text;
}

int CTextFit::Width(const std::string& text) const
{
  SIZE size{};
  // Without a loaded font the size stays zero and so does the width.
  if (m_normal.IsValid())
    m_normal.MeasureString(size, text.c_str(), static_cast<int>(text.size()));
  return size.cx;
}

int CTextFit::TextRowHeight() const
{
  return CTextListBox::RowHeightOf(m_normal);
}
