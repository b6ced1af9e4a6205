#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

class CKelPlayer;
class CScenarioInfo;
class IKelmoraObjectMap;
class TLordType;

// What a player's lists of choices (the buildings it may build, the spells it
// may research) are made from.
struct PlayerChoiceSources
{
  const CScenarioInfo* info = nullptr;
  const CKelPlayer* player = nullptr;
  const TLordType* lord = nullptr;
};

// Empties the list and finds the scenario's information, the player and its
// lord type; false without a list or any of the three.
bool FindPlayerChoiceSources(std::vector<CKelmoraID>* list, const IKelmoraObjectMap* map,
                             const CKelmoraID& playerId, PlayerChoiceSources* sources);
