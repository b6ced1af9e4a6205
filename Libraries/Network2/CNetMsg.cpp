#include "Network2/CNetMsg.h"

#include "Base/CKyStream.h"
#include "Base/LittleEndian.h"
#include "Network2/CNetMsg_exception.h"

#include <cstring>

namespace
{
constexpr char kNamePrefix[] = ".?AV";
constexpr char kNameSuffix[] = "@@";

void WriteHeader(CKyStream& stream, const char* name)
{
  uint8_t header[CNetMsg::kHeaderSize] = {};
  PutLE32(header, CNetMsg::kMagic);
  if (name)
  {
    // At most 35 characters, so the field keeps its terminating zero.
    const void* end = std::memchr(name, 0, CNetMsg::kNameSize - 1);
    const std::size_t length =
        end ? std::size_t(static_cast<const char*>(end) - name) : CNetMsg::kNameSize - 1;
    std::memcpy(header + CNetMsg::kNameOffset, name, length);
  }
  stream.Serialize(header, CNetMsg::kHeaderSize);
}

void ReadHeader(CKyStream& stream, const char* name)
{
  uint8_t header[CNetMsg::kHeaderSize + 1];
  header[CNetMsg::kHeaderSize] = 0;
  if (!stream.Serialize(header, CNetMsg::kHeaderSize) || GetLE32(header) != CNetMsg::kMagic ||
      GetLE32(header + CNetMsg::kSizeOffset) < CNetMsg::kHeaderSize)
  {
    throw CNetMsg_exception("CNetMsg Invalid header");
  }
  // header[44] stays 0, so the name field reads as a terminated text.
  if (!name || std::strcmp(reinterpret_cast<const char*>(header + CNetMsg::kNameOffset), name) != 0)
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
