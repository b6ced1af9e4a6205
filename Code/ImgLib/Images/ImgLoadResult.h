#pragma once

#include <string>

// The answer of the image library's loaders: ok, or the message that says
// why not (an empty message when there is nothing to tell).
struct ImgLoadResult
{
  bool ok = false;
  std::string message;
};
