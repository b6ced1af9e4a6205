#pragma once

#include <cstdint>

namespace terramaker
{
// Loads the whole game data in one call: the loading steps run until none
// is left. An error's text is logged (and shown when asked) and fails the
// load.
bool LoadAllGlobalData(const char* folder, std::int32_t language, bool show);
}
