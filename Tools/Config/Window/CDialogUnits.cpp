/*
 * Measures a font to find the base units for dialog coordinates; a font that measures empty leaves
 * the defaults.
 */
#include "Config/Window/CDialogUnits.h"

CDialogUnits::CDialogUnits(PangoContext* context, const PangoFontDescription* font)
{
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", -1);
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  g_object_unref(layout);
  if (width > 0 && height > 0)
  {
    // A width of 312 gives 12 per letter pair, then (12 + 1) / 2 = 6.
    m_baseWidth = (width / 26 + 1) / 2;
    m_baseHeight = height;
  }
}
