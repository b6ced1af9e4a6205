#pragma once

#include <string>
#include <vector>

// The pictures that the game asks for by a fixed name rather than through a
// table (cursors, race logos, frames, leader ability icons, town and city
// icons, walls, the research marker, combat backgrounds), with the size
// each is drawn at. The art build draws them from these lists and the
// picture check expects them from the same lists.

// How large a picture may be: exactly the given size, or any size between
// the two corners.
struct SPictureSize
{
  int minWidth = 1;
  int minHeight = 1;
  int maxWidth = 4096;
  int maxHeight = 4096;

  static SPictureSize Exactly(int width, int height) { return {width, height, width, height}; }
  static SPictureSize AtLeast(int width, int height) { return {width, height, 4096, 4096}; }
  bool Fits(int width, int height) const;
  // "60x60", "at least 61x73", "61x73 to 48x48".
  std::string Describe() const;
};

// One picture the game asks for: the image database that holds it, its
// name, the size it must have and who asks for it (for the check's lines).
struct SNeededPicture
{
  std::string file;
  std::string name;
  SPictureSize size;
  std::string source;
};

namespace picturenames
{
// Icons of items, spells, buildings and cities, the walls.
constexpr int kIconSide = 60;
// The marker before a known spell in the research book.
constexpr int kMarkerSide = 16;
// Race logos beside the players' names and counts.
constexpr int kLogoSide = 28;
// Leader ability icons, six in a row under a leader's face.
constexpr int kAbilitySide = 16;
// Cursors: every one fits a square of this side and holds its hot spot.
constexpr int kCursorSide = 40;
constexpr int kCursorMaxSide = 48;
constexpr int kCursorCount = 36;
// A town's picture fills the city screen's view.
constexpr int kTownWidth = 400;
constexpr int kTownHeight = 300;
// Pictures of a captured village and of a noble action's result, shown
// where a lord's large portrait would be.
constexpr int kSceneWidth = 110;
constexpr int kSceneHeight = 134;
constexpr int kTownLevels = 5;
constexpr int kWallCount = 5;
// The waiting screen's turning emblem: its frames, square, as its picture
// box in the dialog.
constexpr int kWaitFrames = 5;
constexpr int kWaitSide = 64;

struct SCursor
{
  const char* name;
  int x;
  int y;
};
// The cursors by number, with their hot spots.
const SCursor& Cursor(int index);

// The race letters of the four races in the order the names use them.
constexpr char kRaceLetters[] = {'H', 'D', 'E', 'U'};
// Index into RaceColour of a race letter (H D E U, anything else neutral).
int RaceIndexOfLetter(char letter);

std::string RaceLogoName(char race);
std::string TownImageName(char race, int level);
std::string CityIconOfRace(char race);
std::string CityIconOfLevel(int level);
std::string WallIconName(int wall);
// The waiting emblem's frame (0 .. kWaitFrames - 1): "GSAB0008" .. "GSAB0048".
std::string WaitFrameName(int frame);
std::string AbilityIconName(int ability);
constexpr int kAbilityIcons = 6;
constexpr const char* kCapitalWall = "CAPIWALL";
// The marks of a leader's empty equipment places, armour and weapon, drawn
// where an item would stand.
constexpr const char* kEmptyArmourPlace = "HAND0001";
constexpr const char* kEmptyWeaponPlace = "HAND0002";
// The picture of a noble action that failed, of the size of the others.
constexpr const char* kNobleFailure = "THIEF012";
// The face of a unit page whose subject is gone.
constexpr const char* kMissingFace = "DEADFACE";
constexpr const char* kSpellMarker = "ICNSY001";

// Frames around faces and buildings: the name and the picture it holds.
struct SFrame
{
  const char* name;
  int innerWidth;
  int innerHeight;
};
const std::vector<SFrame>& Frames();
// Every frame is this many pixels wider than its inner picture on each side.
constexpr int kFrameBorder = 4;

// The combat backgrounds by kind.
const std::vector<std::string>& CombatBackgrounds();

// Every fixed-name picture of the symbol set ("kelmora.dbi") and of the icon
// set ("icons.dbi") that no table names.
std::vector<SNeededPicture> FixedSymbols();
std::vector<SNeededPicture> FixedIcons();
// The battle set's pictures ("battle.dbi") that no table names.
std::vector<SNeededPicture> FixedBattlePictures();
// The pictures the menus draw by name ("Menus.dbi": the lobby's race logos).
std::vector<SNeededPicture> FixedMenuPictures();
}
