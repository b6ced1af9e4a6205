#pragma once

#include "Base/CKelmoraID.h"

#include <array>
#include <string>
#include <vector>

class CCurrency;
class IKelmoraObjectMap;
class TStrategicSpell;

// What the spell books show and decide, told apart from their screens.

// A spell of the book: castable when it has a price for the player's lord.
struct SpellPageEntry
{
  CKelmoraID spell;
  const CCurrency* cost = nullptr;
  bool castable = false;
};

// Five pages, one a spell level (1 to 5).
constexpr int kSpellPageCount = 5;
using SpellPages = std::array<std::vector<SpellPageEntry>, kSpellPageCount>;

// The player's known spells on the page of their level, in the order the
// player learnt them. Spells of a level outside 1..5 are left out.
SpellPages BuildSpellPages(const IKelmoraObjectMap* map, const CKelmoraID& playerId);
// The remembered page when there is one, else the first page with a spell,
// else the first page.
int ChooseSpellPage(const SpellPages& pages, int remembered);

// Whether a spell's icon is drawn dimmed for the answer of the casting
// check: dimmed for every refusal but the bank's, and only in a book that
// dims at all.
bool IsSpellIconDimmed(int castCheckCode, bool fade);

// The text id of the box that refuses a cast from the book, null when the
// spell goes to the map for its target: no price for the lord, the casts of
// the turn used up, or a bank that cannot pay.
const char* SpellCastRefusalId(const SpellPageEntry& entry, int castCheckCode, const CCurrency& bank);

// The order in which a cost's kinds of mana are named.
enum class ManaOrder
{
  kBook, // white, yellow, red, orange
  kWand  // gold, white, orange, yellow, red
};
// "Cost:" and the kinds above 0 in that order; the amounts as numbers.
std::string SpellCostText(const CCurrency& cost, ManaOrder order);
// The level, the source of the damage, what the spell changes and, for a
// summons, how long the summoned unit lives.
std::string DescribeSpellText(const TStrategicSpell& spell);
