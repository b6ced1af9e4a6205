/*
 * Decides what a computer-controlled unit does on its turn in battle: retreat, attack a chosen
 * target, or keep the default choice with itself as target. ChooseAiBattleAction asks
 * AiShouldRetreat first and turns to ChooseAiAttackTarget only when the unit stays. Targets come
 * from the server's offer, are resolved into AiUnit records, and go to a picking rule that depends
 * on the attack's class and reach. Nothing is stored between calls; the battle state is only read,
 * and chance enters through Random. InstallBattleAi hooks the decision into the server.
 */
#include "ai/Battle/BattleAi.h"

#include "Base/Random.h"
#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Battle/Driver/BattleAiHook.h"
#include "Server/Battle/Logic/BattleActionCodes.h"
#include "Server/Battle/Logic/BattleActions.h"
#include "Server/Rules/CBattleState.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Evaluation/Strength.h"

#include <algorithm>
#include <utility>

namespace
{
// A unit of the battle with what the AI reads of it.
struct AiUnit
{
  // The accessors below dereference both pointers unchecked, so they may be used only after
  // FindAiUnit has returned true for the record.
  CKelmoraID id;
  const CKelUnit* unit = nullptr;
  const IUsSoldier* soldier = nullptr;

  int Hp() const { return unit->GetHp(); }
  int MaxHp() const { return soldier->GetHitPoints(); }
  int XpKilled() const { return soldier->GetXpKilled(); }
  const IAttack* Attack() const { return soldier->GetAttack(); }
};

// Fills the record even on failure; a false result means that no soldier data was found and the
// record must be dropped.
bool FindAiUnit(const IKelmoraObjectMap* map, const CKelmoraID& id, AiUnit* out)
{
  out->id = id;
  out->unit = FindObjectAs<CKelUnit>(map, &id);
  out->soldier = GetUnitSoldier(out->unit);
  return out->soldier != nullptr;
}

bool HasClass(const IAttack* attack, const LAttackClass& attackClass)
{
  return attack != nullptr && attack->GetAttackClass() != nullptr && *attack->GetAttackClass() == attackClass;
}

bool HasReach(const IAttack* attack, const LAttackReach& reach)
{
  return attack != nullptr && attack->GetAttackReach() != nullptr && *attack->GetAttackReach() == reach;
}

bool Allows(const BattleOffer& offer, int action)
{
  return std::find(offer.actions.begin(), offer.actions.end(), action) != offer.actions.end();
}

// What stands between an attack and its target: nothing (no ward, or a ward
// that held once and is spent), a ward the next blow spends, or a ward that
// always holds.
enum class AiWard
{
  None,
  Once,
  Always,
};

// A missing attack, or a target that reports no immunity entry for the source, counts as a ward
// that always holds, so callers treat such a target as one that cannot be hurt. With a null state
// a once-only ward is reported as unspent.
AiWard WardAgainst(const AiUnit& target, const IAttack* attack, const CBattleState* state)
{
  const LImmuneCat* immunity =
      attack != nullptr ? target.soldier->GetImmunity(attack->GetAttackSource()) : nullptr;
  if (immunity == nullptr || *immunity == LImmuneCat::L_ALWAYS)
  {
    return AiWard::Always;
  }
  if (*immunity == LImmuneCat::L_ONCE)
  {
    // The source flag in the battle state marks a once-only ward as used up, after which the
    // target is as open as one without a ward.
    return state != nullptr && state->HasSourceFlag(target.id, *attack) ? AiWard::None : AiWard::Once;
  }
  return AiWard::None;
}

// A ward that holds once only delays the blows: the attack can hurt the
// target.
bool CanHurt(const AiUnit& target, const IAttack* attack)
{
  return WardAgainst(target, attack, nullptr) != AiWard::Always;
}

// The offered targets in ascending position order, as units; positions
// holding no readable unit are left out.
std::vector<AiUnit> OfferedUnits(const IKelmoraObjectMap* map, const BattleOffer& offer)
{
  // Sorted as a copy because the offer is const. The fixed order matters to PickFirstTarget, which
  // takes the lowest readable position. The result may be empty although the offer lists
  // positions, so callers have to check it before picking.
  std::vector<int> positions = offer.targets;
  std::sort(positions.begin(), positions.end());
  std::vector<AiUnit> units;
  const CKelUnitGroup* group = GetUnitGroup(map, offer.targetGroupId);
  if (group == nullptr)
  {
    return units;
  }
  for (int position : positions)
  {
    AiUnit unit;
    const CKelmoraID* id = group->GetUnitIdAt(position);
    if (id != nullptr && FindAiUnit(map, *id, &unit))
    {
      units.push_back(unit);
    }
  }
  return units;
}

// Walks from the last item down and swaps each with a random one at or before it; for three items
// it draws Random(3), then Random(2). Empty and single-item lists are left as they are.
template <class T> void Shuffle(std::vector<T>* items)
{
  for (int i = static_cast<int>(items->size()) - 1; i > 0; --i)
  {
    std::swap((*items)[static_cast<std::size_t>(i)], (*items)[static_cast<std::size_t>(Random(i + 1))]);
  }
}

bool CompareByXpKilled(const AiUnit& a, const AiUnit& b)
{
  return a.XpKilled() > b.XpKilled();
}

// Ranks by hit points lost, not by those left: a unit at 60 of 150 has lost 90 and comes before
// one at 40 of 100, which has lost 60.
bool CompareByDamageTaken(const AiUnit& a, const AiUnit& b)
{
  return a.MaxHp() - a.Hp() > b.MaxHp() - b.Hp();
}

int DamageOfAttack(const AiUnit& unit)
{
  return DamageOf(unit.soldier);
}

// A null group counts as 0 units, which matches neither of the "exactly one" cases in
// AiShouldRetreat.
int CountLiveUnits(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  int count = 0;
  for (int index = 0; group != nullptr && index < group->GetUnitCount(map); ++index)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, group->GetUnitId(index));
    count += unit != nullptr && unit->IsAlive() ? 1 : 0;
  }
  return count;
}

