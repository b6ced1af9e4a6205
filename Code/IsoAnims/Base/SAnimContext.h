#pragma once

#include "Base/CKelmoraID.h"

class IAnimSounds;
class IKelmoraObjectMap;

// What every map animation needs of the game around it: the client's copy
// of the scenario, the local player (the client's player; invalid when the
// map is shown without one), the movement-speed settings for the local
// player's stacks and for the others (1 to 3), and the sounds (null: the
// game's sound players).
struct SAnimContext
{
  IKelmoraObjectMap* objectMap = nullptr;
  CKelmoraID localPlayer;
  int playerSpeed = 1;
  int opponentSpeed = 1;
  IAnimSounds* sounds = nullptr;

  // Null when there is no local player.
  const CKelmoraID* LocalPlayer() const { return localPlayer.IsValid() ? &localPlayer : nullptr; }
};
