// kydbpack [--names | --files] [--pack] <out> <list>: writes a resource
// container from a list of files (see Content/KydbList.h for the list's
// lines). --names makes a sound container whose records are found by name,
// --files a named-record file (".ff") whose records are whole files found by
// names of up to 15 characters; --pack packs every record that its line does
// not mark "store".
#include "Content/Containers/KydbList.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
  SKydbOptions options;
  int first = 1;
  for (; first < argc && argv[first][0] == '-' && argv[first][1] == '-'; ++first)
  {
    if (std::strcmp(argv[first], "--names") == 0)
    {
      options.names = true;
    }
    else if (std::strcmp(argv[first], "--files") == 0)
    {
      options.files = true;
    }
    else if (std::strcmp(argv[first], "--pack") == 0)
    {
      options.packAll = true;
    }
    else
    {
      first = argc;
    }
  }
  if (argc - first != 2 || (options.names && options.files))
  {
    std::fprintf(stderr, "usage: kydbpack [--names | --files] [--pack] <out> <list>\n");
    return 2;
  }
  std::string error;
  if (!BuildKydbContainer(argv[first], argv[first + 1], options, error))
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
