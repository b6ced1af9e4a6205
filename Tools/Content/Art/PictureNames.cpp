/*
 * Knows by name the pictures that the program asks for in its art files, and the size each must
 * have. The small naming functions build a name from a race letter, a level or a number. The Fixed
 * functions run them over their whole ranges and return one list for each .dbi file, every entry
 * with its file, name, allowed size and the place that needs it. Since the lists use the same
 * naming functions that are offered to other code, a change to a name's pattern reaches both.
 */
#include "Content/Art/PictureNames.h"

#include "Content/Art/UnitPainter.h"

#include <cstdio>

// All four limits are inclusive.
bool SPictureSize::Fits(int width, int height) const
{
  return width >= minWidth && height >= minHeight && width <= maxWidth && height <= maxHeight;
}

std::string SPictureSize::Describe() const
{
  char text[64];
  // The order matters, as an exact size has to be caught before the looser forms. A maximum of
  // 4096 or more on both sides is described as no upper limit.
  if (minWidth == maxWidth && minHeight == maxHeight)
    std::snprintf(text, sizeof text, "%dx%d", minWidth, minHeight);
  else if (minWidth == maxWidth && minHeight <= 1)
    std::snprintf(text, sizeof text, "%d wide, at most %d high", minWidth, maxHeight);
  else if (maxWidth >= 4096 && maxHeight >= 4096)
    std::snprintf(text, sizeof text, "at least %dx%d", minWidth, minHeight);
  else
    std::snprintf(text, sizeof text, "%dx%d to %dx%d", minWidth, minHeight, maxWidth, maxHeight);
  return text;
}

