/*
 * Builds, checks and takes apart map image names by fixed position: character 0 is the prefix, 1
 * and 2 the category, 3 the race, 4 to 6 the number and 7 the variant. The same code tables serve
 * both directions, as BuildImageName indexes them and the getters search them through FindCode.
 * The tables are upper case and the search is case-sensitive, so names should pass through
 * SetImageNameUpper before they are taken apart.
 */
#include "ImgLib/Images/ImageNames.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* kPrefixes[ImageNameCodes::kPrefixCount] = {"A", "G"};
// An entry's position is the index callers pass and receive, so reordering changes what existing
// numbers mean; "SY" is 12.
constexpr const char* kCategories[ImageNameCodes::kCategoryCount] = {
    "CA", "NC", "RF", "CR", "CU", "IT", "LM", "RO", "RD", "RN", "RC", "ST", "SY", "TB", "UN", "SH"};
constexpr const char* kRaces[ImageNameCodes::kRaceCount] = {"U", "H", "D", "E", "N"};
constexpr int kNameLength = 8;

// The index of the code of `length` characters at text in the table; count
// when it is none of them.
template <int N> int FindCode(const char* const (&table)[N], const char* text, int length)
{
  for (int i = 0; i < N; ++i)
  {
    // Only the code's own characters are compared, because text runs on into the rest of the name.
    if (std::strncmp(table[i], text, static_cast<size_t>(length)) == 0)
    {
      return i;
    }
  }
  return N;
}

bool HasNameLength(const char* name)
{
  return name != nullptr && std::strlen(name) == kNameLength;
}

bool InRange(int value, int lowest, int highest)
{
  return value >= lowest && value <= highest;
}

bool IsDigit(char c)
{
  return c >= '0' && c <= '9';
}
}

void ClearImageName(CImgID& field)
{
  field = "";
}

void CopyImageName(CImgID& field, const CImgID& other)
{
  field = other;
}

void AssignImageName(CImgID& field, const CImgID& other)
{
  if (&field != &other)
  {
    CopyImageName(field, other);
  }
}

void SetImageNameUpper(CImgID& field, const char* text)
{
  // One byte more than the longest name, all zero, so the result is terminated even when the text
  // is cut.
  char upper[kNameLength + 1] = {};
  for (int i = 0; text != nullptr && i < kNameLength && text[i] != 0; ++i)
  {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  }
  field = upper;
}

void SetImageNameFromText(CImgID& field, const char* text)
{
  SetImageNameUpper(field, text);
}

bool IsImageNameWellFormed(const char* text)
{
  if (text == nullptr || std::strlen(text) > kNameLength)
  {
    return false;
  }
  for (const char* c = text; *c != 0; ++c)
  {
    if (!IsDigit(*c) && !(*c >= 'A' && *c <= 'Z'))
    {
      return false;
    }
  }
  return true;
}

CImgID& BuildImageName(CImgID& field, int prefix, int category, int race, int number, int variant)
{
  using namespace ImageNameCodes;
  // Cleared first, so each failing path below leaves an empty name and not the previous one.
  ClearImageName(field);
  if (!InRange(prefix, 0, kPrefixCount - 1) || !InRange(category, 0, kCategoryCount - 1) ||
      !InRange(race, 0, kRaceCount - 1) || !InRange(number, 0, kHighestNumber) ||
      !InRange(variant, 0, kHighestVariant))
  {
    return field;
  }
  // Formatted into room for any int, then checked: a name that is not
  // exactly 8 characters never reaches the field.
  char text[64] = {};
  // Indices 1, 12, 4 with number 40 and variant 8 give "G", "SY", "N", "040", "8", which is
  // "GSYN0408".
  const int written = std::snprintf(text, sizeof text, "%s%s%s%03d%d", kPrefixes[prefix],
                                    kCategories[category], kRaces[race], number, variant);
  if (written == kNameLength)
  {
    SetImageNameUpper(field, text);
  }
  return field;
}

int GetImageNamePrefix(const char* name)
{
  return HasNameLength(name) ? FindCode(kPrefixes, name, 1) : ImageNameCodes::kPrefixCount;
}

int GetImageNameCategory(const char* name)
{
  return HasNameLength(name) ? FindCode(kCategories, name + 1, 2) : ImageNameCodes::kCategoryCount;
}

int GetImageNameRace(const char* name)
{
  return HasNameLength(name) ? FindCode(kRaces, name + 3, 1) : ImageNameCodes::kRaceCount;
}

int GetImageNameNumber(const char* name)
{
  int number = 0;
  // Stops at the first character that is no digit: "040" gives 40 and "12X" gives 12. A name of
  // the wrong length gives 0, the same as a real 000.
  for (int i = 4; i < 7 && HasNameLength(name) && IsDigit(name[i]); ++i)
  {
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

int GetImageNameVariant(const char* name)
{
  // Answers 0 for a bad name as well, and passes on a 9, which IsValidImageName refuses.
  return HasNameLength(name) && IsDigit(name[7]) ? name[7] - '0' : 0;
}

bool IsValidImageName(const char* name)
{
  using namespace ImageNameCodes;
  // The length comes first, so the indexed reads further on stay inside the name.
  return HasNameLength(name) && GetImageNamePrefix(name) < kPrefixCount &&
         GetImageNameCategory(name) < kCategoryCount && GetImageNameRace(name) < kRaceCount &&
         IsDigit(name[4]) && IsDigit(name[5]) && IsDigit(name[6]) && name[7] >= '0' &&
         name[7] <= '0' + kHighestVariant;
}