bool HasVulnerableTarget(const IKelmoraObjectMap* map, const AiUnit& acting, const BattleOffer& offer)
{
  for (const AiUnit& target : OfferedUnits(map, offer))
  {
    if (CanHurt(target, acting.Attack()))
    {
      return true;
    }
  }
  return false;
}

// A unit left alone stays only if it can win by itself: its attack must deal or drain damage, and
// at least one offered target must be open to it.
bool LoneUnitShouldRetreat(const IKelmoraObjectMap* map, const AiUnit& acting, const BattleOffer& offer)
{
  if (!HasClass(acting.Attack(), LAttackClass::L_DAMAGE) && !HasClass(acting.Attack(), LAttackClass::L_DRAIN))
  {
    return true;
  }
  return !HasVulnerableTarget(map, acting, offer);
}

// Decides for a side of several units facing one live enemy. Where neither a hopeless attack nor
// the hit point comparison settles it, the weaker side leaves.
bool LoneEnemyShouldRetreat(const IKelmoraObjectMap* map, const AiUnit& acting, const BattleOffer& offer,
                            double own, double other)
{
  const CKelUnitGroup* group = GetUnitGroup(map, offer.targetGroupId);
  const CKelmoraID* opponentId = group != nullptr ? group->GetUnitId(0) : nullptr;
  AiUnit opponent;
  if (opponentId == nullptr || !FindAiUnit(map, *opponentId, &opponent))
  {
    return own < other;
  }
  if (!CanHurt(opponent, acting.Attack()))
  {
    return true;
  }
  // Either condition keeps the unit in the fight: its blow exceeds the opponent's hit points, or
  // it outlasts a blow in return. Both comparisons are strict. Damage of 60 against 50 hit points
  // stays; damage of 50 against 50 does not by itself, and then 80 own hit points against a blow
  // of 70 would.
  if (DamageOfAttack(acting) > opponent.Hp() || acting.Hp() > DamageOfAttack(opponent))
  {
    return false;
  }
  return own < other;
}

// This and the other pickers need a non-empty list; ChooseAiAttackTarget returns before calling
// them when nothing readable is offered.
CKelmoraID PickFirstTarget(const std::vector<AiUnit>& offered)
{
  return offered.front().id;
}

CKelmoraID PickRandomTarget(std::vector<AiUnit> offered)
{
  Shuffle(&offered);
  return offered.front().id;
}

