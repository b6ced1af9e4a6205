/*
 * Runs a battle turn by turn over a state it shares with its caller. AutoAction has to come before
 * each choice, repeated until it returns null, because it handles one event per call; DoAction
 * then carries out the choice. A used turn ends in EndBattleAction, which frees the unit's slot,
 * shares out experience and starts the next round. When one side is down in mid-round, the phase
 * flag keeps the battle open while the other side's healers get an extra turn.
 */
#include "Server/Battle/Logic/CBatLogic.h"

#include "Data/Attacks/IAttack.h"
#include "Data/Enums/Enumerations.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Battle/Attacks/BattleEffects.h"
#include "Server/Battle/Attacks/BattleTargets.h"
#include "Server/Battle/Attacks/CreateBatAttack.h"
#include "Server/Battle/Attacks/IBatAttack.h"
#include "Server/Battle/Logic/BattleActionCodes.h"
#include "Server/Battle/Logic/BattleActions.h"
#include "Server/Battle/Logic/BattleExperience.h"
#include "Server/Battle/Logic/BattleGlobals.h"
#include "Server/Battle/Logic/BattleTurnOrder.h"
#include "Server/Rules/CBattleResultList.h"
#include "Server/Rules/CBattleState.h"

CBatLogic::CBatLogic(IKelmoraObjectMap* map, CBattleState* state) : m_map(map), m_state(state) {}

CBatLogic::~CBatLogic()
{
  m_map = nullptr;
  m_state = nullptr;
}

CKelmoraID CBatLogic::GetNextUnit()
{
  // The unit is only looked at, not taken out: repeated calls give the same one until
  // EndBattleAction removes it. With empty slots the call starts a round and so changes the state.
  std::vector<CKelmoraID> toAct = m_state->GetUnitsToAct();
  if (toAct.empty())
  {
    FillUnitsToAct(m_map, m_state);
    toAct = m_state->GetUnitsToAct();
  }
  return toAct.empty() ? CKelmoraID() : toAct.front();
}

void CBatLogic::GetPossibleActions(std::vector<int>* actions, CKelmoraID* targetGroupId,
                                   std::vector<int>* targets)
{
  GetPossibleBattleActions(m_map, m_state, GetNextUnit(), actions, targetGroupId, targets);
}

std::unique_ptr<CBattleResultList> CBatLogic::DoAction(int action, const CKelmoraID& targetUnitId)
{
  if (action < kBattleAttack || action > kBattleSurrender)
  {
    return nullptr;
  }
  const CKelmoraID unitId = GetNextUnit();
  if (!unitId.IsValid())
  {
    return nullptr;
  }
  int recorded = action;
  if (action == kBattleSurrender)
  {
    // The flag has to stand before EndBattleAction, so that a distribution run from there gives
    // every unit 0.
    m_state->SetSurrendered(true);
    recorded = CBattleResultList::Surrender;
  }
  auto result = std::make_unique<CBattleResultList>(unitId, m_state->IsAttackerUnit(unitId), recorded);
  std::unique_ptr<IBatAttack> attack =
      CreateBatAttack(m_map, m_state->GetAttackerGroupId(), m_state->GetDefenderGroupId(), action, unitId);
  if (attack != nullptr)
  {
    CarryOut(*attack, action, unitId, targetUnitId, result.get());
  }
  attack.reset();
  EndBattleAction(unitId);
  return result;
}

std::vector<CKelmoraID> CBatLogic::CollectTargetSet(int action, const CKelmoraID& unitId,
                                                    const CKelmoraID& targetGroupId,
                                                    const CKelmoraID& targetUnitId) const
{
  const IAttack* attack = GetUnitAttack(m_map, unitId);
  const bool all = action == kBattleAttack && attack != nullptr && attack->GetAttackReach() != nullptr &&
                   *attack->GetAttackReach() == LAttackReach::L_ALL;
  if (!all)
  {
    return {targetUnitId};
  }
  std::vector<CKelmoraID> targets;
  if (const CKelUnitGroup* group = GetUnitGroup(m_map, targetGroupId))
  {
    for (int index = 0; index < group->GetUnitCount(m_map); ++index)
    {
      if (const CKelmoraID* id = group->GetUnitId(index))
      {
        targets.push_back(*id);
      }
    }
  }
  return targets;
}