namespace picturenames
{
namespace
{
// The position in this table is the index that Cursor takes, so moving a row changes which cursor
// an index means. The two numbers are a point that has to lie inside the picture; FixedSymbols
// derives the smallest allowed size from them.
constexpr SCursor kPictureCursors[kCursorCount] = {
    {"GCUN0098", 1, 0},   {"GCUN0298", 10, 17}, {"GCUN0258", 17, 12}, {"GCUN0008", 23, 24},
    {"GCUN0068", 21, 12}, {"GCUN0018", 25, 25}, {"GCUN0028", 26, 14}, {"GCUN0038", 1, 1},
    {"GCUN0088", 32, 30}, {"GCUN0048", 21, 20}, {"GCUN0288", 21, 20}, {"GCUN0058", 20, 19},
    {"GCUN0078", 20, 20}, {"GCUN0108", 1, 1},   {"GCUN0138", 20, 10}, {"GCUN0148", 20, 10},
    {"GCUN0118", 20, 28}, {"GCUN0268", 20, 28}, {"GCUN0128", 14, 15}, {"GCUN0158", 25, 20},
    {"GCUN0168", 25, 20}, {"GCUN0188", 11, 10}, {"GCUN0178", 11, 10}, {"GCUN0208", 13, 12},
    {"GCUN0198", 13, 12}, {"GCUN0228", 14, 12}, {"GCUN0218", 14, 12}, {"GCUN0248", 17, 15},
    {"GCUN0238", 17, 15}, {"GCUN0308", 20, 7},  {"GCUN0318", 20, 7},  {"GCUN0328", 20, 7},
    {"GCUN0338", 20, 7},  {"GCUN0348", 20, 7},  {"GCUN0358", 26, 22}, {"GCUN0368", 26, 22}};

std::string PictureNamePrinted(const char* format, int value)
{
  // Holds 15 characters; snprintf would cut a longer name short rather than write past the end.
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void AddNeededPicture(std::vector<SNeededPicture>& out, const char* file, const std::string& name,
                      SPictureSize size, const char* source)
{
  // Appends without looking for a name already in the list.
  out.push_back({file, name, size, source});
}
}

const SCursor& Cursor(int index)
{
  // The index is not checked here: it must be from 0 to kCursorCount - 1.
  return kPictureCursors[index];
}

int RaceIndexOfLetter(char letter)
{
  for (int i = 0; i < 4; ++i)
    if (kRaceLetters[i] == letter)
      return i;
  // The result 4 covers every letter that is not among the first four, so a caller cannot tell an
  // unknown letter from a fifth race.
  return 4;
}

std::string RaceLogoName(char race)
{
  return std::string("LOGO") + race;
}

std::string TownImageName(char race, int level)
{
  // The level is padded to four digits: race 'H' at level 3 gives "TWH0003".
  return std::string("TW") + race + PictureNamePrinted("%04d", level);
}

std::string CityIconOfRace(char race)
{
  switch (race)
  {
  case 'H':
    return "CITYHU";
  case 'D':
    return "CITYDW";
  case 'E':
    return "CITYHE";
  // Any letter without a case of its own shares this icon.
  default:
    return "CITYUN";
  }
}

std::string CityIconOfLevel(int level)
{
  return PictureNamePrinted("CITY%d", level);
}

std::string WallIconName(int wall)
{
  return PictureNamePrinted("CITYWAL%d", wall);
}

std::string WaitFrameName(int frame)
{
  // The last 8 is fixed text and only the digit before it counts: frame 3 gives "GSAB0038". A
  // frame of 10 or more would make the name longer.
  return PictureNamePrinted("GSAB00%d8", frame);
}

std::string AbilityIconName(int ability)
{
  return PictureNamePrinted("ABIL%04d", ability);
}

const std::vector<SFrame>& Frames()
{
  // The sizes are those of the opening inside the frame, not of the frame's picture. The list is
  // built on the first call and lives until the program ends, so the returned reference stays
  // valid.
  static const std::vector<SFrame> frames = {{"BSMUNIT", kFaceWidth, kFaceHeight},
                                             {"BLGUNIT", kLordWidth, kLordHeight},
                                             {"BBUILD", kLordWidth, kLordHeight}};
  return frames;
}

const std::vector<std::string>& CombatBackgrounds()
{
  // Each background is followed by its second version, named with a 2 at the end.
  static const std::vector<std::string> names = {
      "CITY",   "CITY2",   "RUIN",     "RUIN2",  "WATER",   "WATER2", "BOAT",   "BOAT2",   "HUMAN",
      "HUMAN2", "HERETIC", "HERETIC2", "UNDEAD", "UNDEAD2", "DWARF",  "DWARF2", "NEUTRAL", "NEUTRAL2"};
  return names;
}

std::vector<SNeededPicture> FixedSymbols()
{
  std::vector<SNeededPicture> out;
  const char* file = "kelmora.dbi";
  for (int i = 0; i < kCursorCount; ++i)
  {
    const SCursor& cursor = Cursor(i);
    // One more than the point's coordinates is the smallest picture that still contains it: a
    // point at 10, 17 needs at least 11x18.
    AddNeededPicture(out, file, cursor.name,
                     SPictureSize{cursor.x + 1, cursor.y + 1, kCursorMaxSide, kCursorMaxSide},
                     "the cursor table");
  }
  for (char race : kRaceLetters)
  {
    for (int index = 1; index <= 4; ++index)
    {
      // Each portrait is needed twice under one number, small with an S and large with an L: for
      // race 'H' the first pair is "FH000S01" and "FH000L01".
      const std::string number = PictureNamePrinted("%02d", index);
      AddNeededPicture(out, file, std::string("F") + race + "000S" + number,
                       SPictureSize::Exactly(kFaceWidth, kFaceHeight), "the lord portraits");
      AddNeededPicture(out, file, std::string("F") + race + "000L" + number,
                       SPictureSize::Exactly(kLordWidth, kLordHeight), "the lord portraits");
    }
    AddNeededPicture(out, file, RaceLogoName(race), SPictureSize::Exactly(kLogoSide, kLogoSide),
                     "the race logos");
    for (int level = 1; level <= kTownLevels; ++level)
      AddNeededPicture(out, file, TownImageName(race, level), SPictureSize::Exactly(kTownWidth, kTownHeight),
                       "the towns");
  }
  // Two pixels more than the opening in each direction, enough for a border one pixel wide on
  // every side.
  for (const SFrame& frame : Frames())
    AddNeededPicture(out, file, frame.name,
                     SPictureSize::AtLeast(frame.innerWidth + 2, frame.innerHeight + 2), "the frames");
  // Abilities count from 1, while the waiting frames below count from 0; the names depend on it.
  for (int ability = 1; ability <= kAbilityIcons; ++ability)
    AddNeededPicture(out, file, AbilityIconName(ability), SPictureSize::Exactly(kAbilitySide, kAbilitySide),
                     "the leader abilities");
  for (int frame = 0; frame < kWaitFrames; ++frame)
    AddNeededPicture(out, file, WaitFrameName(frame), SPictureSize::Exactly(kWaitSide, kWaitSide),
                     "the waiting screen's emblem");
  for (const char* place : {kEmptyArmourPlace, kEmptyWeaponPlace})
    AddNeededPicture(out, file, place, SPictureSize::Exactly(kIconSide, kIconSide), "the equipment places");
  AddNeededPicture(out, file, kNobleFailure, SPictureSize::Exactly(kSceneWidth, kSceneHeight),
                   "the noble action's result");
  return out;
}

std::vector<SNeededPicture> FixedBattlePictures()
{
  std::vector<SNeededPicture> out;
  // Backgrounds have no set size, so one pixel each way is all that is asked of them. The unit
  // page's picture below has to match the face size exactly.
  for (const std::string& name : CombatBackgrounds())
    AddNeededPicture(out, "battle.dbi", name, SPictureSize::AtLeast(1, 1), "the combat backgrounds");
  AddNeededPicture(out, "battle.dbi", kMissingFace, SPictureSize::Exactly(kFaceWidth, kFaceHeight),
                   "the unit page");
  for (const char* mark : {"SPBOOST", "SPLOWER", "PTBOOST", "RUPGRAD"})
    AddNeededPicture(out, "battle.dbi", mark, SPictureSize::AtLeast(1, 1), "the marks of boosted units");
  return out;
}

std::vector<SNeededPicture> FixedIcons()
{
  std::vector<SNeededPicture> out;
  const char* file = "icons.dbi";
  const SPictureSize icon = SPictureSize::Exactly(kIconSide, kIconSide);
  // City icons come in two sets, one by race and one by level, and both are needed.
  for (char race : kRaceLetters)
    AddNeededPicture(out, file, CityIconOfRace(race), icon, "the city icons");
  for (int level = 1; level <= kTownLevels; ++level)
    AddNeededPicture(out, file, CityIconOfLevel(level), icon, "the city icons");
  for (int wall = 1; wall <= kWallCount; ++wall)
    AddNeededPicture(out, file, WallIconName(wall), icon, "the walls");
  AddNeededPicture(out, file, kCapitalWall, icon, "the walls");
  AddNeededPicture(out, file, kSpellMarker, SPictureSize::Exactly(kMarkerSide, kMarkerSide),
                   "the research book");
  return out;
}

std::vector<SNeededPicture> FixedMenuPictures()
{
  std::vector<SNeededPicture> out;
  // The same logo names and size as in FixedSymbols, but asked of another file, so a new race
  // needs its logo in both.
  for (char race : kRaceLetters)
    AddNeededPicture(out, "Menus.dbi", RaceLogoName(race), SPictureSize::Exactly(kLogoSide, kLogoSide),
                     "the lobby's race logos");
  return out;
}
}
