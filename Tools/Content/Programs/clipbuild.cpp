// clipbuild [--art <root>] <palette.pal> <clips.txt> <folder> <sheet.png>
//           [<records.list>]:
// our menu clips, videos and battle clips. Every clip of the list
// (Content/Clips/*.txt, the generated battle list) is painted, encoded and
// written as <folder>/<NAME>.smk, a contact sheet of their frames as
// <sheet.png>; with a records list, the files are listed under their record
// names for kydbpack --files. The battle clips' figures are imported from
// the art root ("-" or none: drawn stand-ins).
#include "Content/Media/ClipBuilder.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
  SClipBuild build;
  if (argc > 2 && std::string(argv[1]) == "--art")
  {
    build.artRoot = argv[2];
    argc -= 2;
    argv += 2;
  }
  if (argc != 5 && argc != 6)
  {
    std::fprintf(stderr, "usage: clipbuild [--art <root>] <palette.pal> <clips.txt> <folder> <sheet.png> "
                         "[<records.list>]\n");
    return 2;
  }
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
