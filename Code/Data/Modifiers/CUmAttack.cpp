/*
 * Modifies the attack of the unit below by percentages for damage, power and initiative. The
 * constructor reads them from the modifier's lines and passes them to the owned CAttackModified,
 * which GetAttack puts over the current base attack.
 */
#include "Data/Modifiers/CUmAttack.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"

CUmAttack::CUmAttack(const CKelmoraID& modifierId, CDBTable& lines, const CGlobalData& registry)
    : CUmSoldierRelay(modifierId), m_values(new Values)
{
  // Must run here and not in a base constructor: only now do m_values exist and virtual calls
  // reach this class's ReadLine.
  ReadLines(lines, registry);
  Values& v = *m_values;
  v.attack.SetPercentages(v.initiative.value, v.power.value, v.damage.value);
}

CUmAttack::CUmAttack(const CUmAttack& other) : CUmSoldierRelay(other), m_values(new Values(*other.m_values))
{
}

CUmAttack::~CUmAttack() = default;

CUmModifier* CUmAttack::Clone() const
{
  return new CUmAttack(*this);
}

// Independent of HasBonus: damage +10 with initiative -20 makes both true.
bool CUmAttack::HasPenalty() const
{
  const Values& v = *m_values;
  return IsNegative(v.damage.value) || IsNegative(v.power.value) || IsNegative(v.initiative.value);
}

bool CUmAttack::HasBonus() const
{
  const Values& v = *m_values;
  return IsPositive(v.damage.value) || IsPositive(v.power.value) || IsPositive(v.initiative.value);
}

IAttack* CUmAttack::GetAttack() const
{
  IAttack* base = CUmSoldierRelay::GetAttack();
  if (!base)
  {
    return nullptr;
  }
  CAttackModified& attack = m_values->attack;
  // The base is set anew at every call, so an attack obtained earlier also switches to the latest
  // base.
  attack.SetBase(base);
  return &attack;
}

bool CUmAttack::ReadLine(const LModifierElement& type, CDBTable& table, const CGlobalData&)
{
  Values& v = *m_values;
  if (type == LModifierElement::L_QTY_DAMAGE)
  {
    ReadModifierPercent(v.damage, type, table);
  }
  else if (type == LModifierElement::L_POWER)
  {
    ReadModifierPercent(v.power, type, table);
  }
  else if (type == LModifierElement::L_INITIATIVE)
  {
    ReadModifierPercent(v.initiative, type, table);
  }
  else
  {
    // ReadLines turns this false into the invalid-type error.
    return false;
  }
  return true;
}
