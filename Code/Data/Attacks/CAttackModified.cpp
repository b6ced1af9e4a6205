/*
 * Answers each question by asking the base attack at that moment, then puts initiative, power and
 * damage through a percentage and a clamp. The percentages and the base pointer sit in a record
 * that each object has for itself. The base is not owned, so it must stay alive while it is set.
 * Until SetBase is called, identifiers and enumerations come back null, texts empty and the level
 * -1.
 */
#include "Data/Attacks/CAttackModified.h"

#include "Data/Modifiers/ModifierLines.h"

CAttackModified::CAttackModified() : m_record(new Record) {}

// A copy keeps the percentages; the base attack is set again when asked.
CAttackModified::CAttackModified(const CAttackModified& other)
    : IAttack(), m_record(new Record(*other.m_record))
{
  // Copying the record brought the other object's base pointer along; clearing it keeps the copy
  // from referring to an attack it was never given.
  m_record->base = nullptr;
}

CAttackModified::~CAttackModified() = default;

void CAttackModified::SetPercentages(const CPercent& initiative, const CPercent& power,
                                     const CPercent& damage)
{
  m_record->initiative = initiative;
  m_record->power = power;
  m_record->damage = damage;
}

const CKelmoraID* CAttackModified::GetId() const
{
  return m_record->base ? m_record->base->GetId() : nullptr;
}

const char* CAttackModified::GetName() const
{
  return m_record->base ? m_record->base->GetName() : "";
}

const char* CAttackModified::GetDescription() const
{
  return m_record->base ? m_record->base->GetDescription() : "";
}

const LAttackClass* CAttackModified::GetAttackClass() const
{
  return m_record->base ? m_record->base->GetAttackClass() : nullptr;
}

const LAttackSource* CAttackModified::GetAttackSource() const
{
  return m_record->base ? m_record->base->GetAttackSource() : nullptr;
}

int CAttackModified::GetInitiative() const
{
  int base = m_record->base ? m_record->base->GetInitiative() : 0;
  // The clamp comes after the percentage and uses the bounds that CAttackImpl demands of a table
  // value.
  return ClampValue(m_record->initiative.Apply(base), 1, 150);
}

CPercent CAttackModified::GetPower() const
{
  int base = m_record->base ? m_record->base->GetPower().Get() : 0;
  // The floor is 0 here, while a power read from the table starts at 50, so a modifier can take it
  // below the table's limit.
  return CPercent(ClampValue(m_record->power.Apply(base), 0, 100));
}

const LAttackReach* CAttackModified::GetAttackReach() const
{
  return m_record->base ? m_record->base->GetAttackReach() : nullptr;
}

int CAttackModified::GetQtyDamage() const
{
  int base = m_record->base ? m_record->base->GetQtyDamage() : 0;
  // If the percentage yields 300, the answer is 250.
  return ClampValue(m_record->damage.Apply(base), 1, 250);
}

int CAttackModified::GetQtyHeal() const
{
  return m_record->base ? m_record->base->GetQtyHeal() : 0;
}

int CAttackModified::GetLevel() const
{
  return m_record->base ? m_record->base->GetLevel() : -1;
}
