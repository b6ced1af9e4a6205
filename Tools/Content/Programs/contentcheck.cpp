// contentcheck <data folder> [tolerance in percent]: prints the sample game
// data against the balance model and lists what lies outside it; exits 1
// when anything does.
#include "Content/Check/ContentCheck.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
  if (argc < 2 || argc > 3)
  {
    std::fprintf(stderr, "usage: contentcheck <data folder> [tolerance in percent]\n");
    return 2;
  }
  int tolerance = argc == 3 ? std::atoi(argv[2]) : BalanceModel::kTolerancePercent;
  ContentCheck check;
  std::string error;
  if (!check.Load(argv[1], error))
  {
    std::fprintf(stderr, "contentcheck: %s\n", error.c_str());
    return 2;
  }
  std::string report = check.Run(tolerance);
  std::fwrite(report.data(), 1, report.size(), stdout);
  return check.GetFindings().empty() ? 0 : 1;
}
