#pragma once

#include <pango/pango.h>

// Dialog units to pixels as the platform converts them: the base units are
// the font's average character width (over the 52 letters, rounded) and its
// height; x = units * width / 4 and y = units * height / 8, rounded.
class CDialogUnits
{
public:
  // Measures the font through the widget's Pango context.
  CDialogUnits(PangoContext* context, const PangoFontDescription* font);
  CDialogUnits(int baseWidth, int baseHeight) : m_baseWidth(baseWidth), m_baseHeight(baseHeight) {}

  int X(int units) const { return Scale(units, m_baseWidth, 4); }
  int Y(int units) const { return Scale(units, m_baseHeight, 8); }

private:
  static int Scale(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

  int m_baseWidth = 6;
  int m_baseHeight = 13;
};
