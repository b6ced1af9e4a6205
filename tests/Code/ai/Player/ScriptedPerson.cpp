#include "ScriptedPerson.h"

#include "Base/CCurrency.h"
#include "Client/Commands/CCmdBattleResultMsg.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsRacialSoldier.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/TBuildingType.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Players/BuildingChoices.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Stacks/CKelUnitGroupStack.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Actions/CServerActions.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/Construction.h"
#include "Server/Rules/Hiring.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/UnitLookups.h"
#include "ai/Evaluation/Chances.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"

#include <cmath>

namespace zvtest
{
namespace
{
// Walks and attacks a turn at most: a person ends the turn at some point.
constexpr int kMovesPerTurn = 6;
// Battles the company must have won, on full ranks, before it marches on
// the foe's capital.
constexpr int kWinsToGrow = 4;
// How well the company must stand against the foe's capital, as the
// person reckons it (the computer players' own reckoning).
constexpr double kGoodChance = 0.6;

double Distance(const MapPosition& a, const MapPosition& b)
{
  return std::hypot(a.x - b.x, a.y - b.y);
}
}

ScriptedPerson::ScriptedPerson(IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
                               std::function<std::optional<CKelmoraID>()> foe)
    : CEndTurnBot(map, actions, player), m_map(map), m_foe(std::move(foe))
{
}

void ScriptedPerson::BeginTurn(int turn)
{
  m_turn = turn;
  m_turnBegun = true;
}

bool ScriptedPerson::WantsCommand(int type) const
{
  return CEndTurnBot::WantsCommand(type) || type == kCmdBattleStart || type == kCmdBattleResult;
}

void ScriptedPerson::OnCommand(const CCommandMsg& command)
{
  if (!command.IsAddressedTo(&GetPlayerId()))
  {
    return;
  }
  switch (command.GetType())
  {
  case kCmdTurnInfo:
    m_turnBegun = true;
    m_moves = 0;
    break;
  case kCmdBattleStart:
    ++m_battles;
    break;
  case kCmdBattleResult:
  {
    const auto& result = static_cast<const CCmdBattleResultMsg&>(command);
    if (result.GetWinner() != nullptr)
    {
      m_battles = m_battles > 0 ? m_battles - 1 : 0;
      const CKelStack* company = Company();
      if (company != nullptr && *result.GetWinner() == *company->GetId())
      {
        ++m_wins;
      }
    }
    break;
  }
  default:
    QueueAnswer(command);
    break;
  }
}

const CKelStack* ScriptedPerson::Company() const
{
  if (m_company)
  {
    return FindObjectAs<CKelStack>(m_map, &*m_company);
  }
  return nullptr;
}

bool ScriptedPerson::Step()
{
  const bool answered = SendAnswers();
  if (!m_turnBegun || m_battles > 0 || answered)
  {
    return answered;
  }
  if (!m_company)
  {
    // The lord's company: the stack standing in the capital at the start.
    const CCapital* capital = GetPlayerCapital(GetPlayerId(), m_map);
    if (capital != nullptr && capital->GetStackId() != nullptr)
    {
      m_company = *capital->GetStackId();
    }
  }
  const CKelStack* company = Company();
  const CFortification* target = company != nullptr ? Target(*company) : nullptr;
  if (m_moves == 0)
  {
    Build();
  }
  if (company != nullptr && company->GetInsideId() != nullptr && m_moves == 0)
  {
    CareAtHome(*company);
  }
  if (m_moves < kMovesPerTurn && company != nullptr && target != nullptr && company->GetMovement() > 0 &&
      Advance(*company, *target))
  {
    ++m_moves;
    return true;
  }
  m_turnBegun = false;
  Actions()->EndTurn(GetPlayerId());
  return true;
}

void ScriptedPerson::CareAtHome(const CKelStack& company)
{
  const CCapital* capital = GetPlayerCapital(GetPlayerId(), m_map);
  if (capital == nullptr || !(*company.GetInsideId() == *capital->GetId()))
  {
    return;
  }
  const CKelUnitGroup* group = company.GetGroup();
  for (int i = 0; i < group->GetUnitCount(m_map); ++i)
  {
    const CKelmoraID unitId = *group->GetUnitId(i);
    const CKelUnit* unit = FindObjectAs<CKelUnit>(m_map, &unitId);
    const IUsSoldier* soldier = unit != nullptr ? GetUnitSoldier(unit) : nullptr;
    if (unit == nullptr || soldier == nullptr)
    {
      continue;
    }
    if (!unit->IsAlive())
    {
      Actions()->StackReviveUnit(GetPlayerId(), *company.GetId(), unitId);
    }
    if (unit->GetHp() < soldier->GetHitPoints())
    {
      Actions()->StackHealUnit(GetPlayerId(), *company.GetId(), unitId);
    }
  }
  Hire(company);
}

void ScriptedPerson::Hire(const CKelStack& company)
{
  const CKelmoraID capital = *company.GetInsideId();
  std::vector<CKelmoraID> types;
  const CKelUnitGroup* garrison = GetUnitGroup(m_map, capital);
  if (!GetHireableUnits(m_map, GetPlayerId(), capital, &types) || types.size() < 2 || garrison == nullptr)
  {
    return;
  }
  // Fighters in front (even places), archers behind: each is hired into
  // the garrison and walks over into the company's free place.
  for (int position = 0; position < 6 && FreeCapacity(m_map, company) > 0; ++position)
  {
    if (company.GetGroup()->GetUnitIdAt(position) == nullptr && garrison->GetUnitIdAt(position) == nullptr &&
        Actions()->StackEnrollUnit(GetPlayerId(), types[position % 2 == 0 ? 0 : 1], "", capital, position))
    {
      Actions()->StackSwapUnit(GetPlayerId(), capital, *company.GetId(), position, position);
    }
  }
}

void ScriptedPerson::Build()
{
  std::vector<CKelmoraID> buildable;
  GetBuildableBuildings(&buildable, m_map, GetPlayerId());
  const bool healer = PlayerOwnsBuildingOf(m_map, GetPlayerId(), LBuildingCategory::L_HEAL);
  const CKelStack* company = Company();
  for (const CKelmoraID& id : buildable)
  {
    const TBuildingType* building = FindBuildingType(id);
    if (building == nullptr || !CanBuildStructure(m_map, GetPlayerId(), id))
    {
      continue;
    }
    const IUsRacialSoldier* upgraded = CastToRacialSoldier(building->FindUpgradedUnit());
    const bool heals = building->GetCategory() == LBuildingCategory::L_HEAL;
    bool raises = false;
    for (int i = 0; company != nullptr && upgraded != nullptr && upgraded->GetPrevId() != nullptr &&
                    i < company->GetGroup()->GetUnitCount(m_map);
         ++i)
    {
      const CKelUnit* unit = FindObjectAs<CKelUnit>(m_map, company->GetGroup()->GetUnitId(i));
      raises = raises || (unit != nullptr && *unit->GetUnitType()->GetId() == *upgraded->GetPrevId());
    }
    if ((heals && !healer) || (healer && raises))
    {
      Actions()->CapitalBuildStruct(GetPlayerId(), id);
      return;
    }
  }
}

bool ScriptedPerson::IsWorn(const CKelStack& company) const
{
  const CKelUnitGroup* group = company.GetGroup();
  int hp = 0;
  int full = 0;
  for (int i = 0; i < group->GetUnitCount(m_map); ++i)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(m_map, group->GetUnitId(i));
    const IUsSoldier* soldier = unit != nullptr ? GetUnitSoldier(unit) : nullptr;
    if (soldier != nullptr)
    {
      hp += unit->IsAlive() ? unit->GetHp() : 0;
      full += soldier->GetHitPoints();
    }
  }
  return full > 0 && hp * 10 < full * 6;
}

