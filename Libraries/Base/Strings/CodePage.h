#pragma once

#include <string>
#include <string_view>

// Character sets of the game's text. Text inside the game is Windows-1252
// ("ANSI"); text stored in database tables is OEM code page 850. Text leaves
// the game as UTF-8 (terminal, file names, window titles).
//
// The OEM and ANSI tables are exact inverses of each other: every character
// both sets share maps to itself, and the 31 characters of each set that the
// other lacks are paired in code order, so a text survives any number of
// round trips unchanged.

char OemToAnsiChar(char c);
char AnsiToOemChar(char c);

std::string OemToAnsi(std::string_view text);
std::string AnsiToOem(std::string_view text);

// In place, over a zero-terminated text; a null text is left alone.
void OemToAnsiInPlace(char* text);
void AnsiToOemInPlace(char* text);

// UTF-8 into one of the 8-bit sets. False when the text is not valid UTF-8 or
// holds a character that the set has no code for; `bad` (when given) then
// receives that character, or U+FFFD for malformed UTF-8. `out` holds the
// text converted up to the failure.
bool Utf8ToAnsi(std::string_view text, std::string& out, char32_t* bad = nullptr);
bool Utf8ToOem(std::string_view text, std::string& out, char32_t* bad = nullptr);

std::string AnsiToUtf8(std::string_view text);
std::string OemToUtf8(std::string_view text);

// A file's name as the game's text: a UTF-8 name is converted; a name that
// is not valid UTF-8 or holds characters ANSI lacks (written by an older
// game, or by hand) is taken byte for byte.
std::string FileNameToAnsi(std::string_view name);

// The Unicode character of one byte of each set.
char32_t AnsiToUnicode(unsigned char c);
char32_t OemToUnicode(unsigned char c);
// The Windows-1252 byte of a Unicode character; -1 when the set lacks it.
int UnicodeToAnsi(char32_t c);
