/*
 * Turns one hit of a battle result into what the screen shows for it, using plain values instead
 * of screen objects. KindOf reduces an attack class to a Kind, and that kind picks the text, the
 * face, the sign of the hit point change and the tint series. FillText then puts numbers into
 * looked-up texts, and the remaining functions choose sounds and message ids. Nothing is kept
 * between calls, so they may come in any order.
 */
#include "Strategic/Battle/Playback/PlaybackRules.h"

#include "Data/Enums/Enumerations.h"
#include "Strategic/Texts/GameTextIds.h"

#include <algorithm>

namespace PlaybackRules
{
// A null class and a class missing from the table both give Other, which LookOf then shows like
// plain damage.
Kind KindOf(const LAttackClass* attackClass)
{
  if (attackClass == nullptr)
    return Kind::Other;
  const struct
  {
    const LAttackClass& value;
    Kind kind;
  } kinds[] = {{LAttackClass::L_DAMAGE, Kind::Damage},
               {LAttackClass::L_DRAIN, Kind::Drain},
               {LAttackClass::L_PARALYZE, Kind::Paralyze},
               {LAttackClass::L_PETRIFY, Kind::Petrify},
               {LAttackClass::L_HEAL, Kind::Heal},
               {LAttackClass::L_FEAR, Kind::Fear},
               {LAttackClass::L_BOOST_DAMAGE, Kind::BoostDamage}};
  for (const auto& entry : kinds)
    if (*attackClass == entry.value)
      return entry.kind;
  return Kind::Other;
}

// Resistance is tested before a miss, and both before the kind, so a resisted hit shows no number.
// A heal of 30 gives "+30", damage of 30 gives "-30".
EntryLook LookOf(bool resisted, bool wardOnce, bool missed, Kind kind, int value)
{
  EntryLook look;
  if (resisted)
  {
    look.textId = wardOnce ? "X008TA0011" : "X008TA0002";
    look.faceMode = kFaceResisted;
    return look;
  }
  if (missed)
  {
    look.textId = "X008TA0001";
    look.faceMode = kFaceMissed;
    return look;
  }
  switch (kind)
  {
  case Kind::BoostDamage:
    look.textId = "X008TA0003";
    look.faceMode = kFaceBoosted;
    return look;
  case Kind::Fear:
    look.textId = "X008TA0007";
    look.faceMode = kFaceHit;
    return look;
  case Kind::Heal:
    look.textId = TextId::kBattleHitChange;
    look.damage = "+" + std::to_string(value);
    look.faceMode = kFaceHealed;
    return look;
  case Kind::Paralyze:
  case Kind::Petrify:
    look.textId = TextId::kBattleHitChange;
    look.faceMode = kFaceParalysed;
    look.timed = false;
    return look;
  default:
    look.textId = TextId::kBattleHitChange;
    look.damage = "-" + std::to_string(value);
    look.faceMode = kFaceHit;
    return look;
  }
}

std::string FillText(const std::string& pattern, const char* placeholder, const std::string& value)
{
  std::string text = pattern;
  const std::string key = placeholder != nullptr ? placeholder : "";
  const std::size_t at = key.empty() ? std::string::npos : text.find(key);
  if (at != std::string::npos)
    text.replace(at, key.size(), value);
  if (text.size() > kMaxEffectText)
    text.resize(kMaxEffectText);
  return text;
}

int HitPointChange(Kind kind, int value)
{
  return kind == Kind::Heal ? value : -value;
}

int TintSeriesOf(Kind kind)
{
  switch (kind)
  {
  case Kind::Heal:
    return kHealTint;
  case Kind::BoostDamage:
    return 4;
  case Kind::Damage:
  case Kind::Drain:
    return kDamageTint;
  default:
    return -1;
  }
}

// Types A, A, A, B count A twice and B once: three plays, capped to an individual count of 2. For
// a heal the hits are cleared after that count, so the individual sound survives.
HitSounds PlanHitSounds(const std::vector<CKelmoraID>& struckTypes, bool heal)
{
  HitSounds sounds;
  int plays = 0;
  for (const CKelmoraID& type : struckTypes)
  {
    const auto seen =
        std::find_if(sounds.hits.begin(), sounds.hits.end(),
                     [&type](const std::pair<CKelmoraID, int>& hit) { return hit.first == type; });
    if (seen == sounds.hits.end())
      sounds.hits.emplace_back(type, 1);
    else if (seen->second < 2)
      seen->second = 2;
    else
      continue;
    ++plays;
  }
  sounds.individual = std::min(plays, 2);
  if (heal)
    sounds.hits.clear();
  return sounds;
}

const char* NoTargetHintId(bool heal, bool hasTargets)
{
  return heal || hasTargets ? nullptr : "X008TA0012";
}

// With one local side the two flags match when it won: a local defender facing a beaten attacker
// compares false with false, a victory.
const char* BattleEndTextId(bool attackerWon, bool localAttacks, bool localDefends)
{
  if (localAttacks || localDefends)
    return attackerWon == localAttacks ? TextId::kVictory : TextId::kDefeat;
  return attackerWon ? "X008TA0015" : "X008TA0016";
}
}
