#pragma once

#include "Data/Races/CLordLeaderUpg.h"

class CKelmoraID;
class CKelStack;
class TBuildingType;
class TLordType;
class CAiContext;
class CTurnNumber;
class IKelmoraObjectMap;

// Records of the loaded game data the computer players look up.

// The lord type of the computer player, or null.
const TLordType* PlayerLordType(const CAiContext& context);
// The scenario's current turn.
CTurnNumber CurrentScenarioTurn(const IKelmoraObjectMap* map);
// The upgrade offered to the stack's leader that stands highest, at a
// positive priority, in the table of the player's lord; null when none does.
const CLordLeaderUpg::Entry* ChooseLeaderUpgrade(const IKelmoraObjectMap* map, const CKelmoraID& player,
                                                 const CKelStack& stack);