// A target whose ward holds once is struck like any other (the blow spends
// the ward), except that the blow cannot kill it.
CKelmoraID PickDamageTarget(const CBattleState& state, const AiUnit& acting,
                            const std::vector<AiUnit>& offered)
{
  std::vector<std::pair<AiUnit, AiWard>> vulnerable;
  for (const AiUnit& target : offered)
  {
    const AiWard ward = WardAgainst(target, acting.Attack(), &state);
    if (ward != AiWard::Always)
    {
      vulnerable.emplace_back(target, ward);
    }
  }
  // With every target warded for good, the blow still goes somewhere, so one of the offered units
  // is drawn at random.
  if (vulnerable.empty())
  {
    return offered[static_cast<std::size_t>(Random(static_cast<int>(offered.size())))].id;
  }
  const int damage = acting.Attack()->GetQtyDamage();
  using Filter = bool (*)(const AiUnit&, AiWard, int);
  using Order = bool (*)(const AiUnit&, const AiUnit&);
  // The lists are tried in order and the first with a match decides. A kill comes first: with
  // damage 50, an unwarded target at 40 hit points qualifies, but the same target behind a
  // once-only ward does not. Next come small units whose attack reaches all, then small units that
  // reach any, and last everyone left. Kills are ranked by experience value, the other lists by
  // damage taken.
  const std::pair<Filter, Order> lists[] = {
      {[](const AiUnit& t, AiWard w, int d) { return w == AiWard::None && t.Hp() <= d; }, &CompareByXpKilled},
      {[](const AiUnit& t, AiWard, int)
       { return HasReach(t.Attack(), LAttackReach::L_ALL) && t.soldier->IsSizeSmall(); },
       &CompareByDamageTaken},
      {[](const AiUnit& t, AiWard, int)
       { return HasReach(t.Attack(), LAttackReach::L_ANY) && t.soldier->IsSizeSmall(); },
       &CompareByDamageTaken},
      {[](const AiUnit&, AiWard, int) { return true; }, &CompareByDamageTaken},
  };
  for (const auto& [filter, order] : lists)
  {
    std::vector<AiUnit> candidates;
    for (const auto& [target, ward] : vulnerable)
    {
      if (filter(target, ward, damage))
      {
        candidates.push_back(target);
      }
    }
    if (!candidates.empty())
    {
      // The stable sort keeps equal candidates in their shuffled order, so ties are broken at
      // random instead of by position.
      Shuffle(&candidates);
      std::stable_sort(candidates.begin(), candidates.end(), order);
      return candidates.front().id;
    }
  }
  // Not reached in practice: the last filter accepts every target, and the list is known not to be
  // empty.
  return vulnerable.front().first.id;
}

CKelmoraID PickHealTarget(const std::vector<AiUnit>& offered)
{
  const AiUnit* best = nullptr;
  double bestValue = 0.0;
  for (const AiUnit& target : offered)
  {
    const double value =
        target.MaxHp() > 0 ? static_cast<double>(target.XpKilled()) * target.Hp() / target.MaxHp() : 0.0;
    if (best == nullptr || value > bestValue)
    {
      best = &target;
      bestValue = value;
    }
  }
  return best->id;
}

// A hold is not spent on a unit its source can never touch.
bool PickDisableTarget(const IKelmoraObjectMap* map, const CBattleState& state, const AiUnit& acting,
                       const std::vector<AiUnit>& offered, CKelmoraID* target)
{
  const AiUnit* best = nullptr;
  for (const AiUnit& unit : offered)
  {
    // Units already retreating, immune to the source, or unable to attack if it were their turn
    // are passed over, since holding them would gain nothing. The cheap tests run first;
    // IsTargetAccepted works out a full set of battle actions.
    if (state.HasUnitStatus(unit.id, BattleStatus::Retreating) || !CanHurt(unit, acting.Attack()) ||
        !IsTargetAccepted(map, state, unit.id))
    {
      continue;
    }
    // The strict comparison keeps the earlier position when two units are worth the same
    // experience.
    if (best == nullptr || unit.XpKilled() > best->XpKilled())
    {
      best = &unit;
    }
  }
  if (best == nullptr)
  {
    return false;
  }
  *target = best->id;
  return true;
}
}

bool IsNeutralContainer(const IKelmoraObjectMap* map, const CKelmoraID& containerId)
{
  if (FindObjectAs<CKelRuin>(map, &containerId) != nullptr)
  {
    return true;
  }
  if (const CKelStack* stack = FindObjectAs<CKelStack>(map, &containerId))
  {
    return stack->GetOwnerId() == nullptr;
  }
  if (const CFortification* fortification = FindObjectAs<CFortification>(map, &containerId))
  {
    return fortification->GetOwnerId() == nullptr;
  }
  // An id that is none of the three kinds counts as not neutral, so its units may consider
  // retreating.
  return false;
}

