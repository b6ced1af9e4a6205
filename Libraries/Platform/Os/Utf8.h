#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8, the encoding of text that leaves the game or comes in from the
// system (terminal, file names, window titles, typed text).

// What DecodeUtf8 answers for a byte sequence that is not a character.
constexpr char32_t kUtf8Malformed = 0xFFFD;

// Decodes the character at `pos` of a non-empty rest of text and moves past
// it; kUtf8Malformed for an invalid, overlong or truncated sequence or a
// surrogate (then `pos` has moved past the bytes that were looked at).
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
// Appends the character's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t character);
