#pragma once

#include "Data/Loading/CGlobalData.h"

#include <cstdint>

namespace zvtest
{
// Loads the built sample game data into the process's registry, once for the
// whole test program, in the given language; answers the last load result
// (code 0 once loaded).
GlobalLoadResult LoadSampleGlobals(int32_t language = 0);
}
