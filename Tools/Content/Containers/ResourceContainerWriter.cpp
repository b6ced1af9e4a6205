/*
 * Builds KYDB container files on disk and prepares the index records that two kinds of container
 * carry. WriteResourceContainer checks the whole list first, then streams a provisional header,
 * the records and the table into a temporary file, and goes back to the start for the final
 * header, because the table's offset is known only once the records are out. MakeWdbIndexRecord
 * and MakeNamedFileRecords touch no file; they fill SContainerRecord values, the type the writer
 * takes. Failures come back as false with a text in error.
 */
#include "Content/Containers/ResourceContainerWriter.h"

#include "Base/Files/CResourceFile.h"
#include "Base/Files/WdbNames.h"
#include "Base/Streams/LittleEndian.h"
#include "Engine/Images/NamedRecordFormat.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace
{
// One table entry is the four 32-bit values that MakeToc appends, 4 * 4 = 16 bytes; CheckRecords
// relies on this for the table's size.
constexpr uint32_t kEntrySize = 16;
constexpr std::size_t kStoredNameLength = 15;

void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
  uint8_t bytes[4];
  PutLE32(bytes, value);
  out.insert(out.end(), bytes, bytes + 4);
}

// Appends exactly `field` bytes whatever the name's length: at most field - 1 characters, then
// zeros, so the stored name always ends in a zero. "WDB index" in a 16-byte field gives 9
// characters and 7 zeros. The field must be at least 1, since field - 1 is unsigned.
void AppendName(std::vector<uint8_t>& out, const std::string& name, std::size_t field)
{
  std::size_t used = std::min(name.size(), field - 1);
  out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(used));
  out.insert(out.end(), field - used, 0);
}

// Adds up the final file size in 64 bits so that the sum cannot wrap before it is compared.
// Passing this check is what lets WriteRecords narrow sizes and positions to 32 bits.
bool CheckRecords(const std::vector<SContainerRecord>& records, std::string& error)
{
  std::set<uint32_t> ids;
  uint64_t end = CResourceFile::kHeaderSize;
  for (const SContainerRecord& record : records)
  {
    if (record.id == 0)
    {
      error = "record identifier 0 is not allowed";
      return false;
    }
    if (!ids.insert(record.id).second)
    {
      error = "record identifier " + std::to_string(record.id) + " is given twice";
      return false;
    }
    end += CResourceFile::kRecordHeaderSize + record.data.size();
  }
  // The 8 bytes are the table's entry count and the zero count of the empty second table.
  end += 8 + kEntrySize * records.size();
  if (end > 0xFFFFFFFFu)
  {
    error = "the container would be larger than 4 GB";
    return false;
  }
  return true;
}

