#pragma once

#include <cstdint>

// The 16-byte header in front of every image of an image database: the
// zero-terminated name (at most 8 characters) in bytes 0-8, the unpacked size
// in bytes 9-11 (23 bits: bit 7 of byte 11 is not part of it), then the width
// and the height as unsigned 16-bit values.
namespace ImageHeader
{
constexpr int kSize = 16;
constexpr int kNameField = 9;
constexpr int kMaxName = 8;
constexpr uint32_t kMaxUnpackedSize = 0x7FFFFF;

uint32_t GetUnpackedSize(const uint8_t* header) noexcept;
int GetWidth(const uint8_t* header) noexcept;
int GetHeight(const uint8_t* header) noexcept;
// The stored name when it ends inside its field, else false.
bool GetName(const uint8_t* header, char name[kNameField]) noexcept;
// Fills a header; the name is cut to 8 characters and the size to 23 bits.
void Make(uint8_t* header, const char* name, uint32_t unpackedSize, int width, int height) noexcept;
}
