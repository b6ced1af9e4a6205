#pragma once

#include <cstdint>

// Binary data as printable text for character fields: six bits per character
// (codes 33..96), most significant bit first, and a terminating zero.

// The text length with its terminating zero for count bytes.
int EncodedBinaryTextSize(int count);
// Fills out (EncodedBinaryTextSize(count) bytes) and sets length to that size.
void EncodeBinaryText(char* out, int* length, const uint8_t* bytes, int count);
// Fills out with characters * 6 / 8 bytes and sets length to that count; the
// number of characters excludes the terminating zero.
void DecodeBinaryText(uint8_t* out, int* length, const char* text, int characters);