bool ScriptedPerson::HasDead(const CKelStack& company) const
{
  const CKelUnitGroup* group = company.GetGroup();
  for (int i = 0; i < group->GetUnitCount(m_map); ++i)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(m_map, group->GetUnitId(i));
    if (unit != nullptr && !unit->IsAlive())
    {
      return true;
    }
  }
  return false;
}

bool ScriptedPerson::IsGrown(const CKelStack& company) const
{
  const std::optional<CKelmoraID> foe = m_foe();
  const CCapital* capital = foe ? GetPlayerCapital(*foe, m_map) : nullptr;
  return m_wins >= kWinsToGrow && FreeCapacity(m_map, company) == 0 && !IsWorn(company) &&
         capital != nullptr && CityAttackChance(m_map, *company.GetId(), *capital->GetId()) >= kGoodChance;
}

const CFortification* ScriptedPerson::Target(const CKelStack& company) const
{
  const CCapital* home = GetPlayerCapital(GetPlayerId(), m_map);
  if (IsWorn(company) || HasDead(company))
  {
    return home;
  }
  const std::optional<CKelmoraID> foe = m_foe();
  if (IsGrown(company) && foe)
  {
    if (const CCapital* capital = GetPlayerCapital(*foe, m_map))
    {
      return capital;
    }
  }
  // A leader risen a level leads one more: home to fill the place.
  if (FreeCapacity(m_map, company) > 0 && company.GetInsideId() == nullptr)
  {
    return home;
  }
  const MapPosition at = *company.GetPosition();
  const CFortification* nearest = nullptr;
  for (const CFortification* city : AllFortifications(m_map))
  {
    const bool own = city->GetOwnerId() != nullptr && *city->GetOwnerId() == GetPlayerId();
    if (own || dynamic_cast<const CCapital*>(city) != nullptr)
    {
      continue;
    }
    if (nearest == nullptr || Distance(at, *city->GetPosition()) < Distance(at, *nearest->GetPosition()))
    {
      nearest = city;
    }
  }
  return nearest != nullptr ? nearest : home;
}

bool ScriptedPerson::Advance(const CKelStack& company, const CFortification& city)
{
  const MapPosition corner = GetFortificationCorner(*city.GetId(), m_map);
  const bool own = city.GetOwnerId() != nullptr && *city.GetOwnerId() == GetPlayerId();
  if (company.GetInsideId() != nullptr && *company.GetInsideId() == *city.GetId())
  {
    return false;
  }
  if (IsFarSideNeighbourCell(*company.GetPosition(), corner))
  {
    if (own || (city.GetStackId() == nullptr && city.GetGroup()->GetUnitCount(m_map) == 0))
    {
      return Walk(company, corner);
    }
    return Actions()->StackBattle(GetPlayerId(), *company.GetId(), *city.GetId());
  }
  return Walk(company, corner);
}

bool ScriptedPerson::Walk(const CKelStack& company, const MapPosition& cell)
{
  CStackMovePath path(m_map, *company.GetId(), cell, false, true, false);
  CServerActions::Path points;
  path.GetPoints(&points, true);
  if (points.empty())
  {
    return false;
  }
  const MapPosition start{points.front().x, points.front().y};
  return Actions()->StackMove(GetPlayerId(), points, *company.GetId(), start, cell);
}
}
