// kftmake <out.kft> <outline font> <pixels> <name>: the font maker. Draws the
// Windows-1252 characters of an outline font (such as DejaVu Sans) at the
// pixel size into a one-bit font file of the given name.
#include "Content/Media/FontMaker.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
  if (argc != 5)
  {
    std::fprintf(stderr, "usage: kftmake <out.kft> <outline font> <pixels> <name>\n");
    return 2;
  }
  SFontFile font;
  std::string error;
  if (!RasteriseFont(argv[2], std::atoi(argv[3]), argv[4], font, error) ||
      !WriteFontFile(argv[1], font, error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
