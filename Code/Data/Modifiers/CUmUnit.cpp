/*
 * Changes a soldier's hit points, armour, regeneration and immunity as the answers pass up the
 * modifier chain. The constructor reads the values from the table lines, and each overridden
 * getter combines them with the relay's answer from below. The rules differ: hit points and armour
 * are changed and clamped, regeneration takes the larger value, and immunity the stronger one.
 */
#include "Data/Modifiers/CUmUnit.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"

CUmUnit::CUmUnit(const CKelmoraID& modifierId, CDBTable& lines, const CGlobalData& registry)
    : CUmSoldierRelay(modifierId), m_values(new Values)
{
  ReadLines(lines, registry);
}

CUmUnit::CUmUnit(const CUmUnit& other) : CUmSoldierRelay(other), m_values(new Values(*other.m_values)) {}

CUmUnit::~CUmUnit() = default;

CUmModifier* CUmUnit::Clone() const
{
  return new CUmUnit(*this);
}

bool CUmUnit::HasPenalty() const
{
  const Values& v = *m_values;
  bool lowers =
      IsNegative(v.armor.value) || IsNegative(v.hitPoints.value) || IsNegative(v.regeneration.value);
  // A granted immunity outweighs a lowered value: armour -10 alone is a penalty, but together with
  // an immunity it is not.
  return lowers && !GrantsImmunity();
}

bool CUmUnit::HasBonus() const
{
  const Values& v = *m_values;
  return IsPositive(v.armor.value) || IsPositive(v.hitPoints.value) || IsPositive(v.regeneration.value) ||
         GrantsImmunity();
}

int CUmUnit::GetHitPoints() const
{
  // The relay's version is named explicitly because a plain GetHitPoints would call this override
  // again without end. The lower bound keeps the result at 1 or more, even with no soldier below.
  return ClampValue(m_values->hitPoints.value.Apply(CUmSoldierRelay::GetHitPoints()), 1, 1000);
}

CPercent CUmUnit::GetArmor() const
{
  // From 80, an amount of +20 gives 100, cut to 90.
  return CPercent(AddClamped(CUmSoldierRelay::GetArmor().Get(), m_values->armor.value, 0, 90));
}

const CPercent* CUmUnit::GetRegeneration() const
{
  const CPercent* below = CUmSoldierRelay::GetRegeneration();
  const CPercent* own = &m_values->regeneration.value;
  // Regeneration does not add up: 10 below and 15 here give 15, while 20 below stays 20. The
  // result is never null, and it may point into this modifier, so it must not outlive it.
  return below && below->Get() > own->Get() ? below : own;
}

const LImmuneCat* CUmUnit::GetImmunity(const LAttackSource* source) const
{
  const LImmuneCat* below = CUmSoldierRelay::GetImmunity(source);
  if (!GrantsImmunity() || !source || !(*m_values->immunitySource == *source))
  {
    return below;
  }
  const LImmuneCat& granted = *m_values->immunityCategory;
  // The order of this list is the ranking, strongest first. If L_ONCE is granted and the unit
  // below has L_ALWAYS, the first pass already matches and L_ALWAYS is kept.
  for (const LImmuneCat* strength : {&LImmuneCat::L_ALWAYS, &LImmuneCat::L_ONCE})
  {
    if (granted == *strength || (below && *below == *strength))
    {
      return strength;
    }
  }
  return below;
}

bool CUmUnit::ReadLine(const LModifierElement& type, CDBTable& table, const CGlobalData& registry)
{
  Values& v = *m_values;
  if (type == LModifierElement::L_HP)
  {
    ReadModifierPercent(v.hitPoints, type, table);
  }
  else if (type == LModifierElement::L_ARMOR)
  {
    ReadModifierNumber(v.armor, type, table);
  }
  else if (type == LModifierElement::L_REGENERATION)
  {
    ReadModifierPercent(v.regeneration, type, table);
    if (IsNegative(v.regeneration.value))
    {
      ThrowDbInvalidInt(v.regeneration.value.Get(), "PERCENT", table);
    }
  }
  else if (type == LModifierElement::L_IMMUNITY)
  {
    ReadModifierChoice(v.immunitySource, table, "IMMUNITY", registry.GetAttackSources());
    ReadModifierChoice(v.immunityCategory, table, "IMMUNECAT", registry.GetImmuneCategories());
  }
  else
  {
    return false;
  }
  return true;
}
