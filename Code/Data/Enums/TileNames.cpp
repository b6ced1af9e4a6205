/*
 * Converts between terrain pictures and their seven-character names, and packs a tile description
 * into a number. Writing and reading share two small tables that pair constants with codes, so
 * both directions stay in step. The tables point at the static constants, and lookups read them at
 * the time of the call, so useful answers need the enumeration tables loaded first. Going through
 * a name can lose the terrain: water and mountains are written without it and read back as
 * neutral.
 */
#include "Data/Enums/TileNames.h"

#include "Base/Strings/TextHelpers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace
{
// The codes follow the named constants, so they hold whatever identifiers
// the loaded lookup tables gave them.
struct TerrainCode
{
  // A pointer, not a copy: the array may be set up before the lookup tables load, and a copy would
  // then stay unbound.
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

// Both sides must be bound, so an unbound value matches no entry and the callers fall through to
// their defaults.
bool IsSame(const LTerrainCategory& a, const LTerrainCategory& b)
{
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
  // Reached for an unbound terrain as well as for one without an entry.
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
  // Clamping keeps the field two characters wide: 123 is written as "99" and -4 as "00".
  const int32_t value = std::clamp(number, 0, 99);
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
}

LTerrainCategory TerrainFromCodePart(std::string_view code)
{
  // These codes are not in kTerrainCodes because they stand for a ground, so they need their own
  // test before the loop.
  if (EqualNoCase(code, kWaterCode) || EqualNoCase(code, kMountainCode))
  {
    return LTerrainCategory::L_NE;
  }
  for (const TerrainCode& entry : kTerrainCodes)
  {
    if (EqualNoCase(code, entry.code))
    {
      return *entry.terrain;
    }
  }
  return LTerrainCategory();
}

LGroundCategory GroundFromLetterPart(std::string_view code)
{
  for (const GroundLetter& entry : kGroundLetters)
  {
    // The letter has no terminating zero, so the view is given its length of 1 explicitly.
    if (EqualNoCase(code, std::string_view(&entry.letter, 1)))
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
  // From "HUF0712", start 3 yields 7 and start 5 yields 12; "1x" yields 1. The cast is needed
  // because isdigit is undefined for negative char values.
  for (std::size_t i = start; i < start + 2 && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
  {
    value = value * 10 + (name[i] - '0');
  }
  return value;
}

// A null code reads as the empty one.
std::string_view CodeText(const char* code)
{
  return code != nullptr ? std::string_view(code) : std::string_view();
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
  // The ground overrides the code chosen from the terrain, but the ground letter is still written
  // after it.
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
  out[kTileNameLength] = '\0';
}

std::string GetTileDescName(const TileDescription& description)
{
  char name[kTileNameLength + 1] = {};
  MakeTileName(name, description.tile, 0, description.terrain, description.ground);
  return name;
}

LTerrainCategory TerrainFromTileName(const char* name)
{
  return IsTileName(name) ? TerrainFromCodePart(std::string_view(name, 2)) : LTerrainCategory();
}

LGroundCategory GroundFromTileName(const char* name)
{
  return IsTileName(name) ? GroundFromLetterPart(std::string_view(name + 2, 1)) : LGroundCategory();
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
  return TerrainFromCodePart(CodeText(code));
}

LGroundCategory GroundFromLetter(const char* code)
{
  return GroundFromLetterPart(CodeText(code));
}

uint32_t GetTileKey(const TileDescription& description)
{
  // Terrain id 2, ground id 1 and tile 5 give 8192 + 256 + 5 = 8453. The tile number is not
  // clamped here, so it must lie in 0..255 to stay out of the ground's part.
  return static_cast<uint32_t>(description.terrain.GetId()) * 4096u +
         static_cast<uint32_t>(description.ground.GetId()) * 256u + static_cast<uint32_t>(description.tile);
}
