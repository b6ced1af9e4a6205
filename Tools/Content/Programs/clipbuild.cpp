// clipbuild <palette.pal> <clips.txt> <folder> <sheet.png> [<records.list>]:
// our menu clips and videos. Every clip of the list (Content/Clips/*.txt)
// is painted, encoded and written as <folder>/<NAME>.smk, a contact sheet
// of their frames as <sheet.png>; with a records list, the files are listed
// under their record names for kydbpack --files.
#include "Content/Media/ClipBuilder.h"

#include <cstdio>

int main(int argc, char** argv)
{
  if (argc != 5 && argc != 6)
  {
    std::fprintf(stderr,
                 "usage: clipbuild <palette.pal> <clips.txt> <folder> <sheet.png> [<records.list>]\n");
    return 2;
  }
  SClipBuild build;
  build.palette = argv[1];
  build.list = argv[2];
  build.folder = argv[3];
  build.sheet = argv[4];
  if (argc == 6)
    build.records = argv[5];
  std::string error;
  if (!BuildClips(build, error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
