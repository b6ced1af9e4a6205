// picturecheck: every picture that an installation tree names (image
// tables, game data, tile variations, dialog scripts, fixed names) is in its
// image database at a size the game can show.
//   picturecheck <root>
// prints one line per missing or wrongly sized picture and fails when there
// is one.
#include "Content/Check/PictureCheck.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: picturecheck <root>\n");
    return 2;
  }
  PictureCheck check;
  std::string error;
  if (!check.Load(argv[1], error))
  {
    std::fprintf(stderr, "picturecheck: %s\n", error.c_str());
    return 1;
  }
  const std::vector<std::string> findings = check.Run();
  for (const std::string& finding : findings)
    std::printf("picturecheck: %s\n", finding.c_str());
  return findings.empty() ? 0 : 1;
}
