/*
 * Turns a table's header bytes into a DbfHeader and back, and interprets stored field values.
 * Reading takes two steps on the same DbfHeader: DbfParseFileHeader yields the lengths, and
 * DbfParseFields relies on them to walk the descriptors. For a new table, DbfCheckNewFields judges
 * the field list, DbfLayOut computes offsets and lengths, and DbfEncodeHeader sizes its output by
 * them. No file is touched and no state is kept; a failed check returns false with a reason.
 */
#include "Platform/Dbase/DbfFormat.h"

#include <strings.h>

#include <cctype>
#include <charconv>
#include <ctime>
#include <set>

namespace
{
std::string Upper(std::string_view text)
{
  std::string out(text);
  // The cast matters: toupper is undefined for a negative char, which bytes above 127 can be.
  for (char& c : out)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// In each return the comma operator stores the reason in error and then yields false.
bool CheckWidth(const DbfField& f, std::string& error)
{
  const std::string where = "field " + f.name + ": ";
  switch (f.type)
  {
  case 'C':
    if (f.length < 1 || f.length > 254)
      return error = where + "a character field is 1 to 254 wide", false;
    break;
  case 'N':
    if (f.length < 1 || f.length > 19)
      return error = where + "a numeric field is 1 to 19 wide", false;
    // Strictly fewer, so at least one place is left: N of width 5 takes 0 to 4 decimals.
    if (f.decimals >= f.length)
      return error = where + "the decimals must be fewer than the width", false;
    break;
  case 'L':
    if (f.length != 1)
      return error = where + "a logical field is 1 wide", false;
    break;
  case 'D':
    if (f.length != 8)
      return error = where + "a date field is 8 wide", false;
    break;
  default:
    return error = where + "unknown type '" + std::string(1, f.type) + "' (C, N, L or D)", false;
  }
  if (f.type != 'N' && f.decimals != 0)
    return error = where + "only numeric fields have decimals", false;
  return true;
}
}

std::string_view DbfTrimLeft(std::string_view text)
{
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view DbfTrimRight(std::string_view text)
{
  const size_t end = text.find_last_not_of(' ');
  // A text of blanks alone finds no end and gives an empty view.
  return text.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

std::string_view DbfTrim(std::string_view text)
{
  return DbfTrimLeft(DbfTrimRight(text));
}

bool DbfParseNumber(std::string_view stored, double& value)
{
  std::string_view text = DbfTrim(stored);
  if (!text.empty() && text[0] == '+')
    text.remove_prefix(1);
  // Set first because from_chars leaves value untouched when it finds no number. So "  12.5" gives
  // 12.5 and true, "12x" gives 12 and false, and blanks give 0 and true.
  value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return text.empty() || (ec == std::errc() && end == text.data() + text.size());
}

bool DbfIsTrue(std::string_view stored)
{
  const char c = stored.empty() ? ' ' : stored[0];
  return c == 'T' || c == 't' || c == 'Y' || c == 'y';
}

bool DbfSameName(std::string_view a, std::string_view b)
{
  // The sizes are compared first, which keeps strncasecmp inside both views; they need not end in
  // a zero byte.
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The first match wins, since a parsed table may repeat a name. The pointer goes into the caller's
// vector and dies when that reallocates.
const DbfField* DbfFindField(const std::vector<DbfField>& fields, std::string_view name)
{
  for (const DbfField& field : fields)
    if (DbfSameName(field.name, name))
      return &field;
  return nullptr;
}

void DbfPutU16(uint8_t* p, uint16_t v)
{
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void DbfPutU32(uint8_t* p, uint32_t v)
{
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint16_t DbfGetU16(const uint8_t* p)
{
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t DbfGetU32(const uint8_t* p)
{
  // The top byte is widened to unsigned before the shift, as a value of 0x80 or more would
  // otherwise reach the sign bit of an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool DbfParseFileHeader(const uint8_t* bytes, size_t size, DbfHeader& out, std::string& error)
{
  if (size < kDbfFileHeaderSize)
    return error = "the file is too short for a table header", false;
  out.version = bytes[0];
  // Only the low three bits must equal 3, so 0x83 passes as well as 0x03, while 0x04 is refused.
  if ((out.version & 0x07) != 0x03)
  {
    static const char hex[] = "0123456789ABCDEF";
    error = "not a dBASE III table (version byte 0x";
    error += hex[out.version >> 4];
    error += hex[out.version & 15];
    return error += ")", false;
  }
  // The year is one byte counted from 1900: 124 means 2024.
  out.year = 1900 + bytes[1];
  out.month = bytes[2];
  out.day = bytes[3];
  out.recordCount = DbfGetU32(bytes + 4);
  out.headerLength = DbfGetU16(bytes + 8);
  out.recordLength = DbfGetU16(bytes + 10);
  // The minimum is 32 + 32 + 1 = 65 bytes: file header, one descriptor and the terminator.
  if (out.headerLength < kDbfFileHeaderSize + kDbfDescriptorSize + 1)
    return error = "the header length " + std::to_string(out.headerLength) + " leaves no room for a field",
           false;
  // One byte for the deletion flag and at least one for a field.
  if (out.recordLength < 2)
    return error = "the record length " + std::to_string(out.recordLength) + " leaves no room for a field",
           false;
  return true;
}

bool DbfParseFields(const uint8_t* bytes, size_t size, DbfHeader& out, std::string& error)
{
  if (size < out.headerLength)
    return error = "the file ends inside its header", false;
  out.fields.clear();
  // Offsets start at 1 because byte 0 of a record is the deletion flag.
  uint32_t offset = 1;
  // The walk stops at the terminator or where no whole descriptor fits. With a header length of
  // 65, the one at 32 is read and 64 is past the last.
  for (size_t pos = kDbfFileHeaderSize; pos + kDbfDescriptorSize <= out.headerLength;
       pos += kDbfDescriptorSize)
  {
    const uint8_t* d = bytes + pos;
    if (d[0] == kDbfHeaderEnd)
      break;
    DbfField f;
    for (size_t i = 0; i <= kDbfMaxNameLength && d[i]; ++i)
      f.name += static_cast<char>(d[i]);
    f.type = static_cast<char>(d[11]);
    f.length = d[16];
    f.decimals = d[17];
    f.offset = offset;
    const std::string number = std::to_string(out.fields.size() + 1);
    if (f.name.empty())
      return error = "field " + number + " has no name", false;
    if (f.length == 0)
      return error = "field " + f.name + " has the width 0", false;
    offset += f.length;
    out.fields.push_back(std::move(f));
    if (out.fields.size() > kDbfMaxFields)
      return error = "more than " + std::to_string(kDbfMaxFields) + " fields", false;
  }
  if (out.fields.empty())
    return error = "the header describes no field", false;
  // The running offset has become the flag plus all widths: fields of 10 and 5 need 1 + 10 + 5 =
  // 16. A mismatch would make later records read from the wrong place.
  if (offset != out.recordLength)
    return error = "the header gives the record length " + std::to_string(out.recordLength) +
                   ", but the fields need " + std::to_string(offset),
           false;
  return true;
}

bool DbfCheckNewFields(const std::vector<DbfField>& fields, std::string& error)
{
  if (fields.empty())
    return error = "a table needs at least one field", false;
  if (fields.size() > kDbfMaxFields)
    return error = "a table has at most " + std::to_string(kDbfMaxFields) + " fields", false;
  std::set<std::string> seen;
  size_t recordLength = 1;
  for (const DbfField& f : fields)
  {
    if (f.name.empty() || f.name.size() > kDbfMaxNameLength)
      return error = "field name '" + f.name + "' must have 1 to 10 characters", false;
    for (char c : f.name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
        return error = "field name '" + f.name + "' may hold only letters, digits and '_'", false;
    if (!std::isalpha(static_cast<unsigned char>(f.name[0])))
      return error = "field name '" + f.name + "' must begin with a letter", false;
    // The set holds upper-case names, so "Name" and "NAME" collide, in line with the case-blind
    // lookup of DbfFindField.
    if (!seen.insert(Upper(f.name)).second)
      return error = "field name '" + f.name + "' appears twice", false;
    if (!CheckWidth(f, error))
      return false;
    recordLength += f.length;
  }
  if (recordLength > 0xFFFF)
    return error = "the record is longer than 65535 bytes", false;
  return true;
}

void DbfLayOut(DbfHeader& header)
{
  uint32_t offset = 1;
  for (DbfField& f : header.fields)
  {
    f.offset = offset;
    offset += f.length;
  }
  header.recordLength = static_cast<uint16_t>(offset);
  header.headerLength =
      static_cast<uint16_t>(kDbfFileHeaderSize + kDbfDescriptorSize * header.fields.size() + 1);
}

// DbfLayOut must have run for the current fields: the buffer has headerLength bytes, and the
// descriptors and terminator are written into it without a bounds check.
std::vector<uint8_t> DbfEncodeHeader(const DbfHeader& header)
{
  std::vector<uint8_t> out(header.headerLength, 0);
  out[0] = header.version;
  out[1] = static_cast<uint8_t>(header.year - 1900);
  out[2] = static_cast<uint8_t>(header.month);
  out[3] = static_cast<uint8_t>(header.day);
  DbfPutU32(&out[4], header.recordCount);
  DbfPutU16(&out[8], header.headerLength);
  DbfPutU16(&out[10], header.recordLength);
  size_t pos = kDbfFileHeaderSize;
  for (const DbfField& f : header.fields)
  {
    // The buffer began as zeros, so a shorter name is already zero-terminated, which is where
    // DbfParseFields stops reading it.
    for (size_t i = 0; i < f.name.size() && i < kDbfMaxNameLength; ++i)
      out[pos + i] = static_cast<uint8_t>(f.name[i]);
    out[pos + 11] = static_cast<uint8_t>(f.type);
    out[pos + 16] = f.length;
    out[pos + 17] = f.decimals;
    pos += kDbfDescriptorSize;
  }
  // After n descriptors pos is 32 + 32n, the last byte of the length DbfLayOut computed.
  out[pos] = kDbfHeaderEnd;
  return out;
}

void DbfStampToday(DbfHeader& header)
{
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  // The date is in UTC, so around midnight it can differ from the local day. gmtime_r fills the
  // caller's own struct, which keeps threads from sharing a static one.
  gmtime_r(&now, &parts);
  header.year = 1900 + parts.tm_year;
  header.month = parts.tm_mon + 1;
  header.day = parts.tm_mday;
}
