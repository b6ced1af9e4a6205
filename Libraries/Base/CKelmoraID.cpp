#include "Base/CKelmoraID.h"

#include "Base/IdTypeTable.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace
{
constexpr const char kCategories[] = "GCSX";
constexpr int kTextLength = 10;

// Offsets and lengths of the four parts of the text form.
constexpr int kPartOffset[4] = {0, 1, 4, 6};
constexpr int kPartLength[4] = {1, 3, 2, 4};

constexpr int kBadCategory = 4;
constexpr int kBadCategoryIndex = 256;
constexpr int kBadType = 55;
constexpr int kBadTypeIndex = 0x10000;

uint32_t Pack(int category, int categoryIndex, int type, int typeIndex)
{
  return uint32_t(category) << 30 | uint32_t(categoryIndex) << 22 | uint32_t(type) << 16 |
         uint32_t(typeIndex);
}

bool FieldsInRange(int category, int categoryIndex, int type, int typeIndex)
{
  return category >= 0 && category <= 3 && categoryIndex >= 0 && categoryIndex <= 255 && type >= 0 &&
         type < kBadType && typeIndex >= 0 && typeIndex <= 0xFFFF;
}

// The text cut or padded with blanks to 10 characters, with the category
// letter and the type code upper-cased.
void NormaliseText(char* work, const char* text)
{
  int n = 0;
  for (; text && n < kTextLength && text[n]; ++n)
  {
    work[n] = text[n];
  }
  for (; n < kTextLength; ++n)
  {
    work[n] = ' ';
  }
  work[kTextLength] = 0;
  for (int i : {0, 4, 5})
  {
    work[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(work[i])));
  }
}
}

namespace
{
// The value of count digits of the base (10 or 16) from text; -1 when one of
// them is not a digit.
int PlainNumber(const char* text, int count, int base)
{
  int value = 0;
  for (int i = 0; i < count; ++i)
  {
    const char c = text[i];
    const char lower = static_cast<char>(c | 0x20);
    const int digit = c >= '0' && c <= '9'                         ? c - '0'
                      : base == 16 && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10
                                                                   : -1;
    if (digit < 0)
      return -1;
    value = value * base + digit;
  }
  return value;
}

// The identifier of a text in the form the game writes (category letter,
// three decimal digits, type code, four hex digits, nothing after) without
// the general parse, which gives the same answer; false for any other text.
bool ParsePlainText(const char* text, CKelmoraID& id)
{
  if (!text || strnlen(text, kTextLength + 1) != kTextLength)
    return false;
  const char* category = std::strchr(kCategories, std::toupper(static_cast<unsigned char>(text[0])));
  const int categoryIndex = PlainNumber(text + 1, 3, 10);
  const int typeIndex = PlainNumber(text + 6, 4, 16);
  if (!category || categoryIndex < 0 || categoryIndex > 255 || typeIndex < 0)
    return false;
  const char code[3] = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[4]))),
                        static_cast<char>(std::toupper(static_cast<unsigned char>(text[5]))), 0};
  id = CKelmoraID::FromParts(int(category - kCategories), categoryIndex, ParseIdType(code), typeIndex);
  return true;
}
}

CKelmoraID::CKelmoraID(const char* text) noexcept
{
  if (ParsePlainText(text, *this))
  {
    return;
  }
  char work[kTextLength + 1];
  NormaliseText(work, text);
  char part[5];
  GetIdTextPart(part, work, 0);
  int category = ParseIdCategory(part);
  GetIdTextPart(part, work, 1);
  int categoryIndex = ParseIdCategoryIndex(part);
  GetIdTextPart(part, work, 2);
  int type = ParseIdType(part);
  GetIdTextPart(part, work, 3);
  int typeIndex = ParseIdTypeIndex(part);
  *this = FromParts(category, categoryIndex, type, typeIndex);
}

CKelmoraID CKelmoraID::FromParts(int category, int categoryIndex, int type, int typeIndex) noexcept
{
  CKelmoraID id;
  if (FieldsInRange(category, categoryIndex, type, typeIndex) && IdTypeTable::Instance().CodeOf(type))
  {
    id.m_value = Pack(category, categoryIndex, type, typeIndex);
  }
  return id;
}

