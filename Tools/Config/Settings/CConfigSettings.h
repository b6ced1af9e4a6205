#pragma once

#include "Config/Profile/CProfileFile.h"
#include "Config/Settings/SConfigState.h"

#include <string>

// The rules by which the settings window reads its keys from the settings
// file and writes them back, one key at a time, in a fixed order.
class CConfigSettings
{
public:
  explicit CConfigSettings(const CProfileFile& file);

  // Every key of the window; a missing key gives the window's default.
  SConfigState Load() const;

  // Writes the keys in their order. Stops before "ScrollSpeed" when no scroll
  // speed is chosen and before "OpponentSpeed" when no opponent speed is,
  // answering false; the keys not reached keep what the file held.
  bool Save(const SConfigState& state) const;

  // A check box is on unless its text starts with '0'.
  static bool FlagOf(const std::string& text);
  // The decimal number at the start of the text (sign allowed, 0 without
  // digits, held to the int range).
  static int NumberOf(const std::string& text);
  // The scroll list's position for a stored value: three bands.
  static int ScrollChoiceOf(int value);
  // The move-speed lists' position for a stored value; none outside 1 to 3.
  static int MoveChoiceOf(int value);
  // The name as written: its first 15 bytes.
  static std::string CutName(const std::string& name);

private:
  int ReadNumber(const char* key, int byDefault) const;
  bool WriteNumber(const char* key, int value) const;

  const CProfileFile& m_file;
};
