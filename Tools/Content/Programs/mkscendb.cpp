// mkscendb [--replace] <folder> <schema.fields> [<schema.fields>...]: makes
// the scenario database, one empty table per schema file.
#include "Content/Scenarios/ScenarioDatabase.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
  int first = 1;
  const bool replace = argc > 1 && std::strcmp(argv[1], "--replace") == 0;
  if (replace)
    ++first;
  if (argc - first < 2)
  {
    std::fprintf(stderr, "usage: mkscendb [--replace] <folder> <schema.fields> [<schema.fields>...]\n");
    return 2;
  }
  std::string error;
  if (!BuildScenarioDatabase(argv[first], std::vector<std::string>(argv + first + 1, argv + argc), replace,
                             error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
