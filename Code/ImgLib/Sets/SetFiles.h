#pragma once

#include <string>

// What the image sets share about their files.
namespace SetFiles
{
// The folder and the file name, with a backslash between them unless the
// folder ends in a separator (the paths are found case-blind).
std::string Join(const char* folder, const char* name);
}
