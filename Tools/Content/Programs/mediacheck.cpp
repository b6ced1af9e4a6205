// mediacheck <installation root> <clip lists folder>: lists every menu, map
// and spell clip, video and sound that our clip lists, the campaign tables
// and the image tables name but the installation lacks or cannot open, and
// every clip whose frame count or size is not what its list says; then the
// clip containers not made yet. Exits 1 when anything is missing or wrong.
#include "Content/Check/MediaCheck.h"

#include <cstdio>

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::fprintf(stderr, "usage: mediacheck <installation root> <clip lists folder>\n");
    return 2;
  }
  const SMediaReport report = CheckMedia(SMediaCheck{argv[1], argv[2]});
  for (const std::string& finding : report.findings)
    std::printf("missing or wrong: %s\n", finding.c_str());
  for (const std::string& line : report.waiting)
    std::printf("waiting: %s\n", line.c_str());
  if (report.findings.empty())
    std::printf("every clip, video and sound named is there and opens\n");
  return report.findings.empty() ? 0 : 1;
}
