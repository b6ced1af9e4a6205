/*
 * Turns a text list into the records of a resource container, packing the data where asked.
 * BuildKydbContainer calls ReadKydbList, which lets ForEachListLine walk the file and handles each
 * line in its take function: split the line, settle the record's id, load the file and pack it if
 * wanted. For named containers the index records are made last, once all names are known, and put
 * in front. Reasons are passed up as bare text, and the outer functions add the list's path, with
 * the line number where one applies.
 */
#include "Content/Containers/KydbList.h"

#include "Content/Containers/PackEncoder.h"
#include "Content/Tables/ContentFiles.h"
#include "Engine/Images/NamedRecordFormat.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// Marks a record that is stored as it is. The value shares its variable with the count of kept
// bytes, so it cannot serve as a count.
constexpr uint32_t kNoPacking = 0xFFFFFFFFu;
constexpr uint32_t kFirstNamedRecord = 2;
constexpr uint32_t kFirstNamedFile = NamedRecordFormat::kFirstDataRecord;

// The whole text must be a number that fits 32 bits. "0x10" gives 16; "0x" alone is too short for
// hex, is read as decimal and fails at the "x". Signs, blanks and trailing characters are refused
// as well.
bool ParseKydbNumber(const std::string& text, uint32_t& value)
{
  bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  auto [end, failure] = std::from_chars(first, last, value, hex ? 16 : 10);
  return failure == std::errc() && end == last && first != last;
}

// The packing of a line's option: kNoPacking, or the bytes kept in front.
bool ParsePacking(const std::string& option, bool packAll, uint32_t& keep)
{
  keep = packAll ? 0 : kNoPacking;
  if (option.empty())
  {
    return true;
  }
  if (option == "store")
  {
    keep = kNoPacking;
    return true;
  }
  if (option == "pack")
  {
    keep = 0;
    return true;
  }
  // "pack@16" keeps 16 bytes in front, and "pack@0" means the same as "pack". A count equal to
  // kNoPacking is refused, as it would silently turn packing off.
  return option.rfind("pack@", 0) == 0 && ParseKydbNumber(option.substr(5), keep) && keep != kNoPacking;
}

struct SLine
{
  std::string key;
  std::string file;
  uint32_t keep = kNoPacking;
};

bool ParseLine(const std::string& text, bool packAll, SLine& line, std::string& reason)
{
  std::istringstream fields(text);
  std::string option;
  std::string extra;
  // Fields missing from the line stay empty, which the tests below rely on. Blanks separate
  // fields, so a file name containing one is split and its rest is read as an option.
  fields >> line.key >> line.file >> option >> extra;
  if (line.file.empty())
  {
    reason = "a line needs a key and a file";
    return false;
  }
  if (!extra.empty() || !ParsePacking(option, packAll, line.keep))
  {
    reason = "unknown option \"" + (extra.empty() ? option : extra) + "\" (pack, pack@<n> or store)";
    return false;
  }
  return true;
}

bool LoadRecord(const std::filesystem::path& folder, const SLine& line, SContainerRecord& record,
                std::string& reason)
{
  std::filesystem::path file = folder / line.file;
  if (!ReadWholeFile(file, record.data))
  {
    reason = file.string() + ": cannot read the file";
    return false;
  }
  if (line.keep != kNoPacking)
  {
    // The info value is set only for packed data, so a stored record keeps the default.
    record.info = 1;
    return PackRecordData(record.data, line.keep, reason);
  }
  return true;
}
}

bool PackRecordData(std::vector<uint8_t>& data, uint32_t keep, std::string& error)
{
  // Without this test the subtraction below would wrap around for a short file. A count equal to
  // the size is allowed and packs zero bytes.
  if (keep > data.size())
  {
    error = "the file has fewer than " + std::to_string(keep) + " bytes to keep in front of the packed data";
    return false;
  }
  // Packing goes into a separate buffer because its input still lies in data. With 100 bytes and
  // keep 16, the last 84 are packed and then replace themselves behind the first 16. On failure
  // data is unchanged.
  std::vector<uint8_t> packed;
  if (!PackBytes(data.data() + keep, data.size() - keep, packed))
  {
    error = "the file is too large to pack";
    return false;
  }
  data.resize(keep);
  data.insert(data.end(), packed.begin(), packed.end());
  return true;
}

