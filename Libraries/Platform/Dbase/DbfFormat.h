#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The on-disk layout of a dBASE III table: a 32-byte file header, one 32-byte
// descriptor per field, the terminator 0x0D, then fixed-length records (one
// deletion flag byte, ' ' or '*', followed by the fields), then 0x1A.
// Numbers are little-endian.

constexpr size_t kDbfFileHeaderSize = 32;
constexpr size_t kDbfDescriptorSize = 32;
constexpr size_t kDbfMaxFields = 255;
constexpr size_t kDbfMaxNameLength = 10;
constexpr uint8_t kDbfVersion = 0x03;
constexpr uint8_t kDbfHeaderEnd = 0x0D;
constexpr uint8_t kDbfFileEnd = 0x1A;
constexpr char kDbfLiveFlag = ' ';
constexpr char kDbfDeletedFlag = '*';

struct DbfField
{
  std::string name; // as stored, up to 10 characters
  char type = 'C';  // C, N, L, D (others are read as raw characters)
  uint8_t length = 1;
  uint8_t decimals = 0;
  uint32_t offset = 0; // within the record, after the deletion flag
};

struct DbfHeader
{
  uint8_t version = kDbfVersion;
  int year = 1900, month = 1, day = 1; // date of the last update
  uint32_t recordCount = 0;
  uint16_t headerLength = 0;
  uint16_t recordLength = 0;
  std::vector<DbfField> fields;
};

// Stored values are padded with blanks to their field's width: text on the
// right, numbers on the left. These drop the blanks (only ' ').
std::string_view DbfTrimLeft(std::string_view text);
std::string_view DbfTrimRight(std::string_view text);
std::string_view DbfTrim(std::string_view text);

// The value of a numeric field: blanks around it and a leading '+' are
// allowed, and a blank field is 0. False when the text is not wholly a
// number; `value` then holds what its start gave (or 0).
bool DbfParseNumber(std::string_view stored, double& value);
// The value of a logical field: true for T or Y in either case.
bool DbfIsTrue(std::string_view stored);

// Field names, function names and keywords match without regard to case.
bool DbfSameName(std::string_view a, std::string_view b);
// The field of that name, or null.
const DbfField* DbfFindField(const std::vector<DbfField>& fields, std::string_view name);

// The 32-byte file header alone: version, date, count and the two lengths.
// False, with a reason, when it cannot belong to a dBASE III table.
bool DbfParseFileHeader(const uint8_t* bytes, size_t size, DbfHeader& out, std::string& error);
// The field descriptors that follow; `bytes` holds the first headerLength
// bytes of the file. Sets the fields and their offsets and checks them against
// the record length.
bool DbfParseFields(const uint8_t* bytes, size_t size, DbfHeader& out, std::string& error);

// Checks a field list for a new table: names of 1..10 letters, digits or
// underscores, unique regardless of case, and the widths of each type
// (C 1..254, N 1..19 with decimals below the width, L 1, D 8).
bool DbfCheckNewFields(const std::vector<DbfField>& fields, std::string& error);

// Sets offsets, header length and record length of a new table's header.
void DbfLayOut(DbfHeader& header);
// The header bytes, descriptors and terminator included.
std::vector<uint8_t> DbfEncodeHeader(const DbfHeader& header);
// Sets the header date to today.
void DbfStampToday(DbfHeader& header);

void DbfPutU16(uint8_t* p, uint16_t v);
void DbfPutU32(uint8_t* p, uint32_t v);
uint16_t DbfGetU16(const uint8_t* p);
uint32_t DbfGetU32(const uint8_t* p);
