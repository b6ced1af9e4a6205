#pragma once

#include "Base/Strings/ky_string.h"

#include <array>
#include <string>
#include <vector>

class CCurrency;
class IAttack;
class IUsSoldier;
class IUsStackLeader;
class LAttackSource;

// The words every screen uses for amounts, attack sources, immunities and
// leader abilities, built from the interface text table. Each writes into
// the caller's string and answers it.

// A mana of the bank and the text and picture controls that show it, in
// the order the spell screens lay them out.
struct SManaControl
{
  const char* text;
  const char* image;
  int kind;
};
inline constexpr std::array<SManaControl, 4> kManaControls{{
    {"TXT_ORANGE", "IMG_ORANGE", 3},
    {"TXT_BLANC", "IMG_BLANC", 4},
    {"TXT_JAUNE", "IMG_JAUNE", 2},
    {"TXT_ROUGE", "IMG_ROUGE", 1},
}};
// One kind of an amount as the screens write it (a 16-bit count).
std::string CurrencyKindText(const CCurrency& currency, int kind);

// The amounts above zero in the order gold, white, earth, yellow, red,
// joined by ", "; "0" when none is.
ky_string& CurrencyText(const CCurrency& currency, ky_string& out);
// A price as the questions and offers name it, with its money ("79 gold",
// "20 white"): what they put for "%PRICE%", whose texts have no money word.
std::string PriceText(const CCurrency& price);
// A price in gold alone.
std::string GoldPriceText(int gold);
// The name of the source; the text of "no source" for null, empty for a
// source the table does not know.
ky_string& AttackSourceText(const LAttackSource* source, ky_string& out);
// The sources the soldier is always immune to, or immune to once, joined by
// ", " in source order; the text of "none" when there is none.
ky_string& ImmunityText(const IUsSoldier& soldier, ky_string& out);
ky_string& WardText(const IUsSoldier& soldier, ky_string& out);
// One line per ability of the leader, in a fixed order; the list is
// cleared first.
void LeaderAbilityLines(const IUsStackLeader& leader, std::vector<ky_string>& lines);
// The damage of a damaging or draining attack, the heal of a healing one,
// else 0.
int AttackAmountByClass(const IAttack& attack);
