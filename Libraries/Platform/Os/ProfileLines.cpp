/*
 * Opens a settings file at its resolved path and splits it into lines.
 */
#include "Platform/Os/ProfileLines.h"

#include "Platform/Paths/PathResolver.h"

#include <fstream>

std::vector<std::string> ReadProfileLines(const char* fileName)
{
  std::ifstream in(ResolvePath(fileName), std::ios::binary);
  return ProfileLinesOf(in);
}
