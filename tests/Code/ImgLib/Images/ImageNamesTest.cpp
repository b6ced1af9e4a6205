/*
 * Checks how image names are built from indexes, split back into them and tidied. Tables of cases
 * drive both directions, covering the edges of each index and texts of the wrong length or
 * letters. A last test covers the helpers that copy, clear and upper-case a name field, including
 * null input and assigning a field to itself.
 */
#include "ImgLib/Images/ImageNames.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
// A name is one letter for the prefix, two for the category, one for the race, three digits for
// the number and one for the variant: 1, 12, 4, 40, 8 gives G, SY, N, 040, 8.
struct SBuildCase
{
  int prefix, category, race, number, variant;
  const char* name; // "" when refused
};

// Every index at its edges and one past them; huge and negative numbers
// must not reach the 9-byte field.
const SBuildCase kBuildCases[] = {
    {1, 12, 4, 40, 8, "GSYN0408"},
    {0, 0, 0, 0, 0, "ACAU0000"},
    {1, 15, 3, 999, 8, "GSHE9998"},
    {1, 7, 1, 5, 2, "GROH0052"},
    {1, 12, 4, 40, 9, ""},
    {1, 12, 4, 1000, 0, ""},
    {2, 0, 0, 0, 0, ""},
    {1, 16, 0, 0, 0, ""},
    {1, 0, 5, 0, 0, ""},
    {-1, 0, 0, 0, 0, ""},
    {1, 0, 0, -1, 0, ""},
    {1, 0, 0, INT_MAX, 0, ""},
    {1, 0, 0, INT_MIN, 0, ""},
    {1, 0, 0, 0, -1, ""},
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, ""},
};

TEST(ImageNamesTest, BuildsOnlyNamesWhoseIndexesAreInRange)
{
  for (const SBuildCase& c : kBuildCases)
  {
    // Starts with an old text, so a refused build must be seen to empty the field and not merely
    // leave it alone.
    CImgID field("OLDNAME");
    BuildImageName(field, c.prefix, c.category, c.race, c.number, c.variant);
    EXPECT_STREQ(field.c_str(), c.name)
        << c.prefix << " " << c.category << " " << c.race << " " << c.number << " " << c.variant;
  }
}

struct SPartsCase
{
  const char* name;
  int prefix, category, race;
  bool valid;
};

// A part that is not recognised gives one past its last index: 2, 16 or 5. A wrong length or lower
// case spoils all three parts, while GSYN0409 splits well and is invalid just for its variant 9.
const SPartsCase kPartsCases[] = {
    {"GSYN0408", 1, 12, 4, true},   {"ACAU0000", 0, 0, 0, true},   {"GSHE9998", 1, 15, 3, true},
    {"GSYX0408", 1, 12, 5, false},  {"GSYN0409", 1, 12, 4, false}, {"XSYN0408", 2, 12, 4, false},
    {"GZZN0408", 1, 16, 4, false},  {"GSYN04A8", 1, 12, 4, false}, {"GSYN040", 2, 16, 5, false},
    {"GSYN04080", 2, 16, 5, false}, {"", 2, 16, 5, false},         {"gsyn0408", 2, 16, 5, false},
};

TEST(ImageNamesTest, SplitsNamesIntoTheirCodes)
{
  for (const SPartsCase& c : kPartsCases)
  {
    EXPECT_EQ(GetImageNamePrefix(c.name), c.prefix) << c.name;
    EXPECT_EQ(GetImageNameCategory(c.name), c.category) << c.name;
    EXPECT_EQ(GetImageNameRace(c.name), c.race) << c.name;
    EXPECT_EQ(IsValidImageName(c.name), c.valid) << c.name;
  }
  EXPECT_EQ(GetImageNameNumber("GSYN0408"), 40);
  EXPECT_EQ(GetImageNameVariant("GSYN0408"), 8);
  EXPECT_FALSE(IsValidImageName(nullptr));
  EXPECT_EQ(GetImageNamePrefix(nullptr), 2);
}

TEST(ImageNamesTest, TextsAreUpperCasedCutAndChecked)
{
  CImgID field;
  SetImageNameUpper(field, "gfog0102");
  EXPECT_STREQ(field.c_str(), "GFOG0102");
  // Twelve letters are cut to the eight a name can hold, after which null must empty the field
  // again.
  SetImageNameFromText(field, "abcdefghijkl");
  EXPECT_STREQ(field.c_str(), "ABCDEFGH");
  SetImageNameUpper(field, nullptr);
  EXPECT_STREQ(field.c_str(), "");

  CImgID other("GFOG0000");
  CopyImageName(field, other);
  EXPECT_STREQ(field.c_str(), "GFOG0000");
  // Assigning a field to itself must not lose its text.
  AssignImageName(field, field);
  EXPECT_STREQ(field.c_str(), "GFOG0000");
  ClearImageName(field);
  EXPECT_TRUE(field.IsEmpty());

  // Well formed asks less than valid: up to eight capitals and digits, the empty text included. A
  // null pointer is refused, though.
  const std::pair<const char*, bool> wellFormed[] = {
      {"", true},       {"SND01", true},  {"ABCDEFGH", true}, {"ABCDEFGHI", false},
      {"snd01", false}, {"SND-1", false}, {"SND 1", false},   {"\xC9TOILE", false}};
  for (const auto& [text, expected] : wellFormed)
    EXPECT_EQ(IsImageNameWellFormed(text), expected) << text;
  EXPECT_FALSE(IsImageNameWellFormed(nullptr));
}
}
