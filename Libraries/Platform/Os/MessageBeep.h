#pragma once

#include <cstdint>

// The system's short warning sound of a refused action: the terminal bell
// when the error stream is one, nothing else. Every call is counted, so that
// a refusal can be seen where there is no sound.
void MessageBeep(std::uint32_t kind);
// How many beeps the process asked for.
std::uint32_t GetMessageBeepCount();
