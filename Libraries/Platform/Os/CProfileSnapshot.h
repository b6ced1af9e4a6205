#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A settings file read once, for many look-ups by the rules of
// GetPrivateProfileString (PrivateProfile.h), which reads the file again at
// every call. Writes to the file after the reading are not seen.
class CProfileSnapshot
{
public:
  // Empty when the file cannot be read: every look-up gives its default.
  explicit CProfileSnapshot(const char* fileName);

  // As GetPrivateProfileString.
  std::uint32_t GetString(const char* section, const char* key, const char* defaultValue, char* buffer,
                          std::uint32_t size) const;

private:
  std::vector<std::string> ListNames(const char* section) const;

  std::vector<std::string> m_lines;
};
