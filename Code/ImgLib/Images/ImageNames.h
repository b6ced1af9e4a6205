#pragma once

#include "Base/Strings/quick_string.h"

// The 8-character names of map images: a prefix ("A" animation, "G" still
// image), a two-letter category, a race letter, a three-digit number and a
// variant digit 0..8 ("GSYN0408"). Names live in 9-byte fields.
using CImgID = quick_string<8>;

namespace ImageNameCodes
{
constexpr int kPrefixCount = 2;
constexpr int kCategoryCount = 16;
constexpr int kRaceCount = 5;
constexpr int kHighestNumber = 999;
constexpr int kHighestVariant = 8;
}

void ClearImageName(CImgID& field);
void CopyImageName(CImgID& field, const CImgID& other);
// As CopyImageName; nothing happens when both are the same field.
void AssignImageName(CImgID& field, const CImgID& other);
// The text upper-cased, cut to 8 characters; a null text empties the field.
void SetImageNameUpper(CImgID& field, const char* text);
// The first 8 characters of the text, upper-cased.
void SetImageNameFromText(CImgID& field, const char* text);
// At most 8 characters, each an upper-case letter or a digit; the empty text
// passes, a null one does not.
bool IsImageNameWellFormed(const char* text);

// The name of (prefix 0..1, category 0..15, race 0..4, number 0..999,
// variant 0..8); any index out of its range empties the field.
CImgID& BuildImageName(CImgID& field, int prefix, int category, int race, int number, int variant);

// The parts of a name. The first three answer their count (2, 16, 5) for a
// name that is not 8 characters long or whose code is none of theirs; the
// last two read the digits and are meant for names that pass
// IsValidImageName.
int GetImageNamePrefix(const char* name);
int GetImageNameCategory(const char* name);
int GetImageNameRace(const char* name);
int GetImageNameNumber(const char* name);
int GetImageNameVariant(const char* name);
// Exactly 8 characters with a known prefix, category and race, three digits
// and a variant digit 0..8.
bool IsValidImageName(const char* name);
