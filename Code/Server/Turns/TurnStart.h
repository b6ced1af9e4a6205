#pragma once

#include "Server/Rules/ChangedIds.h"

class CCmdTurnInfoMsg;
class CKelServerLogic;
class CKelmoraID;
class IKelmoraObjectMap;

// What the start of a turn does to the scenario. With a player, its own
// objects: its spell effects and casts run out, its cities reveal the map
// and heal, its stacks heal and regain movement, its summons expire, its
// land spreads around its cities and rods (not on turn 1), its income is
// paid and its relations are remembered; the turn info (when given) gets the
// income and the bank. Without a player, the ownerless cities and stacks
// heal and the ruins' guards recover: the start of a round. Every change is
// announced with one update command and refreshed.
void ProcessTurnStart(CKelServerLogic* logic, const CKelmoraID* player, CCmdTurnInfoMsg* turnInfo);
// The player's spies on players it is not allied with may be discovered
// (a draw over 100 above the game's discovery chance); allies get spies on
// each other.
void CheckSpies(CKelServerLogic* logic, const CKelmoraID& player);
// Each current relation of the player with another player becomes their
// previous relation.
void KeepPreviousRelations(IKelmoraObjectMap* map, const CKelmoraID& player, ChangedIds* changed);
// Ends the player's spell effects whose end turn has come by the turn, with
// the modifiers they laid on units, and clears its casts.
void ExpireSpells(IKelmoraObjectMap* map, const CKelmoraID& player, int turn, ChangedIds* changed);
