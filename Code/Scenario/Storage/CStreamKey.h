#pragma once

#include "Base/Strings/ky_string.h"

#include <vector>

class CKelmoraID;

// The name/value pairs that select the rows of a stream. Names keep at most
// 10 characters and values at most 256, both zero-padded. Two keys are equal
// when their values are equal in order (names are not compared); a key with
// fewer entries orders first, then the first differing value decides.
class CStreamKey
{
public:
  static constexpr int kNameSize = 11;
  static constexpr int kValueSize = 257;

  struct Entry
  {
    char name[kNameSize] = {};
    char value[kValueSize] = {};
  };

  // Appends (name, the identifier's text form).
  void AddId(const char* name, const CKelmoraID* id);
  // Appends (name, value); a null text counts as empty.
  void AddText(const char* name, const char* value);

  int GetCount() const { return static_cast<int>(m_entries.size()); }
  // The entry, or null out of range.
  const Entry* GetEntry(int index) const;
  // Every entry as name, "=", value and one blank.
  ky_string ToText() const;

  // Negative, zero or positive as this key orders before, with or after the other.
  int Compare(const CStreamKey& other) const;
  friend bool operator==(const CStreamKey& a, const CStreamKey& b) { return a.Compare(b) == 0; }
  friend bool operator<(const CStreamKey& a, const CStreamKey& b) { return a.Compare(b) < 0; }

private:
  std::vector<Entry> m_entries;
};
