#pragma once

#include "Base/Strings/ky_string.h"

class CKelmoraID;
class TStrategicSpell;

// The words of attacks, spells and summons by their identifiers; each is
// empty for an identifier the game data does not know.

// The name of the attack's source.
ky_string& AttackSourceOfAttackText(const CKelmoraID* attackId, ky_string& out);
// The name of the source of the spell's damage.
ky_string& SpellSourceText(const CKelmoraID* spellId, ky_string& out);
// The spell's text of what it changes.
ky_string& SpellModifierText(const CKelmoraID* spellId, ky_string& out);
// The number of turns a summoned unit of that type lives.
ky_string& SummonDurationText(const CKelmoraID* typeId, ky_string& out);

// The spell's line of level, source of damage, change and, for a
// summoning (a duration given), the turns the summoned unit lives: the one
// line the spell books, the research book and the encyclopedia show.
ky_string SpellInfoText(int level, const char* source, const char* modifier, const char* duration);
ky_string SpellInfoText(const TStrategicSpell& spell);