void CBatLogic::CarryOut(IBatAttack& attack, int action, const CKelmoraID& unitId,
                         const CKelmoraID& targetUnitId, CBattleResultList* result)
{
  const IAttack* unitAttack = GetUnitAttack(m_map, unitId);
  const int accuracy = unitAttack != nullptr ? unitAttack->GetPower().Get() : 0;
  for (const CKelmoraID& target :
       CollectTargetSet(action, unitId, attack.GetTargetGroupId(m_state), targetUnitId))
  {
    // The set was gathered without a look at the units' condition, so each one is tested here; one
    // that may not be aimed at is passed over without an entry.
    if (!CanTargetUnit(m_map, m_state, attack, target))
    {
      continue;
    }
    if (attack.MarksEffectSource(m_map, m_state, target))
    {
      m_state->SetEffectSource(target, unitId);
    }
    const bool immune = attack.IsImmune(m_map, m_state, target);
    // The order of the tests matters: a draw is made only for an attack that needs one and a
    // target that is not immune.
    const bool missed = attack.NeedsHitRoll() && !immune && RollAttackMiss(accuracy);
    if (immune)
    {
      result->AddImmune(target, missed);
      if (unitAttack != nullptr && IsImmuneOnce(m_map, target, *unitAttack))
      {
        m_state->SetSourceFlag(target, *unitAttack);
      }
    }
    else if (missed)
    {
      result->AddMiss(target);
    }
    else
    {
      attack.Apply(m_map, m_state, target, result);
    }
  }
}

std::unique_ptr<CBattleResultList> CBatLogic::AutoAction()
{
  const CKelmoraID unitId = GetNextUnit();
  if (!unitId.IsValid())
  {
    // Nobody can act: only holds on fallen units are left to end.
    return EndLastingEffects(unitId);
  }
  // The unit keeps its slot when an effect ends, so the next call comes back to it and may end
  // another.
  if (std::unique_ptr<CBattleResultList> ended = EndLastingEffects(unitId))
  {
    return ended;
  }
  const bool attacker = m_state->IsAttackerUnit(unitId);
  std::unique_ptr<CBattleResultList> result;
  // Holds are tested before retreat, so a held unit marked Retreating skips this turn and can flee
  // on a later one.
  if (m_state->HasUnitStatus(unitId, BattleStatus::Paralysed) ||
      m_state->HasUnitStatus(unitId, BattleStatus::Petrified))
  {
    result = std::make_unique<CBattleResultList>(unitId, attacker, CBattleResultList::Skip);
  }
  else if (m_state->HasUnitStatus(unitId, BattleStatus::Retreating))
  {
    result = std::make_unique<CBattleResultList>(unitId, attacker, CBattleResultList::Fled);
    m_state->SetUnitStatus(unitId, BattleStatus::Retreating, false);
    m_state->SetUnitStatus(unitId, BattleStatus::Fled, true);
  }
  if (result != nullptr)
  {
    EndBattleAction(unitId);
  }
  return result;
}

bool CBatLogic::HoldsNoLonger(const CKelmoraID& heldUnitId, const CKelmoraID& actingUnitId) const
{
  // The unit must be in the state, as its entry is used without a test; EndLastingEffects passes
  // ids from the state's own list.
  const BattleUnitEntry* held = m_state->FindUnit(heldUnitId);
  // A hold lasts until its source's next turn: if A paralyses B in round 1, B, acting later, skips
  // that round and is freed when A comes up in round 2.
  if (held->hitPoints <= 0 || held->effectSource == actingUnitId)
  {
    return true;
  }
  // A holder that fell, fled or is gone never acts again; its hold ends
  // too, or the held unit would wait for ever.
  const BattleUnitEntry* source = m_state->FindUnit(held->effectSource);
  return source == nullptr || !IsActiveBattleEntry(*source);
}

std::unique_ptr<CBattleResultList> CBatLogic::EndLastingEffects(const CKelmoraID& unitId)
{
  // One hold ends per call: a unit both paralysed and petrified needs two.
  for (const BattleUnitEntry& entry : m_state->GetUnitEntries())
  {
    if (!HoldsNoLonger(entry.unitId, unitId))
    {
      continue;
    }
    const bool attacker = entry.side != 0;
    if (entry.HasStatus(BattleStatus::Paralysed))
    {
      m_state->SetUnitStatus(entry.unitId, BattleStatus::Paralysed, false);
      return std::make_unique<CBattleResultList>(entry.unitId, attacker, CBattleResultList::ParalysisEnded);
    }
    if (entry.HasStatus(BattleStatus::Petrified))
    {
      m_state->SetUnitStatus(entry.unitId, BattleStatus::Petrified, false);
      return std::make_unique<CBattleResultList>(entry.unitId, attacker,
                                                 CBattleResultList::PetrificationEnded);
    }
  }
  return nullptr;
}

