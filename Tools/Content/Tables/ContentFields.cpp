/*
 * Translates between the text of a content CSV and the fixed-width characters of dBASE fields.
 * ParseFieldSpecs cuts a header row into DbfField entries, and FieldSpec writes an entry back as
 * text. EncodeFieldValue picks an encoder by the field's type letter, and DecodeFieldValue strips
 * the padding again. An encoder turns a bad value down with false and a reason in error, leaving
 * it to the caller to name the place.
 */
#include "Content/Tables/ContentFields.h"

#include "Base/Strings/CodePage.h"
#include "Base/Strings/TextHelpers.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace
{
// from_chars stops at the first character outside the number, so the comparison with the end is
// what rejects "12x". Blanks and a leading '+' fail too. The number may already be in out when the
// range test fails.
bool ParseNumber(std::string_view text, int low, int high, int& out)
{
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

std::vector<std::string> SplitColons(const std::string& text)
{
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;)
  {
    const size_t colon = text.find(':', start);
    // Empty parts are kept: "A::8" gives "A", "" and "8", so the number of parts is one more than
    // the number of colons.
    parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos)
      return parts;
    start = colon + 1;
  }
}

bool IsDigits(std::string_view text)
{
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  return true;
}

std::string Hex(char32_t c)
{
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

bool EncodeText(const DbfField& field, std::string_view value, std::string& stored, std::string& error)
{
  char32_t bad = 0;
  if (!Utf8ToOem(value, stored, &bad))
  {
    // A reported U+FFFD is taken to mean malformed bytes, not a character that lacks a code.
    error = bad == 0xFFFD ? "the text is not valid UTF-8"
                          : "the character " + Hex(bad) + " has no code in code page 850";
    return false;
  }
  // The width counts bytes after the conversion, so "ü" needs one although it takes two in UTF-8.
  // This test also keeps the subtraction in the padding below from wrapping around.
  if (stored.size() > field.length)
  {
    error = "the text has " + std::to_string(stored.size()) + " characters, the field holds " +
            std::to_string(field.length);
    return false;
  }
  stored.append(field.length - stored.size(), ' ');
  return true;
}

// A decimal number in the canonical form of the field: no leading zeros,
// exactly the field's decimals, right-aligned.
bool EncodeNumber(const DbfField& field, std::string_view value, std::string& stored, std::string& error)
{
  std::string_view text = value;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+'))
  {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  const size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // IsDigits accepts an empty text, which lets "5." and ".5" through. A lone sign or point leaves
  // both parts empty and is caught by the first condition.
  if ((whole.empty() && fraction.empty()) || !IsDigits(whole) || !IsDigits(fraction))
    return error = QuotedText(value) + " is not a decimal number", false;
  if (fraction.size() > field.decimals)
    return error = QuotedText(value) + " has more than " + std::to_string(field.decimals) + " decimals",
           false;
  while (whole.size() > 1 && whole[0] == '0')
    whole.remove_prefix(1);
  std::string digits = whole.empty() ? "0" : std::string(whole);
  // For a width of 8 with 2 decimals, "-007.5" arrives here as "7", becomes "7.50", gets its sign
  // back as "-7.50" and is stored with three blanks in front.
  if (field.decimals > 0)
  {
    digits += '.';
    digits.append(fraction);
    digits.append(field.decimals - fraction.size(), '0');
  }
  // Zero drops its minus sign, so "-0.00" is stored as "0.00" and zero has a single form.
  if (negative && digits.find_first_not_of("0.") != std::string::npos)
    digits = "-" + digits;
  if (digits.size() > field.length)
    return error = QuotedText(value) + " does not fit in " + std::to_string(field.length) + " characters",
           false;
  stored = std::string(field.length - digits.size(), ' ') + digits;
  return true;
}

bool EncodeLogical(std::string_view value, std::string& stored, std::string& error)
{
  const char c =
      value.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(value[0]))) : 0;
  if (c != 'T' && c != 'F' && c != 'Y' && c != 'N')
    return error = QuotedText(value) + " is not a logical value (T, F, Y or N)", false;
  stored.assign(1, c);
  return true;
}

bool EncodeDate(std::string_view value, std::string& stored, std::string& error)
{
  int month = 0, day = 0;
  // The digit test is what covers the year, as only month and day are parsed: "20240315" gives 3
  // and 15.
  if (value.size() != 8 || !IsDigits(value) || !ParseNumber(value.substr(4, 2), 1, 12, month) ||
      !ParseNumber(value.substr(6, 2), 1, 31, day))
    return error = QuotedText(value) + " is not a date YYYYMMDD", false;
  stored.assign(value);
  return true;
}
}

bool ParseFieldSpecs(const std::vector<std::string>& header, std::vector<DbfField>& fields,
                     std::string& error)
{
  fields.clear();
  for (size_t i = 0; i < header.size(); ++i)
  {
    const std::string where = "column " + std::to_string(i + 1) + " '" + header[i] + "': ";
    const std::vector<std::string> parts = SplitColons(header[i]);
    if (parts.size() < 3 || parts.size() > 4 || parts[1].size() != 1)
      return error = where + "expected NAME:TYPE:WIDTH[:DECIMALS]", false;
    DbfField field;
    field.name = parts[0];
    field.type = parts[1][0];
    int width = 0, decimals = 0;
    // The upper limit of 255 makes the casts to uint8_t below lossless.
    if (!ParseNumber(parts[2], 1, 255, width))
      return error = where + "the width is not a number from 1 to 255", false;
    if (parts.size() == 4 && !ParseNumber(parts[3], 0, 255, decimals))
      return error = where + "the decimals are not a number", false;
    for (char c : field.name)
      if (std::islower(static_cast<unsigned char>(c)))
        return error = where + "field names are upper case", false;
    field.length = static_cast<uint8_t>(width);
    field.decimals = static_cast<uint8_t>(decimals);
    fields.push_back(field);
  }
  return DbfCheckNewFields(fields, error);
}

std::string FieldSpec(const DbfField& field)
{
  std::string spec = field.name + ":" + field.type + ":" + std::to_string(field.length);
  // Zero decimals are left out, so "PRICE:N:8" and "PRICE:N:8:0" yield the same text. SameFields
  // in DbfTools.cpp compares fields through this form.
  if (field.decimals > 0)
  {
    spec += ':';
    spec += std::to_string(field.decimals);
  }
  return spec;
}

bool EncodeFieldValue(const DbfField& field, std::string_view value, std::string& stored, std::string& error)
{
  // An empty value means "not set" and becomes blanks over the full width; without this branch the
  // number, logical and date encoders would reject it. Text goes on to EncodeText, which pads it.
  if (value.empty() && field.type != 'C')
  {
    stored.assign(field.length, ' ');
    return true;
  }
  switch (field.type)
  {
  case 'C':
    return EncodeText(field, value, stored, error);
  case 'N':
    return EncodeNumber(field, value, stored, error);
  case 'L':
    return EncodeLogical(value, stored, error);
  case 'D':
    return EncodeDate(value, stored, error);
  default:
    error = "fields of type " + std::string(1, field.type) + " cannot be built";
    return false;
  }
}

std::string DecodeFieldValue(const DbfField& field, std::string_view stored)
{
  // Leading blanks belong to a text and stay, while trailing ones can't be told from padding and
  // go. The other types lose both, since numbers are stored right-aligned.
  return OemToUtf8(field.type == 'C' ? DbfTrimRight(stored) : DbfTrim(stored));
}
