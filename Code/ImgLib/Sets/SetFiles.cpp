/*
 * Builds a path from two C strings, counting null as empty, so an empty folder yields the bare
 * name.
 */
#include "ImgLib/Sets/SetFiles.h"

namespace SetFiles
{
std::string Join(const char* folder, const char* name)
{
  std::string path = folder != nullptr ? folder : "";
  if (!path.empty() && path.back() != '\\' && path.back() != '/')
    path += '\\';
  return path + (name != nullptr ? name : "");
}
}
