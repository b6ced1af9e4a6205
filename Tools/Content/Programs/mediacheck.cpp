// mediacheck <installation root> <clip lists folder> <battle clip list>:
// lists every menu, map, spell and battle clip, video and sound that our
// clip lists, the campaign tables and the image tables name but the
// installation lacks or cannot open, every clip whose frame count or size is
// not what its list says, and every battle clip too short for the frame its
// table reacts on. Exits 1 when anything is missing or wrong.
#include "Content/Check/MediaCheck.h"

#include <cstdio>

int main(int argc, char** argv)
{
  if (argc != 4)
  {
    std::fprintf(stderr, "usage: mediacheck <installation root> <clip lists folder> <battle clip list>\n");
    return 2;
  }
  const SMediaReport report = CheckMedia(SMediaCheck{argv[1], argv[2], argv[3]});
  for (const std::string& finding : report.findings)
    std::printf("missing or wrong: %s\n", finding.c_str());
  if (report.findings.empty())
    std::printf("every clip, video and sound named is there and opens\n");
  return report.findings.empty() ? 0 : 1;
}
