/*
 * Packs and unpacks the fixed little-endian image header byte by byte, so neither alignment nor
 * host byte order matters.
 */
#include "Engine/Images/ImageHeader.h"

#include <cstring>

namespace ImageHeader
{
uint32_t GetUnpackedSize(const uint8_t* header) noexcept
{
  // Bytes 0x34, 0x12, 0x81 give 0x011234, as the mask drops bit 7 of the last.
  return header[9] | static_cast<uint32_t>(header[10]) << 8 | static_cast<uint32_t>(header[11] & 0x7F) << 16;
}

int GetWidth(const uint8_t* header) noexcept
{
  return header[12] | header[13] << 8;
}

int GetHeight(const uint8_t* header) noexcept
{
  return header[14] | header[15] << 8;
}

bool GetName(const uint8_t* header, char name[kNameField]) noexcept
{
  std::memcpy(name, header, kNameField);
  // All nine bytes are copied even when the result is false, so name may then lack a terminator.
  return std::memchr(name, 0, kNameField) != nullptr;
}

void Make(uint8_t* header, const char* name, uint32_t unpackedSize, int width, int height) noexcept
{
  std::memset(header, 0, kSize);
  // At most 8 bytes are copied, so byte 8 stays zero from the memset and terminates the name.
  std::memcpy(header, name, strnlen(name, kMaxName));
  header[9] = static_cast<uint8_t>(unpackedSize);
  header[10] = static_cast<uint8_t>(unpackedSize >> 8);
  header[11] = static_cast<uint8_t>((unpackedSize >> 16) & 0x7F);
  header[12] = static_cast<uint8_t>(width);
  header[13] = static_cast<uint8_t>(width >> 8);
  header[14] = static_cast<uint8_t>(height);
  header[15] = static_cast<uint8_t>(height >> 8);
}
}
