/*
 * Turns the index record into a map from name to identifier, and brings asked names into the form
 * used for lookups.
 */
#include "Base/Files/WdbNames.h"

#include "Base/Files/CResourceFile.h"
#include "Base/Streams/LittleEndian.h"

#include <cstring>
#include <vector>

void NormalizeWdbName(char out[9], const char* name)
{
  std::memset(out, 0, 9);
  for (int i = 0; name && i < 8 && name[i]; ++i)
  {
    char c = name[i];
    out[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
}

bool LoadWdbNameIndex(CResourceFile& reader, WdbNameMap& map)
{
  uint32_t size = 0;
  // The size is checked before the subtraction, which would wrap around below 8. A record of 40
  // bytes holds the header and two entries.
  if (!reader.GetRecordSize(kWdbIndexRecord, size) || size < kWdbHeaderSize ||
      (size - kWdbHeaderSize) % kWdbEntrySize != 0)
  {
    return false;
  }
  std::vector<unsigned char> record(size);
  // Four bytes are compared, so the zero after "WDB" must match too.
  if (!reader.ReadRecord(kWdbIndexRecord, record.data(), size) || std::memcmp(record.data(), "WDB", 4) != 0 ||
      GetLE32(record.data() + 4) != kWdbVersion)
  {
    return false;
  }
  uint32_t count = (size - kWdbHeaderSize) / kWdbEntrySize;
  map.Reserve(count);
  for (uint32_t i = 0; i < count; ++i)
  {
    const unsigned char* entry = record.data() + kWdbHeaderSize + i * kWdbEntrySize;
    char name[9] = {};
    std::memcpy(name, entry + 4, 8);
    if (!map.Insert({quick_string<8>(name), GetLE32(entry)}).second)
    {
      // Entries added so far stay in the map; the caller must discard them.
      return false;
    }
  }
  return true;
}
