#pragma once

#include <string>

// What the settings window shows: the seven check boxes, the name as typed,
// the two volume sliders and the chosen entry of each speed list (a position
// in the list as shown, or kNoChoice).
struct SConfigState
{
  static constexpr int kNoChoice = -1;

  bool soundFx = true;
  bool music = true;
  bool directDraw = true;
  bool directSound = true;
  bool intro = true;
  bool confirmEndOfTurn = true;
  bool autoSave = true;
  std::string defPlayer; // the file's bytes
  int musicVolume = 127;
  int fxVolume = 127;
  int scrollChoice = 0;   // 0 "Fast", 1 "Normal", 2 "Slow"
  int playerChoice = 2;   // 0 "Normal", 1 "Fast", 2 "Very fast"
  int opponentChoice = 2; // as the player's

  bool operator==(const SConfigState&) const = default;
};
