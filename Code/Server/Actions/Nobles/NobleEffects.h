#pragma once

#include "Server/Rules/ChangedIds.h"

class CKelServerLogic;
class CKelmoraID;
class CPercent;
class IKelmoraObjectMap;

// The changes several noble results share.

// The owner of the object (a stack or city) gains or loses gold, kept in
// 0..9999, and joins the set; true for an ownerless object.
bool ChangePlayerGold(IKelmoraObjectMap* map, const CKelmoraID& object, int delta, ChangedIds* changed);
// Every living unit of the group but guardians loses the percent of its hit
// points, keeping at least one; the changed units join the set.
bool PoisonGroup(IKelmoraObjectMap* map, const CKelmoraID& groupOwner, const CPercent& percent,
                 ChangedIds* changed);
// The player learns the spell, its research turn unchanged; its known
// spells join the set.
bool LearnSpell(IKelmoraObjectMap* map, const CKelmoraID& player, const CKelmoraID& spell,
                ChangedIds* changed);
// The owner of the noble's stack, or the invalid identifier.
CKelmoraID NobleOwner(const IKelmoraObjectMap* map, const CKelmoraID& noble);
