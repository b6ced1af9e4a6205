#include "Network2/CNetMsg.h"

#include "Base/Streams/CKyStream.h"
#include "Base/Streams/LittleEndian.h"
#include "Network2/CNetMsg_exception.h"

#include <cstring>

namespace
{
constexpr char kNamePrefix[] = ".?AV";
constexpr char kNameSuffix[] = "@@";

void WriteHeader(CKyStream& stream, const char* name)
{
  // Straight into the stream's buffer; a stream without room for it fails.
  uint8_t* header = stream.InPlace(CNetMsg::kHeaderSize);
  if (!header)
  {
    return;
  }
  std::memset(header, 0, CNetMsg::kHeaderSize);
  PutLE32(header, CNetMsg::kMagic);
  if (name)
  {
    // At most 35 characters, so the field keeps its terminating zero.
    const void* end = std::memchr(name, 0, CNetMsg::kNameSize - 1);
    const std::size_t length =
        end ? std::size_t(static_cast<const char*>(end) - name) : CNetMsg::kNameSize - 1;
    std::memcpy(header + CNetMsg::kNameOffset, name, length);
  }
}

// True when the name field, read up to its first zero or its end, is the name.
bool IsNamed(const uint8_t* field, const char* name)
{
  const std::size_t length = strnlen(reinterpret_cast<const char*>(field), CNetMsg::kNameSize);
  return std::strncmp(name, reinterpret_cast<const char*>(field), length) == 0 && name[length] == 0;
}

void ReadHeader(CKyStream& stream, const char* name)
{
  // Checked where it lies in the stream's buffer.
  const uint8_t* header = stream.InPlace(CNetMsg::kHeaderSize);
  if (!header || GetLE32(header) != CNetMsg::kMagic ||
      GetLE32(header + CNetMsg::kSizeOffset) < CNetMsg::kHeaderSize)
  {
    throw CNetMsg_exception("CNetMsg Invalid header");
  }
  if (!name || !IsNamed(header + CNetMsg::kNameOffset, name))
  {
    throw CNetMsg_exception("CNetMsg Invalid header id");
  }
}
}

void CNetMsg::Serialize(CKyStream& stream)
{
  if (stream.IsReading())
  {
    ReadHeader(stream, GetMsgName());
  }
  else
  {
    WriteHeader(stream, GetMsgName());
  }
}

bool CNetMsg::IsValidMsgName(const char* name) noexcept
{
  if (!name)
  {
    return false;
  }
  const std::size_t length = std::strlen(name);
  const std::size_t prefix = sizeof(kNamePrefix) - 1;
  const std::size_t suffix = sizeof(kNameSuffix) - 1;
  return length > prefix + suffix && length < std::size_t(kNameSize) &&
         std::strncmp(name, kNamePrefix, prefix) == 0 &&
         std::strcmp(name + length - suffix, kNameSuffix) == 0;
}
