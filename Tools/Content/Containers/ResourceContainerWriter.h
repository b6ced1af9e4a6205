#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One record of a resource container as the writer takes it.
struct SContainerRecord
{
  uint32_t id = 0;
  // Kept in the record header for people who inspect a container (at most
  // 15 characters are stored); readers never use it.
  std::string name;
  std::vector<uint8_t> data;
  // Stored in the table entry's third value: 1 when the writer's caller
  // packed the data, else 0.
  uint32_t info = 0;
};

// Writes a "KYDB" container of version 9: the 28-byte header (magic, version,
// record count, 8 zero bytes, table offset), every record in the given order
// behind its 28-byte record header (identifier, size, third value, name),
// then the table of readable records in ascending identifier order and an
// empty second table. No records make the bare 28-byte container.
// Identifiers must be unique and not 0, and the file must stay within 32-bit
// positions. The file is replaced only when the whole container was written.
bool WriteResourceContainer(const std::string& path, const std::vector<SContainerRecord>& records,
                            std::string& error);

// The name index record (identifier 1) of a sound container: "WDB", version
// 1, then identifier and zero-padded 12-byte name of each named record.
// Names must be 1 to 8 characters of upper-case letters, digits or "_" and
// unique.
bool MakeWdbIndexRecord(const std::vector<std::pair<std::string, uint32_t>>& names, SContainerRecord& index,
                        std::string& error);

// The two leading records of a named-record file (".ff"): record 1 "KFF",
// version 2; record 2 the count and per entry the 256-byte name and the
// record identifier. Names are 1 to 15 characters without blanks or control
// characters, stored upper-cased, and unique.
bool MakeNamedFileRecords(const std::vector<std::pair<std::string, uint32_t>>& names,
                          SContainerRecord& header, SContainerRecord& index, std::string& error);
