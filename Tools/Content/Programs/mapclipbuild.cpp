// mapclipbuild <palette.pal> <installation root> <work folder> <sheets folder>:
// the strategic map's clips, the walks painted from the still figures of
// <root>/Imgs1/iso.dbi, every clip the image tables and the map animations
// name written under <work>/iso and <work>/spells with the record lists
// iso.list and spells.list for kydbpack --files, and contact sheets of their
// frames as <sheets>/iso.png and <sheets>/spells.png.
#include "Content/Media/MapClipBuilder.h"

#include <cstdio>

int main(int argc, char** argv)
{
  if (argc != 5)
  {
    std::fprintf(stderr,
                 "usage: mapclipbuild <palette.pal> <installation root> <work folder> <sheets folder>\n");
    return 2;
  }
  std::string error;
  if (!BuildMapClips(SMapClipBuild{argv[1], argv[2], argv[3], argv[4]}, error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
