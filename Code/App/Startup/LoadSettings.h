#pragma once

#include <string>

class CKelSettings;

// Reads the settings file beside the program (program folder ending in '/')
// into the settings; false, with the log line "Error reading settings file",
// when a required key is missing or wrong.
bool LoadSettings(CKelSettings& settings, const std::string& programFolder);
