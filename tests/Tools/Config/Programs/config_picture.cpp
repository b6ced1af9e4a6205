// Writes an X screen dump as a PNG picture and compares it with a saved one:
//   config_picture <screen dump> <picture to write> [<saved picture>]
// Answers 0 when every pixel matches (or nothing is to be compared), 1 when
// some differ (the first ones and their box on stderr), 2 when the saved
// picture is missing.
#include "ScreenDump.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdio>

namespace
{
bool SamePixel(const guchar* a, const guchar* b)
{
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

int Compare(const zvtest::ScreenPixels& screen, const char* savedPath)
{
  GError* error = nullptr;
  GdkPixbuf* saved = gdk_pixbuf_new_from_file(savedPath, &error);
  if (!saved)
  {
    std::fprintf(stderr, "no saved picture %s: %s\n", savedPath, error ? error->message : "");
    g_clear_error(&error);
    return 2;
  }
  const int width = gdk_pixbuf_get_width(saved);
  const int height = gdk_pixbuf_get_height(saved);
  const int channels = gdk_pixbuf_get_n_channels(saved);
  const int stride = gdk_pixbuf_get_rowstride(saved);
  const guchar* pixels = gdk_pixbuf_get_pixels(saved);
  if (width != static_cast<int>(screen.width) || height != static_cast<int>(screen.height))
  {
    std::fprintf(stderr, "the screen is %ux%u, the saved picture %dx%d\n", screen.width, screen.height, width,
                 height);
    g_object_unref(saved);
    return 1;
  }
  long differ = 0;
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
    {
      const guchar* own = &screen.rgb[(static_cast<std::size_t>(y) * screen.width + x) * 3];
      const guchar* kept = pixels + y * stride + x * channels;
      if (SamePixel(own, kept))
        continue;
      if (differ++ < 3)
        std::fprintf(stderr, "(%d, %d) shows %u,%u,%u, the saved picture %u,%u,%u\n", x, y, own[0], own[1],
                     own[2], kept[0], kept[1], kept[2]);
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  g_object_unref(saved);
  if (differ)
    std::fprintf(stderr, "%ld pixels differ within (%d, %d)-(%d, %d)\n", differ, left, top, right, bottom);
  return differ ? 1 : 0;
}
}

int main(int argc, char** argv)
{
  if (argc != 3 && argc != 4)
  {
    std::fprintf(stderr, "usage: config_picture <screen dump> <picture to write> [<saved picture>]\n");
    return 2;
  }
  zvtest::ScreenPixels screen;
  if (!zvtest::ReadScreenDump(argv[1], screen))
    return 1;
  GdkPixbuf* shot = gdk_pixbuf_new_from_data(screen.rgb.data(), GDK_COLORSPACE_RGB, FALSE, 8,
                                             static_cast<int>(screen.width), static_cast<int>(screen.height),
                                             static_cast<int>(screen.width) * 3, nullptr, nullptr);
  GError* error = nullptr;
  const gboolean written = gdk_pixbuf_save(shot, argv[2], "png", &error, nullptr);
  g_object_unref(shot);
  if (!written)
  {
    std::fprintf(stderr, "cannot write %s: %s\n", argv[2], error ? error->message : "");
    g_clear_error(&error);
    return 1;
  }
  return argc == 4 ? Compare(screen, argv[3]) : 0;
}
