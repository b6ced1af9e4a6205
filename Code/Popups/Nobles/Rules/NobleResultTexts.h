#pragma once

#include "Data/Enums/Enumerations.h"

#include <string>

class CCmdNobleResultMsg;
class CKelmoraID;
class IKelmoraObjectMap;

// What the popup of a noble's result says, told apart from the screen so
// that every case can be tried: the facts of the result, then the texts.
struct NobleResultFacts
{
  LNobleActionCat action;
  bool success = false;
  // The target's identifier type (a stack, a fortification, a ruin ...).
  int targetType = -1;
  // Set when the local player is the victim: the name of the noble's owner.
  bool victimView = false;
  std::string otherPlayer;
  // The party poisoned, the city poisoned or the unit killed; empty when
  // the map does not know it.
  std::string victimName;
  // The gold stolen.
  int amount = 0;
};

// The facts of the command as the local player sees them. The noble's
// owner is the player the command names: the noble may have died on its
// mission.
NobleResultFacts MakeNobleResultFacts(const CCmdNobleResultMsg& command, const IKelmoraObjectMap* map,
                                      const CKelmoraID* localPlayerId);

// The title's text id: one for success, one for failure.
const char* NobleResultTitleId(bool success);
// The description's text id; null where nothing is said (a target of a
// kind the action does not name).
const char* NobleResultDescriptionId(const NobleResultFacts& facts);
// The description with its placeholders filled.
std::string NobleResultDescription(const NobleResultFacts& facts);
