#include "Strategic/Texts/SpellTexts.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Units/IUsSummon.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TStrategicSpell.h"
#include "Strategic/Texts/ObjectTexts.h"

namespace
{
template <class T> T* Find(const TGlobalTable* (CGlobalData::*table)() const, const CKelmoraID* id)
{
  return id != nullptr ? FindRecord<T>(LoadedTable(table), *id) : nullptr;
}
}

ky_string& AttackSourceOfAttackText(const CKelmoraID* attackId, ky_string& out)
{
  out = "";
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
  const IUsSummon* summon = CastToSummon(Find<IUsUnit>(&CGlobalData::GetUnitTypes, typeId));
  if (summon != nullptr)
  {
    out = IntToString(summon->GetLifeTime());
  }
  return out;
}
