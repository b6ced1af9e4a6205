#pragma once

#include "Config/Settings/SConfigState.h"

#include <array>

// The settings file's section and keys as the window edits them, and the
// entries of its three speed lists.
namespace ConfigTables
{
inline constexpr const char* kSection = "Zorvath";
inline constexpr const char* kSettingsFile = "Zorvath.ini";
inline constexpr const char* kGameProgram = "zorvath";

struct SFlagKey
{
  const char* key;
  bool SConfigState::*flag;
};

// In the order they are read and written.
inline constexpr std::array<SFlagKey, 7> kFlags = {{
    {"SoundFx", &SConfigState::soundFx},
    {"Music", &SConfigState::music},
    {"DDraw", &SConfigState::directDraw},
    {"DSound", &SConfigState::directSound},
    {"Intro", &SConfigState::intro},
    {"ConfirmEOT", &SConfigState::confirmEndOfTurn},
    {"AutoSave", &SConfigState::autoSave},
}};

inline constexpr const char* kDefPlayer = "DefPlayer";
inline constexpr const char* kMusicVolume = "MusicVolume";
inline constexpr const char* kFxVolume = "FxVolume";
inline constexpr const char* kScrollSpeed = "ScrollSpeed";
inline constexpr const char* kPlayerSpeed = "PlayerSpeed";
inline constexpr const char* kOpponentSpeed = "OpponentSpeed";

inline constexpr int kNameLength = 15;
inline constexpr int kVolumeMax = 127;
inline constexpr int kDefaultVolume = 127;
inline constexpr int kDefaultScrollSpeed = 0;
inline constexpr int kDefaultMoveSpeed = 3;
// A stored scroll value up to this shows "Fast", up to the next "Normal".
inline constexpr int kFastBandTop = 32;
inline constexpr int kNormalBandTop = 65;

struct SSpeedEntry
{
  const char* text;
  int value;
};

// The scroll list sorts its entries by their text: this is the order shown.
inline constexpr std::array<SSpeedEntry, 3> kScrollSpeeds = {{{"Fast", 0}, {"Normal", 50}, {"Slow", 100}}};
inline constexpr std::array<SSpeedEntry, 3> kMoveSpeeds = {{{"Normal", 1}, {"Fast", 2}, {"Very fast", 3}}};
}
