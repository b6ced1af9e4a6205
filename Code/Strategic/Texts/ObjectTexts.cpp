/*
 * Turns game values into the interface's words: amounts, attack sources, immunities and leader
 * abilities. The words come from the interface text table by identifier, and the code chooses
 * which texts to use, fills their numbers and joins them. One source table serves both the
 * immunity lists and the single source name, so they agree in wording. The price functions build
 * on the currency text, and the functions that take a string overwrite what it held before.
 */
#include "Strategic/Texts/ObjectTexts.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/EnumValue.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Interface/Texts/InterfText.h"
#include "Strategic/Texts/GameTextIds.h"

#include <cstdint>

namespace
{
const char* Text(const char* id)
{
  return InterfText(CKelmoraID(id));
}

// Holds the source's address, not a copy, so the table can be set up without reading the source
// objects themselves.
struct SourceText
{
  const LAttackSource* source;
  const char* text;
};

// The sources in the order the immunity lists use.
const SourceText kSources[] = {
    {&LAttackSource::L_WEAPON, "X005TA0145"}, {&LAttackSource::L_MIND, "X005TA0146"},
    {&LAttackSource::L_LIFE, "X005TA0147"},   {&LAttackSource::L_DEATH, "X005TA0148"},
    {&LAttackSource::L_FIRE, "X005TA0149"},   {&LAttackSource::L_WATER, "X005TA0150"},
    {&LAttackSource::L_AIR, "X005TA0151"},    {&LAttackSource::L_EARTH, "X005TA0152"},
};

// A source enters the list when the soldier's immunity to it equals the category asked, so the
// always and once lists come from the same walk. The flag stays true only if nothing matched, and
// then the "none" text replaces the empty string.
ky_string& ImmunityListText(const IUsSoldier& soldier, const LImmuneCat& category, ky_string& out)
{
  out = "";
  bool first = true;
  for (const SourceText& entry : kSources)
  {
    if (!IsEnumValue(soldier.GetImmunity(entry.source), category))
    {
      continue;
    }
    if (!first)
    {
      out += ", ";
    }
    out += Text(entry.text);
    first = false;
  }
  if (first)
  {
    out = Text("X005TA0469");
  }
  return out;
}
}

ky_string& CurrencyText(const CCurrency& currency, ky_string& out)
{
  // Kind indices of gold, white, earth, yellow and red, with their texts.
  static const struct
  {
    int kind;
    const char* text;
  } kParts[] = {
      {0, TextId::kGoldAmount}, {4, "X005TA0056"}, {3, "X005TA0057"}, {2, "X005TA0058"}, {1, "X005TA0059"}};
  out = "";
  bool first = true;
  for (const auto& part : kParts)
  {
    // The amount is read as a signed 16-bit count, and one at or below zero leaves no part and no
    // comma. With 50 of kind 0, none of kind 4 and 20 of kind 3, two parts are joined by one ", ".
    const int amount = static_cast<int16_t>(currency.Get(part.kind));
    if (amount <= 0)
    {
      continue;
    }
    ky_string text(Text(part.text));
    ReplacePlaceholderInt(text, "%QTY%", amount);
    if (!first)
    {
      out += ", ";
    }
    out += text;
    first = false;
  }
  if (first)
  {
    out = "0";
  }
  return out;
}

std::string PriceText(const CCurrency& price)
{
  ky_string words;
  return CurrencyText(price, words).c_str();
}

std::string GoldPriceText(int gold)
{
  CCurrency price;
  // Clearing first leaves gold as the one kind that can show: 79 gives "79 gold", and 0 gives "0"
  // because no part is left.
  price.Clear();
  price.Set(0, gold);
  return PriceText(price);
}

ky_string& AttackSourceText(const LAttackSource* source, ky_string& out)
{
  out = "";
  if (source == nullptr)
  {
    out = Text("X005TA0473");
    return out;
  }
  for (const SourceText& entry : kSources)
  {
    // Compares the sources themselves, not their addresses, so an equal source held elsewhere
    // still finds its name.
    if (*entry.source == *source)
    {
      out = Text(entry.text);
    }
  }
  return out;
}

ky_string& ImmunityText(const IUsSoldier& soldier, ky_string& out)
{
  return ImmunityListText(soldier, LImmuneCat::L_ALWAYS, out);
}

ky_string& WardText(const IUsSoldier& soldier, ky_string& out)
{
  return ImmunityListText(soldier, LImmuneCat::L_ONCE, out);
}

void LeaderAbilityLines(const IUsStackLeader& leader, std::vector<ky_string>& lines)
{
  static const struct
  {
    const LLeaderAbility* ability;
    const char* text;
  } kAbilities[] = {
      {&LLeaderAbility::L_WAND_SCROLL_USE, "X005TA0181"},
      {&LLeaderAbility::L_WEAPON_ARMOR_USE, "X005TA0182"},
      {&LLeaderAbility::L_BANNER_USE, "X005TA0183"},
      {&LLeaderAbility::L_JEWELRY_USE, "X005TA0184"},
      {&LLeaderAbility::L_ROD, "X005TA0359"},
  };
  lines.clear();
  for (const auto& entry : kAbilities)
  {
    if (leader.HasLeaderAbility(entry.ability))
    {
      lines.emplace_back(Text(entry.text));
    }
  }
  // The three grounds share one line, which needs all of them; a leader who lacks one gets no line
  // for the others.
  if (leader.HasMoveAbility(&LGroundCategory::L_PLAIN) && leader.HasMoveAbility(&LGroundCategory::L_FOREST) &&
      leader.HasMoveAbility(&LGroundCategory::L_WATER))
  {
    lines.emplace_back(Text("X005TA0256"));
  }
}

int AttackAmountByClass(const IAttack& attack)
{
  const LAttackClass* kind = attack.GetAttackClass();
  if (IsEnumValue(kind, LAttackClass::L_DAMAGE) || IsEnumValue(kind, LAttackClass::L_DRAIN))
  {
    return attack.GetQtyDamage();
  }
  return IsEnumValue(kind, LAttackClass::L_HEAL) ? attack.GetQtyHeal() : 0;
}

std::string CurrencyKindText(const CCurrency& currency, int kind)
{
  // Zero and negative counts are written as they are, whereas the joined currency text drops them.
  return std::to_string(static_cast<std::int16_t>(currency.Get(kind)));
}
