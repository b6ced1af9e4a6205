// dbidump <in.dbi> <folder>: the picture dumper. Writes every image of the
// database as "<NAME>.png" (holes transparent) and "sheet.png", a contact
// sheet of all images with their names, for review by eye.
#include "Content/Art/ImageDbDump.h"

#include <cstdio>

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::fprintf(stderr, "usage: dbidump <in.dbi> <folder>\n");
    return 2;
  }
  std::string error;
  if (!DumpImageDb(argv[1], argv[2], error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
