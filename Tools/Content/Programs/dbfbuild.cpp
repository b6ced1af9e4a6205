// dbfbuild <out.dbf> <in.csv> [<in.csv>...]: builds a dBASE III table from
// content CSV files.
#include "Content/Tables/DbfTools.h"

#include <cstdio>

int main(int argc, char** argv)
{
  if (argc < 3)
  {
    std::fprintf(stderr, "usage: dbfbuild <out.dbf> <in.csv> [<in.csv>...]\n");
    return 2;
  }
  std::string error;
  if (!BuildDbfFromCsv(argv[1], std::vector<std::string>(argv + 2, argv + argc), error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
