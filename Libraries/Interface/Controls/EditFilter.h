#pragma once

#include <cstdint>

// Whether a typed character (a Windows-1252 byte) passes the filter mode of
// an edit box: 1 letters and white space; 2 letters, digits, white space and
// punctuation but ` ^ ~ and the spacing diaeresis and cedilla; 3 digits; 4
// no control character and none of / ? * " < > | + '; 5 as 4 and neither :
// nor backslash; 6 as 5 but with the apostrophe (a name a file on disk
// takes as it is, "Moisson d'os"); any other mode everything. Letters include the accented
// letters of the game's languages; the classes are otherwise ASCII's.
bool IsCharacterAccepted(std::int32_t mode, std::uint8_t character);
