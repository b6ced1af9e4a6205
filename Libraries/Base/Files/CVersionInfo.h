#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Strings/ky_string.h"

#include <cstdint>

// The fixed part of a program's version information: thirteen 32-bit
// fields, the first being the signature 0xFEEF04BD.
struct VersionFixedInfo
{
  std::uint32_t signature = 0;
  std::uint32_t structVersion = 0;
  std::uint32_t fileVersionMS = 0; // major << 16 | minor
  std::uint32_t fileVersionLS = 0; // patch << 16 | build
  std::uint32_t productVersionMS = 0;
  std::uint32_t productVersionLS = 0;
  std::uint32_t fileFlagsMask = 0;
  std::uint32_t fileFlags = 0;
  std::uint32_t fileOS = 0;
  std::uint32_t fileType = 0;
  std::uint32_t fileSubtype = 0;
  std::uint32_t fileDateMS = 0;
  std::uint32_t fileDateLS = 0;
};

// The version strings of a module of the process. Only the running program
// carries version information; it is compiled into it.
class CVersionInfo
{
public:
  enum Field
  {
    CompanyName,
    FileDescription,
    FileVersion,
    InternalName,
    LegalCopyright,
    OriginalFilename,
    ProductName,
    ProductVersion,
    FieldCount
  };

  CVersionInfo();
  ~CVersionInfo();
  CVersionInfo(const CVersionInfo&) = delete;
  CVersionInfo& operator=(const CVersionInfo&) = delete;

  // Reads the version information of the named module: the program's file
  // name (compared without regard to case, with or without ".exe"). False
  // for a null or empty name, a module that is not the program, or a path
  // too long for its 260-character field; the strings then stay empty.
  bool Load(const char* moduleName);

  const VersionFixedInfo& GetFixedInfo() const;
  const ky_string& GetString(Field field) const;

private:
  struct Block;
  OwnerPtr<Block> m_block;
};
