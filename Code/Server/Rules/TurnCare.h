#pragma once

#include "Server/Rules/ChangedIds.h"

#include <functional>

class CKelmoraID;
class IKelmoraObjectMap;

// The care a player's stacks and cities get when its turn begins, and the
// clean-up when a scenario ends. Changes go through the change visitors;
// the identifier of every changed stack and city joins changed when given.

// Each stack of the player (the ownerless ones for a null player) regains
// hit points by its units' regeneration, a warrior lord's units by the
// game's bonus on top; a stack whose leader is dead takes off its armour and
// weapon; with a player, every stack's movement points are restored to its
// leader's allowance. Then the player's cities' garrisons regenerate.
void RestorePlayerStacks(IKelmoraObjectMap* map, const CKelmoraID* playerId, ChangedIds* changed);

// Removes a stack from the game; the server's stack removal.
using StackRemoval = std::function<void(const CKelmoraID& stackId)>;
// Every stack of the player led by a summoned unit whose life time has run
// out by the current turn (counted from the creation of its group's first
// unit) goes through the removal.
void RemoveExpiredSummons(const StackRemoval& removeStack, const IKelmoraObjectMap* map,
                          const CKelmoraID& playerId, int currentTurn);

// The end of a scenario: every dead unit lives again, every unit is healed
// to its maximum and every stack takes off its armour and weapon.
void ReviveAndHealAllUnits(IKelmoraObjectMap* map, ChangedIds* changed);
