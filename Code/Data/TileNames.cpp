/*
 * Converts between tile descriptions and tile names. A name is a two-letter land code, a ground
 * letter, two digits of tile number and two of variant: L_HU, L_PLAIN, tile 4, variant 12 give
 * "HUP0412". MakeTileName writes these parts at fixed positions, and the readers take them from
 * the same positions, so both sides must change together. The readers check the name's length
 * first and answer a default category or 0 for a name that does not fit.
 */
#include "Data/TileNames.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{
// The codes follow the named constants, so they hold whatever identifiers
// the loaded lookup tables gave them.
struct TerrainCode
{
  // A pointer, so the constant is read at each comparison and not when this array is set up.
  const LTerrainCategory* terrain;
  const char* code;
};

struct GroundLetter
{
  const LGroundCategory* ground;
  char letter;
};

const TerrainCode kTerrainCodes[] = {{&LTerrainCategory::L_NE, "NE"},
                                     {&LTerrainCategory::L_HU, "HU"},
                                     {&LTerrainCategory::L_DW, "DW"},
                                     {&LTerrainCategory::L_HE, "HE"},
                                     {&LTerrainCategory::L_UN, "UN"}};

const GroundLetter kGroundLetters[] = {{&LGroundCategory::L_PLAIN, 'P'},
                                       {&LGroundCategory::L_FOREST, 'F'},
                                       {&LGroundCategory::L_WATER, 'W'},
                                       {&LGroundCategory::L_MOUNTAIN, 'M'}};

// Codes for grounds that have no land of their own.
constexpr const char* kWaterCode = "WA";
constexpr const char* kMountainCode = "MO";
// Longer input is no code at all.
constexpr std::size_t kLongestCode = 11;

bool IsSame(const LTerrainCategory& a, const LTerrainCategory& b)
{
  // Two unbound categories do not count as the same, so an unset value matches no entry.
  return a.IsBound() && b.IsBound() && a == b;
}

bool IsSame(const LGroundCategory& a, const LGroundCategory& b)
{
  return a.IsBound() && b.IsBound() && a == b;
}

const char* CodeOf(const LTerrainCategory& terrain)
{
  for (const TerrainCode& entry : kTerrainCodes)
  {
    if (IsSame(*entry.terrain, terrain))
    {
      return entry.code;
    }
  }
  // An unknown or unbound terrain is written as "NE", so a name can still be made, but it reads
  // back as L_NE.
  return "NE";
}

char LetterOf(const LGroundCategory& ground)
{
  for (const GroundLetter& entry : kGroundLetters)
  {
    if (IsSame(*entry.ground, ground))
    {
      return entry.letter;
    }
  }
  return 'P';
}

void WriteTwoDigits(char* out, int32_t number)
{
  // Keeps the number to two digits: 7 gives "07", 123 gives "99" and -1 gives "00".
  const int32_t value = std::clamp(number, 0, 99);
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
}

// The code upper-cased into out; false for a null code or one too long.
bool UpperCode(const char* code, std::size_t length, char* out)
{
  // The limit of 11 leaves room for the terminator in the callers' buffers of 12.
  if (code == nullptr || length > kLongestCode)
  {
    return false;
  }
  for (std::size_t i = 0; i < length; ++i)
  {
    // std::toupper is undefined for negative values, which a plain char can hold, hence the cast.
    out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(code[i])));
  }
  out[length] = '\0';
  return true;
}

LTerrainCategory TerrainFromCodePart(const char* code, std::size_t length)
{
  char upper[kLongestCode + 1] = {};
  if (!UpperCode(code, length, upper))
  {
    return LTerrainCategory();
  }
  // These two codes replace the land's own code in a name, so the land cannot be recovered and
  // L_NE stands in for it.
  if (std::strcmp(upper, kWaterCode) == 0 || std::strcmp(upper, kMountainCode) == 0)
  {
    return LTerrainCategory::L_NE;
  }
  for (const TerrainCode& entry : kTerrainCodes)
  {
    if (std::strcmp(upper, entry.code) == 0)
    {
      return *entry.terrain;
    }
  }
  return LTerrainCategory();
}

