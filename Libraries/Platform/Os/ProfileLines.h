#pragma once

#include "Platform/Os/ProfileRules.h"

#include <string>
#include <vector>

// The file's lines without their line ends; none when it cannot be read.
std::vector<std::string> ReadProfileLines(const char* fileName);
