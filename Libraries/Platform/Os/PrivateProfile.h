#pragma once

#include <cstdint>

// Settings files of "[section]" headers and "key=value" lines, read and
// written with the usual rules: sections and keys compare without regard to
// case, the first of equal sections and keys counts, values lose surrounding
// blanks and one pair of matching quotes, lines starting with ';' are
// comments. Files are written with CR LF line ends.

// The value of the key, else the default (trailing blanks removed). A null
// section lists all section names and a null key all keys of the section,
// each ending in a zero, the list ending in a second zero. Answers the
// characters stored without the final zero(s): at most size - 1 for a value
// and size - 2 for a list that had to be cut.
std::uint32_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                      char* buffer, std::uint32_t size, const char* fileName);

// The decimal number at the start of the value (sign allowed; 0 when there
// are no digits), or the default when the key is missing or empty.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName);

// Sets key=value, adding the key at the end of its section and the section at
// the end of the file when absent (the file is made when missing). A null
// value removes the key; a null key removes the whole section. False for a
// null section or when the file cannot be written.
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName);
