/*
 * Draws a small shield with Cairo and sets it as the window's icon; if no pixbuf results, the icon
 * is left alone.
 */
#include "Config/Window/ProgramIcon.h"

void SetProgramIcon(GtkWindow* window)
{
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
  cairo_t* cr = cairo_create(surface);
  // The shield: a dark blue field, a gold rim and a gold bar.
  cairo_move_to(cr, 4, 3);
  cairo_line_to(cr, 28, 3);
  cairo_line_to(cr, 28, 15);
  cairo_curve_to(cr, 28, 23, 20, 28, 16, 30);
  cairo_curve_to(cr, 12, 28, 4, 23, 4, 15);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.12, 0.18, 0.38);
  // Preserving the path lets the stroke below trace the same outline.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.86, 0.68, 0.22);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 14, 7, 4, 18);
  cairo_rectangle(cr, 8, 12, 16, 4);
  cairo_fill(cr);
  cairo_destroy(cr);
  GdkPixbuf* icon = gdk_pixbuf_get_from_surface(surface, 0, 0, 32, 32);
  cairo_surface_destroy(surface);
  if (icon)
  {
    gtk_window_set_icon(window, icon);
    // The window holds its own reference, so this one is released.
    g_object_unref(icon);
  }
}
