#pragma once

#include <cstdint>

class CKyStream;

// The base of every message between client, server and menus. A message
// moves itself through one Serialize that works in both directions: the
// 44-byte header first, then its own fields in a fixed order.
//
// Header, little-endian: uint32 magic 0x0000FFFF; uint32 total size of
// header and body (44..98,304); 36 bytes of wire name, NUL-terminated and
// zero-filled after the NUL.
class CNetMsg
{
public:
  static constexpr uint32_t kMagic = 0x0000FFFFu;
  static constexpr int kHeaderSize = 44;
  static constexpr int kMaxSize = 98304;
  // The wire name field, its NUL included: names have at most 35 characters.
  static constexpr int kNameSize = 36;
  static constexpr int kNameOffset = 8;
  static constexpr int kSizeOffset = 4;

  CNetMsg() = default;
  CNetMsg(const CNetMsg&) = default;
  CNetMsg& operator=(const CNetMsg&) = default;
  virtual ~CNetMsg() = default;

  // Writing: the header with a total size of 0 (WriteNetMsg stores the real
  // one). Reading: checks the header and raises CNetMsg_exception with
  // "CNetMsg Invalid header" for a wrong magic or a size below 44, and with
  // "CNetMsg Invalid header id" when the wire name is not this class's.
  virtual void Serialize(CKyStream& stream);

  // The wire name: ".?AV", the class name and "@@". A constant of each class.
  virtual const char* GetMsgName() const = 0;

  // True for a name of the wire form that fits the header (35 characters).
  static bool IsValidMsgName(const char* name) noexcept;
};