CKelmoraID CKelmoraID::FromValue(uint32_t value) noexcept
{
  CKelmoraID id;
  if (((value >> 16) & 0x3F) < uint32_t(kBadType))
  {
    id.m_value = value;
  }
  return id;
}

CKelmoraID CKelmoraID::FromMapPosition(int categoryIndex, int type, int x, int y) noexcept
{
  if (x < 0 || x > 255 || y < 0 || y > 255)
  {
    return CKelmoraID();
  }
  return FromParts(2, categoryIndex, type, y << 8 | x);
}

bool CKelmoraID::Equal(const CKelmoraID* a, const CKelmoraID* b) noexcept
{
  if (!a || !b)
  {
    return !a && !b;
  }
  return *a == *b;
}

int CKelmoraID::GetCategory() const noexcept
{
  return IsValid() ? int(m_value >> 30) : kBadCategory;
}

int CKelmoraID::GetCategoryIndex() const noexcept
{
  return IsValid() ? int((m_value >> 22) & 0xFF) : kBadCategoryIndex;
}

int CKelmoraID::GetType() const noexcept
{
  return IsValid() ? int((m_value >> 16) & 0x3F) : kBadType;
}

int CKelmoraID::GetTypeIndex() const noexcept
{
  return IsValid() ? int(m_value & 0xFFFF) : kBadTypeIndex;
}

void CKelmoraID::GetMapPosition(int& x, int& y) const noexcept
{
  int index = GetTypeIndex();
  x = index & 0xFF;
  y = (index >> 8) & 0xFF;
}

char* CKelmoraID::ToString(char* out) const noexcept
{
  const char* code = IsValid() ? IdTypeTable::Instance().CodeOf(GetType()) : nullptr;
  if (!code)
  {
    std::snprintf(out, kTextLength + 1, "%s", "INVALID-ID");
    return out;
  }
  // What "%c%03d%s%04x" cut to the text's length gives, written by hand:
  // saving writes an identifier for nearly every field. The fields are in
  // range, so the numbers take exactly three and four digits.
  constexpr char kHex[] = "0123456789abcdef";
  const int categoryIndex = GetCategoryIndex();
  const int typeIndex = GetTypeIndex();
  int n = 0;
  out[n++] = kCategories[GetCategory()];
  out[n++] = static_cast<char>('0' + categoryIndex / 100);
  out[n++] = static_cast<char>('0' + categoryIndex / 10 % 10);
  out[n++] = static_cast<char>('0' + categoryIndex % 10);
  for (const char* letter = code; *letter != '\0' && n < kTextLength; ++letter)
  {
    out[n++] = *letter;
  }
  for (int shift = 12; shift >= 0 && n < kTextLength; shift -= 4)
  {
    out[n++] = kHex[(typeIndex >> shift) & 0xF];
  }
  out[n] = '\0';
  return out;
}

bool IsValidIdText(const char* text) noexcept
{
  return CKelmoraID(text).IsValid();
}

bool GetIdTextPart(char* out, const char* text, int n) noexcept
{
  if (n < 0 || n > 3 || !text)
  {
    return false;
  }
  // A shorter text gives a shorter (or empty) part; nothing past its end is read.
  size_t length = strnlen(text, kTextLength);
  size_t offset = std::min<size_t>(kPartOffset[n], length);
  size_t count = std::min<size_t>(kPartLength[n], length - offset);
  std::memcpy(out, text + offset, count);
  out[count] = 0;
  return true;
}

int ParseIdCategory(const char* part) noexcept
{
  const char* found = part[0] ? std::strchr(kCategories, part[0]) : nullptr;
  return found ? int(found - kCategories) : kBadCategory;
}

int ParseIdCategoryIndex(const char* part) noexcept
{
  int value = std::atoi(part);
  return value >= 0 && value <= 255 ? value : kBadCategoryIndex;
}

int ParseIdType(const char* part) noexcept
{
  if (!part[0] || !part[1])
  {
    return kBadType;
  }
  int number = IdTypeTable::Instance().NumberOf(std::string_view(part, 2));
  return number < 0 ? kBadType : number;
}

int ParseIdTypeIndex(const char* part) noexcept
{
  char* end = nullptr;
  long value = std::strtol(part, &end, 16);
  if (end != part + 4 || value < 0 || value > 0xFFFF)
  {
    return kBadTypeIndex;
  }
  return static_cast<int>(value);
}
