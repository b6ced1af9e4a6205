// dbipack <palette.pal> <out.dbi> <list>: the picture packer. Writes an image
// database from PNG pictures, one "<NAME> <picture.png>" a line of the list,
// each mapped to the palette (a JASC-PAL text file); pixels with alpha below
// 128 are holes.
#include "Content/Art/ImageDbBuilder.h"

#include <cstdio>

int main(int argc, char** argv)
{
  if (argc != 4)
  {
    std::fprintf(stderr, "usage: dbipack <palette.pal> <out.dbi> <list>\n");
    return 2;
  }
  std::string error;
  if (!BuildImageDb(argv[2], argv[3], argv[1], error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