LGroundCategory GroundFromLetterPart(const char* code, std::size_t length)
{
  char upper[kLongestCode + 1] = {};
  // Exactly one character counts as a letter; an empty or longer text gives the default category.
  if (!UpperCode(code, length, upper) || length != 1)
  {
    return LGroundCategory();
  }
  for (const GroundLetter& entry : kGroundLetters)
  {
    if (upper[0] == entry.letter)
    {
      return *entry.ground;
    }
  }
  return LGroundCategory();
}

bool IsTileName(const char* name)
{
  return name != nullptr && std::strlen(name) == kTileNameLength;
}

int32_t ReadNumber(const char* name, std::size_t start)
{
  if (!IsTileName(name))
  {
    return 0;
  }
  int32_t value = 0;
  // Stops at the first character that is not a digit: "4x" gives 4 and "x4" gives 0.
  for (std::size_t i = start; i < start + 2 && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
  {
    value = value * 10 + (name[i] - '0');
  }
  return value;
}

std::size_t CodeLength(const char* code)
{
  // A null code gets length 0 here, and UpperCode then refuses it by its null test.
  return code != nullptr ? std::strlen(code) : 0;
}
}

void MakeTileName(char* out, int32_t tile, int32_t variant, const LTerrainCategory& terrain,
                  const LGroundCategory& ground)
{
  if (out == nullptr)
  {
    return;
  }
  const char* code = CodeOf(terrain);
  // Water and mountain override the land's code: L_HU with L_WATER gives "WAW", not "HUW".
  if (IsSame(ground, LGroundCategory::L_WATER))
  {
    code = kWaterCode;
  }
  else if (IsSame(ground, LGroundCategory::L_MOUNTAIN))
  {
    code = kMountainCode;
  }
  out[0] = code[0];
  out[1] = code[1];
  out[2] = LetterOf(ground);
  WriteTwoDigits(out + 3, tile);
  WriteTwoDigits(out + 5, variant);
  // The caller's buffer must hold kTileNameLength + 1 characters.
  out[kTileNameLength] = '\0';
}

std::string GetTileDescName(const TileDescription& description)
{
  char name[kTileNameLength + 1] = {};
  // A description carries no variant here, so the name ends in "00".
  MakeTileName(name, description.tile, 0, description.terrain, description.ground);
  return name;
}

LTerrainCategory TerrainFromTileName(const char* name)
{
  return IsTileName(name) ? TerrainFromCodePart(name, 2) : LTerrainCategory();
}

LGroundCategory GroundFromTileName(const char* name)
{
  return IsTileName(name) ? GroundFromLetterPart(name + 2, 1) : LGroundCategory();
}

int32_t GetTileNumberFromName(const char* name)
{
  return ReadNumber(name, 3);
}

int32_t GetTileVariantFromName(const char* name)
{
  return ReadNumber(name, 5);
}

LTerrainCategory TerrainFromCode(const char* code)
{
  return TerrainFromCodePart(code, CodeLength(code));
}

LGroundCategory GroundFromLetter(const char* code)
{
  return GroundFromLetterPart(code, CodeLength(code));
}

uint32_t GetTileKey(const TileDescription& description)
{
  // Packs three numbers into one: terrain 2, ground 3 and tile 5 give 8192 + 768 + 5 = 8965. Keys
  // stay distinct while the tile is 0 to 255 and the ground identifier 0 to 15; beyond that one
  // part runs into the next.
  return static_cast<uint32_t>(description.terrain.GetId()) * 4096u +
         static_cast<uint32_t>(description.ground.GetId()) * 256u + static_cast<uint32_t>(description.tile);
}
