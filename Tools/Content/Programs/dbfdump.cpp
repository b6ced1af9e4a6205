// dbfdump <file.dbf>: prints a dBASE table as a content CSV text.
#include "Content/Tables/DbfTools.h"

#include <cstdio>

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::fprintf(stderr, "usage: dbfdump <file.dbf>\n");
    return 2;
  }
  std::string csv, error;
  if (!DumpDbfAsCsv(argv[1], csv, error))
  {
    std::fprintf(stderr, "dbfdump: %s\n", error.c_str());
    return 1;
  }
  std::fwrite(csv.data(), 1, csv.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
