#pragma once

#include "Server/Actions/AiBonusEntry.h"

class CCurrency;
class CKelServerLogic;

// The difficulty bonuses of the computer players: they change the scenario
// and refresh what changed, without a command.

// The player's bank becomes the given one.
bool ApplyAiBonusBank(CKelServerLogic* logic, const CKelmoraID& player, const CCurrency& bank);
// Each entry with points above 0 grants them to the unit (one short of the
// next level while the unit has no type to rise to) and raises the unit
// when it may.
bool ApplyAiBonusExperience(CKelServerLogic* logic, const AiBonusEntries& entries);
