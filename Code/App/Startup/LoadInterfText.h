#pragma once

#include "Base/Strings/ky_string.h"

#include <cstdint>

class CLogFile;

struct InterfTextLoadResult
{
  bool ok = false;
  ky_string message;
};

// Reads the interface text table of the file in the folder in one language
// (0 English, 1 French, 2 German) and makes it the interface texts, once; a
// second load, or one without a log, fails without a message.
InterfTextLoadResult LoadInterfText(const char* fileName, const char* folder, std::int32_t language,
                                    CLogFile* log);