void CBatLogic::EndBattleAction(const CKelmoraID& unitId)
{
  m_state->CountAction();
  m_state->RemoveUnitToAct(unitId);
  // A boost lasts for one action of the unit and is gone after it, used or not.
  ClearDamageBoosts(unitId);
  // True means that units were listed before the fallen were taken out, so the round still had
  // turns to come; the list may be empty by now.
  if (RemoveFallenFromToAct())
  {
    if (BothSidesStand())
    {
      return;
    }
    // A side is down in mid-round. Healers that find a target get the slots to themselves; with
    // none, the experience is shared out at once.
    if (!m_state->GetPhaseFlag())
    {
      if (GiveHealersExtraTurn())
      {
        m_state->SetPhaseFlag(true);
        RemoveFallenFromToAct();
      }
      else
      {
        DistributeExperience(m_map, m_state);
      }
    }
    else if (!RemoveFallenFromToAct())
    {
      m_state->SetPhaseFlag(false);
      DistributeExperience(m_map, m_state);
    }
    return;
  }
  m_state->SetPhaseFlag(false);
  DistributeExperience(m_map, m_state);
  // This must be read before the slots are filled: the check asks for empty slots, and filling
  // raises the round. With a limit of 30 and the counter at 30, the attackers are marked at the
  // start of round 31.
  const bool limit = IsRoundLimitReached();
  FillUnitsToAct(m_map, m_state);
  if (!m_state->GetUnitsToAct().empty() && limit)
  {
    SendAttackersHome();
  }
}

bool CBatLogic::RemoveFallenFromToAct()
{
  const std::vector<CKelmoraID> toAct = m_state->GetUnitsToAct();
  for (const CKelmoraID& unitId : toAct)
  {
    if (m_state->HasUnitStatus(unitId, BattleStatus::Fallen))
    {
      m_state->RemoveUnitToAct(unitId);
    }
  }
  return !toAct.empty();
}

bool CBatLogic::GiveHealersExtraTurn()
{
  // The turns still open in this round are dropped, so that only healers act.
  ClearUnitsToAct();
  bool listed = false;
  for (const CKelmoraID& unitId : BuildTurnOrder(m_map, m_state))
  {
    if (IsAttackClass(GetUnitAttack(m_map, unitId), LAttackClass::L_HEAL) &&
        HasAttackTargets(m_map, m_state, unitId))
    {
      m_state->AddUnitToAct(unitId);
      listed = true;
    }
  }
  return listed;
}

void CBatLogic::ClearDamageBoosts(const CKelmoraID& unitId)
{
  for (BattleStatus bit : {BattleStatus::Boost1, BattleStatus::Boost2, BattleStatus::Boost3})
  {
    m_state->SetUnitStatus(unitId, bit, false);
  }
}

void CBatLogic::ClearUnitsToAct()
{
  for (const CKelmoraID& unitId : m_state->GetUnitsToAct())
  {
    m_state->RemoveUnitToAct(unitId);
  }
}

bool CBatLogic::IsRoundLimitReached() const
{
  return m_state->GetUnitsToAct().empty() && m_state->GetRound() >= BattleRoundLimit();
}

void CBatLogic::SendAttackersHome()
{
  for (const BattleUnitEntry& entry : m_state->GetUnitEntries())
  {
    if (entry.side != 0 && IsActiveBattleEntry(entry))
    {
      // AutoAction turns this mark into flight when the unit's turn comes. The holds are lifted
      // because it tests them first and would let the unit skip instead.
      m_state->SetUnitStatus(entry.unitId, BattleStatus::Retreating, true);
      m_state->SetUnitStatus(entry.unitId, BattleStatus::Paralysed, false);
      m_state->SetUnitStatus(entry.unitId, BattleStatus::Petrified, false);
    }
  }
}

bool CBatLogic::BothSidesStand() const
{
  return CountActiveBattleUnits(*m_state, true) > 0 && CountActiveBattleUnits(*m_state, false) > 0;
}

bool CBatLogic::IsBattleOver() const
{
  // A hold on any unit, even a fallen one, keeps the battle open until AutoAction has ended it,
  // and so does the healers' extra turn.
  if (CountDisabledUnits(*m_state) > 0 || m_state->GetPhaseFlag())
  {
    return false;
  }
  return !BothSidesStand();
}

CKelmoraID CBatLogic::GetWinnerGroupId() const
{
  // Meaningful once the battle is over: while both sides stand it names the attacker, and with
  // nobody active the defender.
  return CountActiveBattleUnits(*m_state, true) > 0 ? m_state->GetAttackerGroupId()
                                                    : m_state->GetDefenderGroupId();
}
