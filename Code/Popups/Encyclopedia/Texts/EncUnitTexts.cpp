/*
 * Turns a unit and its attack into page text by filling templates from the interface text table.
 * Values that modifiers can change are shown as the base figure followed by the difference to the
 * current one, which AppendBonusText words. EncUnitStatsText and EncAttackText overwrite the
 * caller's string and fill it placeholder by placeholder; smaller pieces are finished first and
 * then put in.
 */
#include "Popups/Encyclopedia/Texts/EncUnitTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/EnumValue.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsStackLeader.h"
#include "Interface/Texts/InterfText.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"

#include <algorithm>
#include <cstdlib>

namespace
{
ky_string EncUnitText(const char* id)
{
  return ky_string(InterfText(CKelmoraID(id)));
}

// The classes whose chance to hit depends on the attack's power.
bool EncUnitHasHitChance(const LAttackClass* kind)
{
  return IsEnumValue(kind, LAttackClass::L_PARALYZE) || IsEnumValue(kind, LAttackClass::L_PETRIFY) ||
         IsEnumValue(kind, LAttackClass::L_DAMAGE) || IsEnumValue(kind, LAttackClass::L_DRAIN) ||
         IsEnumValue(kind, LAttackClass::L_FEAR);
}

bool EncUnitHelpsAllies(const LAttackClass* kind)
{
  return IsEnumValue(kind, LAttackClass::L_HEAL) || IsEnumValue(kind, LAttackClass::L_BOOST_DAMAGE);
}

// Any class other than healing and boosting is worded as damaging, paralysing and fear included.
ky_string EncUnitEffectText(const LAttackClass* kind)
{
  if (IsEnumValue(kind, LAttackClass::L_HEAL))
    return EncUnitText(TextId::kAttackHeals);
  if (IsEnumValue(kind, LAttackClass::L_BOOST_DAMAGE))
    return EncUnitText(TextId::kAttackStrengthens);
  return EncUnitText(TextId::kAttackDamages);
}

ky_string EncUnitHitText(const IAttack& current, const IAttack& base)
{
  // Classes outside the list show a fixed 100% and no bonus, whatever their power. For the others,
  // base 80 and current 90 give "80%" followed by a bonus of 10.
  if (!EncUnitHasHitChance(current.GetAttackClass()))
    return ky_string("100%");
  ky_string text(IntToString(base.GetPower().Get()));
  text += "%";
  return AppendBonusText(current.GetPower().Get() - base.GetPower().Get(), text);
}

// The two percentages serve different attacks: classBoostPercent is the figure shown for a
// boosting attack, flagBoostPercent raises the damage of the rest.
ky_string EncUnitDamageText(const IAttack& current, const IAttack& base, int flagBoostPercent,
                            int classBoostPercent)
{
  if (IsEnumValue(current.GetAttackClass(), LAttackClass::L_BOOST_DAMAGE))
  {
    ky_string text(EncUnitText(TextId::kAttackBoost));
    ReplacePlaceholderInt(text, "%BOOST%", classBoostPercent);
    return text;
  }
  const int baseAmount = AttackAmountByClass(base);
  const int amount = AttackAmountByClass(current);
  const int shown = std::min(baseAmount, kEncDamageCap);
  // Base 100, current 120 and a boost of 25 give 120 + 30 - 100 = 50, shown as 100 with a bonus of
  // 50. The percentage is an integer division: 25% of 45 counts as 11.
  int extra = amount + amount * flagBoostPercent / 100 - baseAmount;
  // Keeps base and bonus together within the cap: base 240 and current 260 show 240 with a bonus
  // of 10, not 20. A base of 300 raised to 320 shows 250 and no bonus.
  if (shown + extra > kEncDamageCap)
    extra = kEncDamageCap - shown;
  ky_string text(IntToString(shown));
  return AppendBonusText(extra, text);
}
}

ky_string& AppendBonusText(int delta, ky_string& text)
{
  if (delta == 0)
    return text;
  // The text chosen carries the sign, so the number goes in without one.
  text += EncUnitText(delta > 0 ? "X005TA0486" : "X005TA0487");
  ReplacePlaceholderInt(text, "%NUMBER%", std::abs(delta));
  text += EncUnitText("X005TA0488");
  return text;
}

ky_string& EncLeadershipText(const IUsStackLeader* leader, ky_string& out)
{
  // Cleared first, so a caller's reused string does not keep its old text when there is no leader.
  out = "";
  if (leader == nullptr)
    return out;
  out = EncUnitText("X005TA0583");
  // The leader takes one of its own places: leadership 3 shows 2.
  ReplacePlaceholderInt(out, "%MAX%", leader->GetLeadership() - 1);
  return out;
}

