#pragma once

#include <cstdint>

// The languages of the game's texts; each has its column in the text tables.
constexpr int32_t LANGUAGE_ENGLISH = 0;
constexpr int32_t LANGUAGE_FRENCH = 1;
constexpr int32_t LANGUAGE_GERMAN = 2;

// "ENGLISH", "FRENCH" or "GERMAN"; the empty name (which no table has) for
// any other value.
const char* LanguageColumn(int32_t language);
