#pragma once

#include <string>

// The installation folder of a program folder (ending in '/'): the folder
// above it when the program lies in a folder named "EXE" (any letter case),
// else the program folder itself.
std::string InstallFolderOf(const std::string& programFolder);

// The settings file "Zorvath.ini" beside the program; empty when the program
// folder is unknown.
std::string SettingsFileOf(const std::string& programFolder);

// A folder setting joined to a file name, with a '/' between them when the
// folder ends in neither '/' nor '\'.
std::string ComposePath(const std::string& folder, const std::string& file);