ky_string& EncUnitStatsText(const IUsSoldier& current, const IUsSoldier& base, const IUsStackLeader* leader,
                            const EncUnitFigures& figures, ky_string& out)
{
  out = EncUnitText("X005TA0423");
  ReplacePlaceholderInt(out, "%LEVEL%", current.GetLevel());
  // The unit's own hit points come from figures, the full value from the current view.
  ReplacePlaceholderInt(out, "%HP1%", figures.hitPoints);
  ReplacePlaceholderInt(out, "%HP2%", current.GetHitPoints());
  // AppendBonusText extends this string and returns it, so the c_str() below points into a local
  // that outlives the call.
  ky_string armour(IntToString(base.GetArmor().Get()));
  ReplacePlaceholder(out, "%ARMOR%",
                     AppendBonusText(current.GetArmor().Get() - base.GetArmor().Get(), armour).c_str());
  ky_string experience;
  if (figures.upgradeBlocked)
    experience = EncUnitText(TextId::kHighestLevel);
  else
  {
    experience = EncUnitText(TextId::kExperienceOfNext);
    ReplacePlaceholderInt(experience, "%XP1%", figures.experience);
    ReplacePlaceholderInt(experience, "%XP2%", current.GetXpNext());
  }
  // The experience text is complete by now, with "%XP1%" and "%XP2%" already filled.
  ReplacePlaceholder(out, "%XP%", experience.c_str());
  ky_string leadership;
  ReplacePlaceholder(out, "%LEADERSHIP%", EncLeadershipText(leader, leadership).c_str());
  ky_string movement;
  // Movement 0 still gets its line; a negative value leaves the text empty and so removes the
  // placeholder. The line has its own "%AP%", which must be filled before it replaces the outer
  // one.
  if (figures.movement >= 0)
  {
    movement = EncUnitText("X005TA0650");
    ReplacePlaceholderInt(movement, "%AP%", figures.movement);
  }
  ReplacePlaceholder(out, "%AP%", movement.c_str());
  // Shared by both calls: the immunities are already in out when WardText gets the string.
  ky_string list;
  ReplacePlaceholder(out, "%IMMU%", ImmunityText(current, list).c_str());
  ReplacePlaceholder(out, "%WARD%", WardText(current, list).c_str());
  return out;
}

// The lowest bit set wins: 0x18 gives 1. These bits do not overlap the EncFlags values 1, 2, 4 and
// 0x40, so both can travel in one flags value.
int EncBoostLevel(int flags)
{
  if ((flags & 0x08) != 0)
    return 1;
  if ((flags & 0x10) != 0)
    return 2;
  if ((flags & 0x20) != 0)
    return 3;
  return 0;
}

ky_string& EncAttackText(const IAttack& current, const IAttack& base, int flagBoostPercent,
                         int classBoostPercent, ky_string& out)
{
  // A healing or strengthening attack always reaches its allies wherever
  // they stand: its line names no chance to hit and no reach.
  const bool helps = EncUnitHelpsAllies(current.GetAttackClass());
  const bool all = IsEnumValue(current.GetAttackReach(), LAttackReach::L_ALL);
  // Both templates go through the same replacements below, so a placeholder may be dropped from
  // one of them without touching the code.
  out = EncUnitText(helps ? "X005TA0852" : "X005TA0424");
  ReplacePlaceholder(out, "%EFFECT%", EncUnitEffectText(current.GetAttackClass()).c_str());
  ReplacePlaceholder(out, "%ATTACK%", current.GetName() != nullptr ? current.GetName() : "");
  ReplacePlaceholder(out, "%HIT%", EncUnitHitText(current, base).c_str());
  ReplacePlaceholder(out, "%DAMAGE%",
                     EncUnitDamageText(current, base, flagBoostPercent, classBoostPercent).c_str());
  ky_string source;
  ReplacePlaceholder(out, "%SOURCE%", AttackSourceText(current.GetAttackSource(), source).c_str());
  ky_string initiative(IntToString(base.GetInitiative()));
  ReplacePlaceholder(out, "%INIT%",
                     AppendBonusText(current.GetInitiative() - base.GetInitiative(), initiative).c_str());
  // Any reach but adjacent reads as distant, the reach over all targets included; the targets text
  // tells that one apart.
  ReplacePlaceholder(out, "%REACH%",
                     EncUnitText(IsEnumValue(current.GetAttackReach(), LAttackReach::L_ADJACENT)
                                     ? TextId::kReachAdjacent
                                     : TextId::kReachDistant)
                         .c_str());
  const char* targets = helps ? (all ? "X005TA0851" : "X005TA0850") : (all ? "X005TA0674" : "X005TA0675");
  ReplacePlaceholder(out, "%TARGETS%", EncUnitText(targets).c_str());
  return out;
}

ky_string& EncUpgradeHintText(const char* buildingNames, ky_string& out)
{
  out = EncUnitText("X005TA0513");
  // Null names leave an empty place instead of the raw placeholder.
  ReplacePlaceholder(out, "%BUILDING%", buildingNames != nullptr ? buildingNames : "");
  return out;
}