bool WriteBytes(std::ofstream& out, const std::vector<uint8_t>& bytes)
{
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Writes the records and answers their table entries.
bool WriteRecords(std::ofstream& out, const std::vector<SContainerRecord>& records,
                  std::vector<CResourceFile::SEntry>& entries)
{
  // Positions point at a record's header, not at its data. With 28-byte headers, a first record of
  // 10 bytes lies at 28 and the next at 28 + 28 + 10 = 66.
  uint32_t position = CResourceFile::kHeaderSize;
  for (const SContainerRecord& record : records)
  {
    uint32_t size = static_cast<uint32_t>(record.data.size());
    std::vector<uint8_t> header;
    AppendU32(header, record.id);
    AppendU32(header, size);
    AppendU32(header, record.info);
    AppendName(header, record.name, kStoredNameLength + 1);
    if (!WriteBytes(out, header) || !WriteBytes(out, record.data))
    {
      return false;
    }
    entries.push_back({record.id, size, record.info, position});
    position += CResourceFile::kRecordHeaderSize + size;
  }
  return true;
}

// Takes the entries by value, so sorting them leaves the caller's list in file order. The records
// themselves are not moved; only the table is ascending.
std::vector<uint8_t> MakeToc(std::vector<CResourceFile::SEntry> entries)
{
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  std::vector<uint8_t> toc;
  AppendU32(toc, static_cast<uint32_t>(entries.size()));
  for (const CResourceFile::SEntry& entry : entries)
  {
    for (uint32_t value : {entry.id, entry.size, entry.info, entry.position})
    {
      AppendU32(toc, value);
    }
  }
  AppendU32(toc, 0);
  return toc;
}

std::vector<uint8_t> MakeHeader(uint32_t count, uint32_t tocOffset)
{
  // Magic and zeros 8, version 4, count 4, zeros 8 and offset 4 make the 28 bytes. The length does
  // not depend on the values, so a second header overwrites the first exactly.
  std::vector<uint8_t> header = {'K', 'Y', 'D', 'B', 0, 0, 0, 0};
  AppendU32(header, CResourceFile::kVersion);
  AppendU32(header, count);
  header.insert(header.end(), 8, 0);
  AppendU32(header, tocOffset);
  return header;
}

bool IsIndexName(const std::string& name)
{
  return !name.empty() && name.size() <= 8 &&
         std::all_of(name.begin(), name.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}
}

bool WriteResourceContainer(const std::string& path, const std::vector<SContainerRecord>& records,
                            std::string& error)
{
  if (!CheckRecords(records, error))
  {
    return false;
  }
  // The temporary file lies beside the target, so the rename stays within one folder and the old
  // container survives a failed write.
  std::string partial = path + ".part";
  std::vector<CResourceFile::SEntry> entries;
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    // The zero header reserves the space before the first record. For an empty list it is already
    // the final header.
    bool good =
        static_cast<bool>(out) && WriteBytes(out, MakeHeader(0, 0)) && WriteRecords(out, records, entries);
    if (good && !records.empty())
    {
      uint32_t tocOffset = static_cast<uint32_t>(out.tellp());
      good = WriteBytes(out, MakeToc(entries)) && out.seekp(0) &&
             WriteBytes(out, MakeHeader(static_cast<uint32_t>(records.size()), tocOffset));
    }
    // Closing flushes the buffered bytes, so the stream is tested again afterwards to catch a
    // write that fails only then. It also has to be closed before the rename, which Windows can
    // refuse for an open file.
    out.close();
    if (!good || !out)
    {
      std::remove(partial.c_str());
      error = path + ": cannot write the container";
      return false;
    }
  }
  std::error_code failure;
  std::filesystem::rename(partial, path, failure);
  if (failure)
  {
    std::remove(partial.c_str());
    error = path + ": cannot replace the file: " + failure.message();
    return false;
  }
  return true;
}

// Each entry is the identifier followed by the name, the reverse of the order in
// MakeNamedFileRecords. On failure the index stays partly filled and must not be used.
bool MakeWdbIndexRecord(const std::vector<std::pair<std::string, uint32_t>>& names, SContainerRecord& index,
                        std::string& error)
{
  index = SContainerRecord{};
  index.id = kWdbIndexRecord;
  index.name = "WDB index";
  index.data = {'W', 'D', 'B', 0};
  AppendU32(index.data, kWdbVersion);
  std::set<std::string> seen;
  for (const auto& [name, id] : names)
  {
    if (!IsIndexName(name))
    {
      error = "\"" + name + "\" is no index name (1 to 8 of A-Z, 0-9 and _)";
      return false;
    }
    if (!seen.insert(name).second)
    {
      error = "the name \"" + name + "\" is given twice";
      return false;
    }
    AppendU32(index.data, id);
    AppendName(index.data, name, kWdbNameField);
  }
  return true;
}

bool MakeNamedFileRecords(const std::vector<std::pair<std::string, uint32_t>>& names,
                          SContainerRecord& header, SContainerRecord& index, std::string& error)
{
  namespace format = NamedRecordFormat;
  header = SContainerRecord{};
  header.id = format::kHeaderRecord;
  header.name = "KFF header";
  header.data = {'K', 'F', 'F', 0};
  AppendU32(header.data, format::kVersion);
  index = SContainerRecord{};
  index.id = format::kIndexRecord;
  index.name = "KFF index";
  AppendU32(index.data, static_cast<uint32_t>(names.size()));
  std::set<std::string> seen;
  for (const auto& [name, id] : names)
  {
    std::string stored = name;
    bool good = !stored.empty() && stored.size() <= static_cast<std::size_t>(format::kNameLength);
    for (char& c : stored)
    {
      // The cast keeps bytes from 0x80 up from counting as negative, and so as blanks, where char
      // is signed.
      good = good && static_cast<unsigned char>(c) > ' ' && c != 0x7F;
      c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (!good)
    {
      error = "\"" + name + "\" is no record name (1 to 15 characters without blanks)";
      return false;
    }
    // Compared after upper-casing, so "Sword" and "SWORD" count as the same name.
    if (!seen.insert(stored).second)
    {
      error = "the name \"" + stored + "\" is given twice";
      return false;
    }
    AppendName(index.data, stored, format::kNameField);
    AppendU32(index.data, id);
  }
  return true;
}
