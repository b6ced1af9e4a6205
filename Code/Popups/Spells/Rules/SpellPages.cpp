/*
 * Holds the spell-book rules that need no screen. BuildSpellPages sorts the known spells into
 * pages, and the cost pointer it stores in each entry later decides in SpellCastRefusalId whether
 * the spell has a price at all. Cost texts are put together from a small table of parts, one for
 * each currency, in the order the caller picks.
 */
#include "Popups/Spells/Rules/SpellPages.h"

#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Texts/InterfText.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Server/Rules/CastCheckCodes.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/SpellTexts.h"

#include <vector>

namespace
{
// One currency of a cost: its index for CCurrency::Get, the id of its text, and the placeholder in
// that text which takes the amount.
struct SpellCostPart
{
  int bank;
  const char* text;
  const char* placeholder;
};

constexpr SpellCostPart kSpellCostWhite{4, TextId::kWhiteAmount, "%WHITEAMOUNT%"};
constexpr SpellCostPart kSpellCostYellow{2, TextId::kYellowAmount, "%YELLOWAMOUNT%"};
constexpr SpellCostPart kSpellCostRed{1, TextId::kRedAmount, "%REDAMOUNT%"};
constexpr SpellCostPart kSpellCostOrange{3, TextId::kOrangeAmount, "%ORANGEAMOUNT%"};
// A wand of a common spell casts for gold, like the spell itself.
constexpr SpellCostPart kSpellCostGold{0, TextId::kGoldAmount, "%QTY%"};

// The replacement runs over the whole text so far. This works because each part has a placeholder
// of its own.
void AppendSpellText(ky_string& text, const char* id, const char* placeholder, const char* value)
{
  text += InterfText(CKelmoraID(id));
  ReplacePlaceholder(text, placeholder, value);
}
}

SpellPages BuildSpellPages(const IKelmoraObjectMap* map, const CKelmoraID& playerId)
{
  SpellPages pages;
  const CKelPlayer* player = FindPlayer(map, playerId);
  const CPlayerKnownSpells* known = player != nullptr ? GetPlayerKnownSpells(player, map) : nullptr;
  if (known == nullptr)
    return pages;
  const CKelmoraID* lord = player->GetLordId();
  for (const CKelmoraID& id : *known)
  {
    const TStrategicSpell* spell = GetGlobalSpell(id);
    // A spell that is not found gets level 0 and is skipped below, so spell is not null after the
    // range check.
    const int level = spell != nullptr ? spell->GetLevel() : 0;
    if (level < 1 || level > kSpellPageCount)
      continue;
    SpellPageEntry entry;
    entry.spell = id;
    // The entry keeps a pointer to the price, not a copy.
    entry.cost = lord != nullptr ? spell->GetCastingCost(*lord) : nullptr;
    entry.castable = entry.cost != nullptr;
    // Levels count from 1 and pages from 0: a level 3 spell goes to page 2.
    pages[static_cast<std::size_t>(level - 1)].push_back(entry);
  }
  return pages;
}

// A remembered page from 0 to 4 wins even when it is empty; -1 starts the search.
int ChooseSpellPage(const SpellPages& pages, int remembered)
{
  if (remembered >= 0 && remembered < kSpellPageCount)
    return remembered;
  for (int page = 0; page < kSpellPageCount; ++page)
  {
    if (!pages[static_cast<std::size_t>(page)].empty())
      return page;
  }
  return 0;
}

bool IsSpellIconDimmed(int castCheckCode, bool fade)
{
  return fade && castCheckCode != kCastAllowed && castCheckCode != kCastCannotPay;
}

// A missing price is tested first, because the bank test at the end dereferences it.
const char* SpellCastRefusalId(const SpellPageEntry& entry, int castCheckCode, const CCurrency& bank)
{
  if (entry.cost == nullptr)
    return "X005TA0213";
  if (castCheckCode == kCastOncePerTurn)
    return "X005TA0445";
  if (castCheckCode == kCastTwicePerTurn)
    return "X005TA0446";
  return CanBankPay(bank, *entry.cost) ? nullptr : "X005TA0215";
}

std::string SpellCostText(const CCurrency& cost, ManaOrder order)
{
  const std::vector<SpellCostPart> book = {kSpellCostGold, kSpellCostWhite, kSpellCostYellow, kSpellCostRed,
                                           kSpellCostOrange};
  const std::vector<SpellCostPart> wand = {kSpellCostGold, kSpellCostWhite, kSpellCostOrange,
                                           kSpellCostYellow, kSpellCostRed};
  ky_string text(InterfText(CKelmoraID(TextId::kCastingCost)));
  // With yellow 10 and orange 5, the book order names yellow first and the wand order orange.
  for (const SpellCostPart& part : order == ManaOrder::kBook ? book : wand)
  {
    const int amount = cost.Get(part.bank);
    if (amount <= 0)
      continue;
    text += " ";
    AppendSpellText(text, part.text, part.placeholder, std::to_string(amount).c_str());
  }
  return text.c_str();
}

std::string DescribeSpellText(const TStrategicSpell& spell)
{
  return SpellInfoText(spell).c_str();
}
