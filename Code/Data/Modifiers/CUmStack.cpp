/*
 * Changes a stack leader's values on their way up the modifier chain. The constructor fills one
 * record of values from the modifier's table lines, and nothing here alters it afterwards. Each
 * getter first asks the unit below and then applies its own value, or adds its own ability to the
 * answer. Results are clamped at every link, so the order of the modifiers in a chain can change
 * the final number.
 */
#include "Data/Modifiers/CUmStack.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Units/UnitCasts.h"

CUmStack::CUmStack(const CKelmoraID& modifierId, CDBTable& lines, const CGlobalData& registry)
    : CUmRelay<IUsStackLeader>(modifierId), m_values(new Values)
{
  // The values record must exist before this call, since ReadLine writes into it. During
  // construction the virtual call reaches CUmStack's own ReadLine, not one of a further derived
  // class.
  ReadLines(lines, registry);
}

// The copy gets its own values record, so a clone does not depend on the lifetime of the
// prototype's record.
CUmStack::CUmStack(const CUmStack& other)
    : CUmRelay<IUsStackLeader>(other), m_values(new Values(*other.m_values))
{
}

CUmStack::~CUmStack() = default;

CUmModifier* CUmStack::Clone() const
{
  return new CUmStack(*this);
}

bool CUmStack::CanApplyToUnit(IUsUnit* unit) const
{
  return CastToStackLeader(unit) != nullptr;
}

bool CUmStack::CanApplyToCategory(const LUnitCategory* category) const
{
  if (!category)
  {
    return false;
  }
  // Categories are compared by value, so the caller may pass its own copy and not just one of
  // these constants.
  for (const LUnitCategory* leading :
       {&LUnitCategory::L_NOBLE, &LUnitCategory::L_LEADER, &LUnitCategory::L_SUMMON,
        &LUnitCategory::L_ILLUSION, &LUnitCategory::L_NEUTRAL_LEADER})
  {
    if (*category == *leading)
    {
      return true;
    }
  }
  return false;
}

bool CUmStack::HasPenalty() const
{
  const Values& v = *m_values;
  bool lowers =
      IsNegative(v.scouting.value) || IsNegative(v.leadership.value) || IsNegative(v.movement.value);
  // An ability outweighs a lowered value: scouting -1 alone is a penalty, but with a movement
  // ability it is only a bonus. Without an ability, movement +20 and leadership -1 make both
  // HasPenalty and HasBonus true.
  return lowers && !GrantsAbility();
}

bool CUmStack::HasBonus() const
{
  const Values& v = *m_values;
  return IsPositive(v.scouting.value) || IsPositive(v.leadership.value) || IsPositive(v.movement.value) ||
         GrantsAbility();
}

bool CUmStack::AddsNothingTo(IUsUnit* unit) const
{
  const Values& v = *m_values;
  const IUsStackLeader* leader = CastToStackLeader(unit);
  // A value line that was read is never 0, as loading refuses that, so a modifier with one always
  // has an effect and cannot be called useless.
  if (leader == nullptr || !GrantsAbility() || v.scouting.seen || v.leadership.seen || v.movement.seen)
    return false;
  return (!v.moveAbility || leader->HasMoveAbility(v.moveAbility.Get())) &&
         (!v.leaderAbility || leader->HasLeaderAbility(v.leaderAbility.Get()));
}

int CUmStack::GetMovement() const
{
  int below = AskBelow([](IUsStackLeader* s) { return s->GetMovement(); }, 0);
  // A result above 100 is cut to 100 and one below 0 is raised to 0.
  return ClampValue(m_values->movement.value.Apply(below), 0, 100);
}

const char* CUmStack::GetAbilityText() const
{
  return AskBelow([](IUsStackLeader* s) { return s->GetAbilityText(); }, "");
}

bool CUmStack::HasMoveAbility(const LGroundCategory* ground) const
{
  // The unit below is asked first, and a yes is final: a modifier can add an ability but cannot
  // take one away.
  if (AskBelow([ground](IUsStackLeader* s) { return s->HasMoveAbility(ground); }, false))
  {
    return true;
  }
  return ground && m_values->moveAbility && *m_values->moveAbility == *ground;
}

int CUmStack::GetScoutingRange() const
{
  int below = AskBelow([](IUsStackLeader* s) { return s->GetScoutingRange(); }, 0);
  // From 6, an amount of +3 gives 9, cut to 7. Order matters near a bound: from 5, +3 then -2
  // gives 7 and then 5, while -2 then +3 gives 3 and then 6.
  return AddClamped(below, m_values->scouting.value, 1, 7);
}

int CUmStack::GetLeadership() const
{
  int below = AskBelow([](IUsStackLeader* s) { return s->GetLeadership(); }, 0);
  // From 5, an amount of +3 gives 8, cut to 6; with no leader below, 0 is raised to 1.
  return AddClamped(below, m_values->leadership.value, 1, 6);
}

int CUmStack::GetNegotiate() const
{
  return AskBelow([](IUsStackLeader* s) { return s->GetNegotiate(); }, 0);
}

bool CUmStack::HasLeaderAbility(const LLeaderAbility* ability) const
{
  if (AskBelow([ability](IUsStackLeader* s) { return s->HasLeaderAbility(ability); }, false))
  {
    return true;
  }
  return ability && m_values->leaderAbility && *m_values->leaderAbility == *ability;
}

bool CUmStack::ReadLine(const LModifierElement& type, CDBTable& table, const CGlobalData& registry)
{
  Values& v = *m_values;
  if (type == LModifierElement::L_MOVE_ALLOWANCE)
  {
    ReadModifierPercent(v.movement, type, table);
  }
  else if (type == LModifierElement::L_SCOUTING_RANGE)
  {
    ReadModifierNumber(v.scouting, type, table);
  }
  else if (type == LModifierElement::L_LEADERSHIP)
  {
    ReadModifierNumber(v.leadership, type, table);
  }
  else if (type == LModifierElement::L_MOVE_ABILITY)
  {
    ReadModifierChoice(v.moveAbility, table, "MOVE", registry.GetGroundCategories());
  }
  else if (type == LModifierElement::L_LEADER_ABILITY)
  {
    ReadModifierChoice(v.leaderAbility, table, "ABILITY", registry.GetLeaderAbilities());
  }
  else
  {
    // Tells ReadLines that the type does not belong to this class, which stops the load.
    return false;
  }
  return true;
}
