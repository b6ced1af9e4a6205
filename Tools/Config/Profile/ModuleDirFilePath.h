#pragma once

#include <string>

// The file name joined to the folder of the running program ("/opt/z/EXE/"
// and "Zorvath.ini" give "/opt/z/EXE/Zorvath.ini"); the name carries its own
// extension. Empty when the program's path cannot be found.
std::string ModuleDirFilePath(const std::string& fileName);

// The same beside a given program path: its folder, then the file name.
std::string FilePathBeside(const std::string& programPath, const std::string& fileName);
