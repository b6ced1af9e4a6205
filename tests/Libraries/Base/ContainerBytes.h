#pragma once

#include "TestFiles.h"
#include "TestPaths.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Resource containers written byte by byte, so that the reader's tests can
// damage any field.
namespace containertest
{
inline void PutU32(std::string& out, uint32_t value)
{
  for (int i = 0; i < 4; ++i)
  {
    out += static_cast<char>(value >> (8 * i));
  }
}

// The 28-byte container without records: header and a table offset of 0.
inline std::string BareContainer()
{
  std::string file("KYDB\0\0\0\0", 8);
  PutU32(file, 9);
  file.append(16, '\0');
  return file;
}

// Writes the bytes as a file in the folder and answers its path.
inline std::string WriteContainer(const zvtest::TempDir& dir, const std::string& bytes,
                                  const char* name = "c.kydb")
{
  const std::string path = (dir / name).string();
  zvtest::WriteFile(path, bytes);
  return path;
}

struct Record
{
  uint32_t id;
  std::string data;
};

// Header, records, table A of the given records and table B of bare
// identifiers. The third value of every entry is 7.
inline std::string MakeContainer(const std::vector<Record>& records, const std::vector<uint32_t>& tableB = {})
{
  std::string file("KYDB\0\0\0\0", 8);
  PutU32(file, 9);
  file.append(12, '\0');
  PutU32(file, 0);
  std::vector<uint32_t> positions;
  for (const Record& record : records)
  {
    positions.push_back(static_cast<uint32_t>(file.size()));
    file.append(28, 'h');
    file += record.data;
  }
  uint32_t toc = static_cast<uint32_t>(file.size());
  PutU32(file, static_cast<uint32_t>(records.size()));
  for (std::size_t i = 0; i < records.size(); ++i)
  {
    PutU32(file, records[i].id);
    PutU32(file, static_cast<uint32_t>(records[i].data.size()));
    PutU32(file, 7);
    PutU32(file, positions[i]);
  }
  PutU32(file, static_cast<uint32_t>(tableB.size()));
  for (uint32_t id : tableB)
  {
    PutU32(file, id);
    PutU32(file, 0);
    PutU32(file, 0);
    PutU32(file, 28);
  }
  std::string offset;
  PutU32(offset, toc);
  file.replace(24, 4, offset);
  return file;
}

// The name index record: magic, version, then (identifier, 12-byte name).
inline std::string MakeWdbIndex(const std::vector<std::pair<uint32_t, std::string>>& entries,
                                const std::string& magic = std::string("WDB\0", 4), uint32_t version = 1)
{
  std::string record = magic;
  PutU32(record, version);
  for (const auto& [id, name] : entries)
  {
    PutU32(record, id);
    std::string field = name;
    field.resize(12, '\0');
    record += field;
  }
  return record;
}
}
