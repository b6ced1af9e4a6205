#pragma once

#include "Base/Strings/ky_string.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Helpers for the texts the interface builds and the lines of scripts and
// settings. Texts are 8-bit; case rules are those of the C locale.

// Replaces the first occurrence of the placeholder (exact bytes); false when
// it is absent.
bool ReplacePlaceholder(ky_string& text, const char* placeholder, const char* replacement);
bool ReplacePlaceholderInt(ky_string& text, const char* placeholder, int value);
ky_string IntToString(long value);
// The text put between the lines of built texts.
ky_string EndLine();

// Field n (from 0) of the text split at the separator, which matches without
// regard to case; an empty text past the last field.
ky_string GetDelimitedField(const ky_string& text, const char* separator, int n);
// The index of the whole item in the separated list (case ignored); -1 when
// the item is empty or absent.
int FindListItem(const char* list, const char* separator, const char* item);
// Skips white space from position, answers the characters up to the first of
// the delimiters (or the end) and moves position past that delimiter.
ky_string GetNextToken(const ky_string& text, const char* delimiters, uint32_t& position);

// Equal texts, letters compared without regard to case.
bool EqualNoCase(std::string_view a, std::string_view b);

// The text between single quotes, the start of many error texts ("'x' is
// not a number"). Built by appending, which gives the optimiser no false
// overlap to warn about as "'" + std::string(x) does.
std::string QuotedText(std::string_view text);

void TrimLeft(ky_string& text);
void TrimRight(ky_string& text);
void ToUpper(ky_string& text);

// The name hash: h starts as the count; per byte, read as signed 8-bit,
// h = (h << 5) ^ byte ^ (h >> 27) with an arithmetic right shift.
int32_t HashBytes(const void* bytes, int count);

// Copies at most size - 1 characters and always ends the buffer with a zero
// at size - 1; a null source fills the whole buffer with zeros.
void SafeStrCopy(char* destination, const char* source, std::size_t size);
