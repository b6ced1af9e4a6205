#pragma once

#include <array>

// The settings window's controls in their tab order, placed in dialog units
// (x, y, width, height) on a window of 304 x 165 units.
namespace DialogLayout
{
inline constexpr const char* kCaption = "Zorvath";
inline constexpr int kWidth = 304;
inline constexpr int kHeight = 165;
// The dialog's font, in points: the platform's sans-serif face stands in.
inline constexpr const char* kFontFamily = "Sans";
inline constexpr int kFontPoints = 8;

enum class Kind
{
  DefaultButton,
  Button,
  CheckBox,
  GroupBox,
  Label,
  Edit,
  Slider,
  List,
};

// Control ids; 0 for the controls the window never looks at.
enum Id
{
  kNone = 0,
  kSave = 1,
  kCancel = 2,
  kPlayMusic = 1003,
  kPlaySounds = 1004,
  kDirectDraw = 1005,
  kDirectSound = 1006,
  kIntro = 1007,
  kConfirmEndOfTurn = 1008,
  kAutoSave = 1009,
  kName = 1010,
  kMusicVolume = 1015,
  kFxVolume = 1016,
  kScrollSpeed = 1017,
  kPlayerSpeed = 1018,
  kOpponentSpeed = 1019,
  kVersion = 1020,
};

struct SControl
{
  int id;
  Kind kind;
  const char* text; // '&' marks the mnemonic
  int x, y, width, height;
};

// A drop-down list's height holds its open list; closed it is one row high.
inline constexpr int kListRowHeight = 12;

inline constexpr std::array<SControl, 28> kControls = {{
    {kSave, Kind::DefaultButton, "&Save", 98, 144, 50, 14},
    {kCancel, Kind::Button, "&Cancel", 155, 144, 50, 14},
    {kPlayMusic, Kind::CheckBox, "Play music", 17, 38, 49, 10},
    {kPlaySounds, Kind::CheckBox, "Play sounds", 17, 49, 54, 10},
    {kNone, Kind::GroupBox, "Configuration", 7, 7, 290, 131},
    {kDirectDraw, Kind::CheckBox, "Use DirectDraw (faster)", 154, 65, 89, 10},
    {kDirectSound, Kind::CheckBox, "Use DirectSound (faster)", 154, 77, 93, 10},
    {kIntro, Kind::CheckBox, "Play introduction", 17, 88, 68, 10},
    {kConfirmEndOfTurn, Kind::CheckBox, "Confirm End of Turn", 17, 65, 79, 10},
    {kAutoSave, Kind::CheckBox, "AutoSave", 17, 77, 47, 10},
    {kNone, Kind::Label, "Default name:", 131, 20, 45, 8},
    {kName, Kind::Edit, "", 181, 19, 100, 12},
    {kMusicVolume, Kind::Slider, "", 136, 39, 127, 10},
    {kFxVolume, Kind::Slider, "", 136, 50, 127, 10},
    {kNone, Kind::Label, "Softer", 114, 39, 20, 8},
    {kNone, Kind::Label, "Softer", 114, 50, 20, 8},
    {kNone, Kind::Label, "Louder", 266, 39, 23, 8},
    {kNone, Kind::Label, "Louder", 266, 50, 23, 8},
    {kNone, Kind::Label, "Volume:", 82, 39, 26, 8},
    {kNone, Kind::Label, "Volume:", 82, 50, 26, 8},
    {kScrollSpeed, Kind::List, "", 65, 118, 68, 47},
    {kPlayerSpeed, Kind::List, "", 65, 103, 68, 47},
    {kOpponentSpeed, Kind::List, "", 213, 103, 68, 47},
    {kNone, Kind::Label, "Scroll speed:", 18, 120, 42, 8},
    {kNone, Kind::Label, "Player speed:", 18, 106, 44, 8},
    {kNone, Kind::Label, "Opponent speed:", 148, 106, 56, 8},
    {kNone, Kind::Label, "EXE verison:", 148, 120, 42, 8},
    {kVersion, Kind::Label, "Version", 214, 120, 73, 8},
}};
}
