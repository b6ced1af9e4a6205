#pragma once

#include <cstdint>
#include <string>

// The interface pictures come in one set per language, their buttons
// carrying the words of that language: "Interf.dbi" and "Menus.dbi" are
// English, the French and German sets end in "FR" and "DE"
// ("InterfFR.dbi"). The file of the set of the language; the English file
// for a language the game does not have.
std::string LanguagePictureFile(const std::string& file, std::int32_t language);
