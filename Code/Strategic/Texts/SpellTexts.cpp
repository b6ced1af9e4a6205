/*
 * Looks up attacks, spells and summoned unit types by identifier in the loaded game tables and
 * puts their details into words. A shared lookup finds the record, and each function empties the
 * caller's string first, so a failed lookup leaves no old text. The spell information joins these
 * pieces into one text, either from ready strings or straight from a spell record.
 */
#include "Strategic/Texts/SpellTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSummon.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/SpellTraits.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Texts/InterfText.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"

namespace
{
// The member pointer picks which global table to search, and a null identifier ends the search
// before it is dereferenced.
template <class T> T* Find(const TGlobalTable* (CGlobalData::*table)() const, const CKelmoraID* id)
{
  return id != nullptr ? FindRecord<T>(LoadedTable(table), *id) : nullptr;
}
}

ky_string& AttackSourceOfAttackText(const CKelmoraID* attackId, ky_string& out)
{
  out = "";
  // An attack that is not found leaves the string empty, while one found with a null source gets
  // the "no source" wording from AttackSourceText.
  const IAttack* attack = Find<IAttack>(&CGlobalData::GetAttacks, attackId);
  return attack != nullptr ? AttackSourceText(attack->GetAttackSource(), out) : out;
}

ky_string& SpellSourceText(const CKelmoraID* spellId, ky_string& out)
{
  out = "";
  const TStrategicSpell* spell = Find<TStrategicSpell>(&CGlobalData::GetSpells, spellId);
  return spell != nullptr ? AttackSourceText(spell->GetDamageSource(), out) : out;
}

ky_string& SpellModifierText(const CKelmoraID* spellId, ky_string& out)
{
  out = "";
  const TStrategicSpell* spell = Find<TStrategicSpell>(&CGlobalData::GetSpells, spellId);
  if (spell != nullptr && spell->GetModifierText() != nullptr)
  {
    out = spell->GetModifierText();
  }
  return out;
}

ky_string& SummonDurationText(const CKelmoraID* typeId, ky_string& out)
{
  out = "";
  // The lookup may hand the cast a null, so this relies on the cast accepting one. Unit types that
  // are not summons end with the empty string too.
  const IUsSummon* summon = CastToSummon(Find<IUsUnit>(&CGlobalData::GetUnitTypes, typeId));
  if (summon != nullptr)
  {
    out = IntToString(summon->GetLifeTime());
  }
  return out;
}

// Each text is appended and then filled before the next one follows. The description line is added
// even when the modifier is null, with nothing in its place; the duration line depends only on the
// pointer not being null.
ky_string SpellInfoText(int level, const char* source, const char* modifier, const char* duration)
{
  ky_string text(InterfText(CKelmoraID(TextId::kLevelLine)));
  ReplacePlaceholderInt(text, "%LEVEL%", level);
  // A spell that deals no damage has no source to name: no line at all,
  // rather than "Source: .".
  if (source != nullptr && *source != '\0')
  {
    text += InterfText(CKelmoraID(TextId::kSpellSource));
    ReplacePlaceholder(text, "%SOURCE%", source);
  }
  text += InterfText(CKelmoraID(TextId::kDescriptionLine));
  ReplacePlaceholder(text, "%DESC%", modifier != nullptr ? modifier : "");
  if (duration != nullptr)
  {
    text += InterfText(CKelmoraID(TextId::kLastsTurns));
    ReplacePlaceholder(text, "%DURATION%", duration);
  }
  return text;
}

ky_string SpellInfoText(const TStrategicSpell& spell)
{
  // The three strings must be separate and outlive the call below, which receives pointers into
  // them. Source and modifier are looked up again by the spell's identifier, while the level comes
  // from the record given.
  ky_string source;
  ky_string modifier;
  ky_string duration;
  const bool summons = GetSpellTraits(spell.GetCategory()).summons;
  if (summons)
    SummonDurationText(spell.GetUnitId(), duration);
  return SpellInfoText(spell.GetLevel(), SpellSourceText(spell.GetId(), source).c_str(),
                       SpellModifierText(spell.GetId(), modifier).c_str(),
                       summons ? duration.c_str() : nullptr);
}