bool AiShouldRetreat(const IKelmoraObjectMap* map, const CKelmoraID& unitId, const CKelmoraID& ownContainerId,
                     const BattleOffer& offer)
{
  AiUnit acting;
  if (!Allows(offer, kBattleRetreat) || !FindAiUnit(map, unitId, &acting))
  {
    return false;
  }
  if (CastToSummon(acting.unit->GetUnitType()) != nullptr ||
      CastToNoble(acting.unit->GetUnitType()) != nullptr)
  {
    return false;
  }
  const CKelUnitGroup* ownGroup = GetUnitGroup(map, ownContainerId);
  const CKelUnitGroup* otherGroup = GetUnitGroup(map, offer.targetGroupId);
  // In a battle a fortification's protection already stands in its
  // defenders' armour: counting it again would make a capital's guardian
  // look several times its strength and send a winning company home.
  const double own = GroupStrength(map, ownContainerId, ownGroup, 1.0, true);
  const double other = GroupStrength(map, offer.targetGroupId, otherGroup, 1.0, true);
  bool retreat = false;
  // The own side is tested first, so a duel of one against one follows the lone unit's rule and
  // not the lone enemy's.
  if (CountLiveUnits(map, ownGroup) == 1)
  {
    retreat = LoneUnitShouldRetreat(map, acting, offer);
  }
  else if (CountLiveUnits(map, otherGroup) == 1)
  {
    retreat = LoneEnemyShouldRetreat(map, acting, offer, own, other);
  }
  else
  {
    retreat = !HasVulnerableTarget(map, acting, offer);
  }
  // Being outmatched by more than two to one overrules a decision to stay: a strength of 100
  // leaves against 201 but not against 200 on this ground.
  return retreat || own * 2 < other;
}

bool ChooseAiAttackTarget(const IKelmoraObjectMap* map, const CBattleState& state, const CKelmoraID& unitId,
                          const BattleOffer& offer, CKelmoraID* target)
{
  AiUnit acting;
  if (!Allows(offer, kBattleAttack) || !FindAiUnit(map, unitId, &acting) || acting.Attack() == nullptr)
  {
    return false;
  }
  const std::vector<AiUnit> offered = OfferedUnits(map, offer);
  if (offered.empty())
  {
    return false;
  }
  const IAttack* attack = acting.Attack();
  const bool disables =
      HasClass(attack, LAttackClass::L_PARALYZE) || HasClass(attack, LAttackClass::L_PETRIFY);
  // An attack that reaches all needs no choice, so the first unit merely names the target.
  // Paralyzing and petrifying attacks are kept out even with that reach: they go on to
  // PickDisableTarget, which can decline when no unit is worth holding.
  if (HasReach(attack, LAttackReach::L_ALL) && !disables)
  {
    *target = PickFirstTarget(offered);
    return true;
  }
  if (HasClass(attack, LAttackClass::L_DAMAGE) || HasClass(attack, LAttackClass::L_DRAIN))
  {
    *target = PickDamageTarget(state, acting, offered);
    return true;
  }
  if (HasClass(attack, LAttackClass::L_HEAL))
  {
    *target = PickHealTarget(offered);
    return true;
  }
  if (HasClass(attack, LAttackClass::L_BOOST_DAMAGE))
  {
    *target = PickRandomTarget(offered);
    return true;
  }
  if (disables || HasClass(attack, LAttackClass::L_FEAR))
  {
    return PickDisableTarget(map, state, acting, offered, target);
  }
  // Other attack classes stay undecided, and the caller then leaves its default action in place.
  return false;
}

// Runs the server's own rules for the unit as if it were acting now; the group and targets they
// return are not used.
bool IsTargetAccepted(const IKelmoraObjectMap* map, const CBattleState& state, const CKelmoraID& unitId)
{
  std::vector<int> actions;
  std::vector<int> targets;
  CKelmoraID group;
  GetPossibleBattleActions(map, &state, unitId, &actions, &group, &targets);
  return std::find(actions.begin(), actions.end(), kBattleAttack) != actions.end();
}

BattleChoice ChooseAiBattleAction(const IKelmoraObjectMap* map, const CBattleState& state,
                                  const CKelmoraID& unitId, const BattleOffer& offer)
{
  BattleChoice choice;
  choice.target = unitId;
  const CKelmoraID* container = FindUnitContainerId(map, unitId);
  if (container == nullptr)
  {
    return choice;
  }
  // No retreat in the first round, and none for neutral sides, which fight on whatever the odds.
  if (state.GetRound() != 1 && !IsNeutralContainer(map, *container) &&
      AiShouldRetreat(map, unitId, *container, offer))
  {
    choice.action = kBattleRetreat;
    return choice;
  }
  CKelmoraID target;
  if (ChooseAiAttackTarget(map, state, unitId, offer, &target))
  {
    choice.action = kBattleAttack;
    choice.target = target;
  }
  return choice;
}

void InstallBattleAi()
{
  SetBattleAi(&ChooseAiBattleAction);
}