bool ForEachListLine(const std::string& listPath,
                     const std::function<bool(const std::string& text, std::string& reason)>& take,
                     std::string& error)
{
  std::ifstream in(listPath);
  if (!in)
  {
    error = listPath + ": cannot read the list";
    return false;
  }
  std::string text;
  std::string reason;
  // The number also counts blank lines and comments, so it matches what an editor shows.
  for (int number = 1; std::getline(in, text); ++number)
  {
    // A list with Windows line ends read elsewhere keeps the "\r". It must go before the blank
    // test, which would otherwise take an empty line for a record.
    if (!text.empty() && text.back() == '\r')
    {
      text.pop_back();
    }
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#')
    {
      continue;
    }
    if (!take(text, reason))
    {
      error = listPath + ":" + std::to_string(number) + ": " + reason;
      return false;
    }
  }
  return true;
}

bool ReadKydbList(const std::string& listPath, const SKydbOptions& options,
                  std::vector<SContainerRecord>& records, std::string& error)
{
  records.clear();
  std::filesystem::path folder = std::filesystem::path(listPath).parent_path();
  const bool named = options.names || options.files;
  // If both options are set, files wins here and in every choice below.
  const uint32_t firstNamed = options.files ? kFirstNamedFile : kFirstNamedRecord;
  std::vector<std::pair<std::string, uint32_t>> names;
  auto take = [&](const std::string& text, std::string& reason)
  {
    SLine line;
    SContainerRecord record;
    if (!ParseLine(text, options.packAll, line, reason))
    {
      return false;
    }
    if (named)
    {
      // The id is taken before the name is added, so the first named record gets firstNamed itself
      // and the ids run on without a gap, leaving the lower ones to the index records.
      record.id = firstNamed + static_cast<uint32_t>(names.size());
      names.emplace_back(line.key, record.id);
    }
    else if (!ParseKydbNumber(line.key, record.id))
    {
      reason = "\"" + line.key + "\" is no record identifier";
      return false;
    }
    record.name = named ? line.key : std::filesystem::path(line.file).filename().string();
    if (!LoadRecord(folder, line, record, reason))
    {
      return false;
    }
    records.push_back(std::move(record));
    return true;
  };
  if (!ForEachListLine(listPath, take, error))
  {
    return false;
  }
  std::string reason;
  // Two index records for a named-record file, otherwise one. A container keyed by identifiers
  // makes no use of them.
  std::vector<SContainerRecord> index(options.files ? 2 : 1);
  bool good = !named || (options.files ? MakeNamedFileRecords(names, index[0], index[1], reason)
                                       : MakeWdbIndexRecord(names, index[0], reason));
  if (!good)
  {
    error = listPath + ": " + reason;
    return false;
  }
  if (named)
  {
    // On success records starts with the index; after a failure it may hold part of the list and
    // should not be used.
    records.insert(records.begin(), std::make_move_iterator(index.begin()),
                   std::make_move_iterator(index.end()));
  }
  return true;
}

bool BuildKydbContainer(const std::string& output, const std::string& listPath, const SKydbOptions& options,
                        std::string& error)
{
  std::vector<SContainerRecord> records;
  if (!ReadKydbList(listPath, options, records, error))
  {
    return false;
  }
  // The output is not touched until the whole list has been read. The list's path is added only
  // here, since errors from ReadKydbList already carry it.
  if (!WriteResourceContainer(output, records, error))
  {
    error = listPath + ": " + error;
    return false;
  }
  return true;
}
