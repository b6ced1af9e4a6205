#pragma once

#include "Data/Enums/Enumerations.h"

class CKelmoraID;
class IKelmoraObjectMap;
struct PlayerSlot;

// The leader a player's lord gives at the start of a new game: the leader of
// the stack in the capital becomes the first hireable leader type of the
// lord's kind (a warrior's fighter, a diplomat's explorer, a mage's mage)
// under the old leader's name. A later scenario of a race campaign keeps its
// leader; single scenarios and a campaign's first one change it. False when
// nothing changed.
bool GiveLordLeader(IKelmoraObjectMap* objectMap, const PlayerSlot& slot);
// What a player's lord gives at the start of a new game: a diplomat a guild
// and a mage a magic building in the capital, the first of that category in
// the building table that the lord may build. False when nothing was added.
bool GiveLordBuilding(IKelmoraObjectMap* objectMap, const PlayerSlot& slot);
bool AddLordBuildingOfCategory(IKelmoraObjectMap* objectMap, const CKelmoraID& playerId,
                               const LBuildingCategory& category);
// A person alone against computer players starts with the bank multiplied by
// the bonus of the game's difficulty.
bool ApplyStartBankBonus(IKelmoraObjectMap* objectMap, const PlayerSlot& slot);
