#pragma once

#include <string>
#include <vector>

// The files of a folder whose name ends in the extension (".sg"; compared
// without regard to case), as full paths in the order the file system gives.
// The folder's path is resolved as every game path is; an empty list when
// it cannot be read.
std::vector<std::string> ListFolderFiles(const char* folder, const char* extension);
