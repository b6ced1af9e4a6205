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
#include "ai/Evaluation/Strength.h"
#include "ai/Helpers/AiCells.h"
#include "ai/Helpers/AiGameData.h"
#include "ai/Helpers/AiScenarioObjects.h"
#include "ai/Helpers/AiStackFacts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

namespace zvtest
{
namespace
{
// Walks and attacks a turn at most, per company: a person ends the turn
// at some point.
constexpr int kMovesPerTurn = 6;
// The companies a person leads at most, the lord's among them.
constexpr int kMostCompanies = 3;
// How well the companies must stand against the foe's capital, as the
// person reckons it (the computer players' own reckoning).
constexpr double kGoodChance = 0.6;
// How strong against a capital's defence the companies before it must be
// to storm it: as strong (an even chance on the computer players' scale),
// the defence reckoned higher after each storm lost there. Twice as strong
// (a sure win on that scale) left Ashen Fork's capitals unstormed.
constexpr double kStormMargin = 1.0;
// How much stronger a capital's defence proves after each storm lost.
constexpr double kRespectGrowth = 1.5;
// How near a foe's stack must come to our capital to threaten it, and
// the chance it must have.
constexpr int kThreatReach = 12;
constexpr double kThreatChance = 0.3;
// A company this near the capital goes home while it is threatened.
constexpr int kHomeReach = 10;
// How well a company must stand against a village to attack it.
constexpr double kVillageChance = 0.7;
// Battles the companies must have won before they march on a capital.
constexpr int kWinsToGrow = 4;
// The cells farther that weigh as much as a chance of 1 (the army's
// strength twice a capital's defence), choosing the capital to march on.
constexpr double kCellsPerChance = 200;
// The companies that storm a capital together stand this near it.
constexpr int kSiegeReach = 7;
// Any cell of the map.
constexpr int kAnyReach = 1000;
// How far a company with a free place goes back to fill it.
constexpr double kFillReach = 12;

double Distance(const MapPosition& a, const MapPosition& b)
{
  return std::hypot(a.x - b.x, a.y - b.y);
}

bool IsOwnedBy(const CFortification& city, const CKelmoraID& player)
{
  return city.GetOwnerId() != nullptr && *city.GetOwnerId() == player;
}

// With ZV_SKIRMISH_TRACE set, the person tells what it does, to watch its
// games.
void Trace(int turn, const CKelmoraID& company, const std::string& text)
{
  static const bool on = std::getenv("ZV_SKIRMISH_TRACE") != nullptr;
  if (on)
  {
    char id[32];
    std::cout << "turn " << turn << " " << company.ToString(id) << ": " << text << std::endl;
  }
}

bool IsInside(const CKelStack& company, const CFortification& city)
{
  return company.GetInsideId() != nullptr && *company.GetInsideId() == *city.GetId();
}
}

ScriptedPerson::ScriptedPerson(IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
                               std::function<std::optional<CKelmoraID>()> foe)
    : CEndTurnBot(map, actions, player), m_map(map), m_foe(std::move(foe))
{
}

void ScriptedPerson::BeginTurn(int /*turn*/)
{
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
    ++m_turn;
    m_turnBegun = true;
    m_caredFor = false;
    m_moves.clear();
    break;
  case kCmdBattleStart:
    ++m_battles;
    break;
  case kCmdBattleResult:
  {
    const auto& result = static_cast<const CCmdBattleResultMsg&>(command);
    if (m_storm && (result.GetWinner() == nullptr || !(*result.GetWinner() == m_storm->first)))
    {
      double& respect = m_respect.try_emplace(m_storm->second, 1.0).first->second;
      respect *= kRespectGrowth;
      Trace(m_turn, m_storm->first, "lost a storm, respect " + std::to_string(respect));
    }
    m_storm.reset();
    if (result.GetWinner() != nullptr)
    {
      m_battles = m_battles > 0 ? m_battles - 1 : 0;
      ++m_wins[*result.GetWinner()];
      Trace(m_turn, *result.GetWinner(), "won a battle");
    }
    break;
  }
  default:
    QueueAnswer(command);
    break;
  }
}

std::vector<const CKelStack*> ScriptedPerson::Companies() const
{
  std::vector<const CKelStack*> companies;
  for (const CKelmoraID& id : m_companies)
  {
    const CKelStack* company = FindObjectAs<CKelStack>(m_map, &id);
    if (company != nullptr && company->GetOwnerId() != nullptr && *company->GetOwnerId() == GetPlayerId())
    {
      companies.push_back(company);
    }
  }
  return companies;
}

bool ScriptedPerson::Step()
{
  const bool answered = SendAnswers();
  if (!m_turnBegun || m_battles > 0 || answered)
  {
    return answered;
  }
  if (m_companies.empty())
  {
    // The lord's company: the stack standing in the capital at the start.
    const CCapital* capital = GetPlayerCapital(GetPlayerId(), m_map);
    if (capital != nullptr && capital->GetStackId() != nullptr)
    {
      m_companies.push_back(*capital->GetStackId());
    }
  }
  if (!m_caredFor)
  {
    m_caredFor = true;
    for (const CKelStack* company : Companies())
    {
      // A leader risen a level takes the skill his lord values most.
      const CLordLeaderUpg::Entry* upgrade =
          company->GetUpgradeCount() > 0 ? ChooseLeaderUpgrade(m_map, GetPlayerId(), *company) : nullptr;
      if (upgrade != nullptr)
      {
        Actions()->StackUpgLeader(GetPlayerId(), *company->GetId(), upgrade->modifierId);
      }
      const CFortification* foe = FoeCapital();
      Trace(m_turn, *company->GetId(),
            "at " + std::to_string(company->GetPosition()->x) + "," +
                std::to_string(company->GetPosition()->y) + " units " +
                std::to_string(company->GetGroup()->GetUnitCount(m_map)) + "/" +
                std::to_string(company->GetGroup()->GetCapacity(m_map)) + (IsWorn(*company) ? " worn" : "") +
                (HasDead(*company) ? " dead" : "") + " gold " +
                std::to_string(FindPlayer(m_map, GetPlayerId())->GetBank().Get(0)) + " army " +
                std::to_string(foe != nullptr ? ArmyChance(*foe) : 0.0) + " alone " +
                std::to_string(foe != nullptr ? CityAttackChance(m_map, *company->GetId(), *foe->GetId())
                                              : 0.0));
    }
    m_threatened = CapitalThreat() >= kThreatChance;
    DefendCapital();
    Build();
    HireLeader();
  }
  for (const CKelStack* company : Companies())
  {
    int& moves = m_moves[*company->GetId()];
    if (moves >= kMovesPerTurn)
    {
      continue;
    }
    CareInCity(*company);
    const CFortification* target = Target(*company);
    if (target != nullptr &&
        (m_targets.count(*company->GetId()) == 0 || !(m_targets.at(*company->GetId()) == *target->GetId())))
    {
      m_targets[*company->GetId()] = *target->GetId();
      Trace(m_turn, *company->GetId(),
            std::string("goes for ") + target->GetName() + " (" + std::to_string(target->GetPosition()->x) +
                "," + std::to_string(target->GetPosition()->y) + ")" + (IsWorn(*company) ? ", worn" : "") +
                (HasDead(*company) ? ", dead" : "") + ", units " +
                std::to_string(company->GetGroup()->GetUnitCount(m_map)));
    }
    if (company->GetMovement() > 0 && target != nullptr && Advance(*company, *target))
    {
      ++moves;
      return true;
    }
    moves = kMovesPerTurn;
  }
  m_turnBegun = false;
  Actions()->EndTurn(GetPlayerId());
  return true;
}

void ScriptedPerson::CareInCity(const CKelStack& company)
{
  const CFortification* city =
      company.GetInsideId() != nullptr ? FindObjectAs<CFortification>(m_map, company.GetInsideId()) : nullptr;
  if (city == nullptr || !IsOwnedBy(*city, GetPlayerId()))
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
    if (unit->IsAlive() && unit->GetHp() < soldier->GetHitPoints())
    {
      Actions()->StackHealUnit(GetPlayerId(), *company.GetId(), unitId);
    }
  }
  Hire(company);
}

void ScriptedPerson::Hire(const CKelStack& company)
{
  const CKelmoraID city = *company.GetInsideId();
  std::vector<CKelmoraID> types;
  const CKelUnitGroup* garrison = GetUnitGroup(m_map, city);
  if (!GetHireableUnits(m_map, GetPlayerId(), city, &types) || types.size() < 2 || garrison == nullptr)
  {
    return;
  }
  // Fighters in front (even places), archers behind: each is hired into
  // the garrison and walks over into the company's free place.
  for (int position = 0; position < 6 && FreeCapacity(m_map, company) > 0; ++position)
  {
    if (company.GetGroup()->GetUnitIdAt(position) == nullptr && garrison->GetUnitIdAt(position) == nullptr &&
        Actions()->StackEnrollUnit(GetPlayerId(), types[position % 2 == 0 ? 0 : 1], "", city, position))
    {
      Actions()->StackSwapUnit(GetPlayerId(), city, *company.GetId(), position, position);
    }
  }
}

void ScriptedPerson::HireLeader()
{
  const CCapital* capital = GetPlayerCapital(GetPlayerId(), m_map);
  const CKelPlayer* player = FindPlayer(m_map, GetPlayerId());
  std::vector<CKelmoraID> leaders;
  std::vector<CKelmoraID> units;
  if (capital == nullptr || player == nullptr || capital->GetStackId() != nullptr ||
      static_cast<int>(Companies().size()) >= kMostCompanies ||
      !GetHireableLeaders(m_map, GetPlayerId(), &leaders) || leaders.empty() ||
      !GetHireableUnits(m_map, GetPlayerId(), *capital->GetId(), &units) || units.empty())
  {
    return;
  }
  // The leader and three of his ranks.
  const IUsSoldier* leader = CastToSoldier(FindGameUnitType(leaders.front()));
  const IUsSoldier* unit = CastToSoldier(FindGameUnitType(units.front()));
  if (leader == nullptr || unit == nullptr || leader->GetEnrollCost() == nullptr ||
      unit->GetEnrollCost() == nullptr)
  {
    return;
  }
  CCurrency cost = *leader->GetEnrollCost();
  for (int kind = 0; kind < CCurrency::kKinds; ++kind)
  {
    cost.Set(kind, cost.Get(kind) + 3 * unit->GetEnrollCost()->Get(kind));
  }
  if (!CanBankPay(player->GetBank(), cost))
  {
    return;
  }
  if (Actions()->StackEnrollLeader(GetPlayerId(), leaders.front(), "", *capital->GetId()) &&
      capital->GetStackId() != nullptr)
  {
    m_companies.push_back(*capital->GetStackId());
    Trace(m_turn, *capital->GetStackId(), "hired");
  }
}

void ScriptedPerson::Build()
{
  std::vector<CKelmoraID> buildable;
  GetBuildableBuildings(&buildable, m_map, GetPlayerId());
  const bool healer = PlayerOwnsBuildingOf(m_map, GetPlayerId(), LBuildingCategory::L_HEAL);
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
    for (const CKelStack* company : Companies())
    {
      for (int i = 0; upgraded != nullptr && upgraded->GetPrevId() != nullptr &&
                      i < company->GetGroup()->GetUnitCount(m_map);
           ++i)
      {
        const CKelUnit* unit = FindObjectAs<CKelUnit>(m_map, company->GetGroup()->GetUnitId(i));
        raises = raises || (unit != nullptr && *unit->GetUnitType()->GetId() == *upgraded->GetPrevId());
      }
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

double ScriptedPerson::ArmyChance(const CFortification& city) const
{
  double chance = 0.0;
  for (const CKelStack* company : Companies())
  {
    if (!IsWorn(*company) && !HasDead(*company))
    {
      chance += CityAttackChance(m_map, *company->GetId(), *city.GetId());
    }
  }
  const auto respect = m_respect.find(*city.GetId());
  return std::min(chance / (respect != m_respect.end() ? respect->second : 1.0), 1.0);
}

double ScriptedPerson::ForceRatio(const CFortification& city, int reach) const
{
  const MapPosition corner = GetFortificationCorner(*city.GetId(), m_map);
  double own = 0.0;
  int defenders = 0;
  double defence = 0.0;
  for (const CKelStack* company : Companies())
  {
    if (IsWorn(*company) || HasDead(*company) ||
        CellDistance(StackCellForDistance(m_map, *company->GetId()), corner) > reach)
    {
      continue;
    }
    defence = CityDefence(m_map, city, company->GetGroup()->GetUnitCount(m_map), &defenders);
    own += FightingStrength(m_map, *company->GetId(), company->GetGroup(), defenders, false);
  }
  const auto respect = m_respect.find(*city.GetId());
  defence *= respect != m_respect.end() ? respect->second : 1.0;
  return defence > 0.0 ? own / defence : kStormMargin;
}

double ScriptedPerson::CapitalThreat() const
{
  const CCapital* capital = GetPlayerCapital(GetPlayerId(), m_map);
  if (capital == nullptr)
  {
    return 0.0;
  }
  const MapPosition corner = GetFortificationCorner(*capital->GetId(), m_map);
  double threat = 0.0;
  for (const CKelmoraID& id : *GetStackList(m_map))
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(m_map, &id);
    if (stack != nullptr && stack->GetOwnerId() != nullptr && !(*stack->GetOwnerId() == GetPlayerId()) &&
        CellDistance(StackCellForDistance(m_map, id), corner) <= kThreatReach)
    {
      threat = std::max(threat, CityAttackChance(m_map, id, *capital->GetId()));
    }
  }
  return threat;
}

void ScriptedPerson::DefendCapital()
{
  const CCapital* capital = GetPlayerCapital(GetPlayerId(), m_map);
  std::vector<CKelmoraID> types;
  if (!m_threatened || capital == nullptr ||
      !GetHireableUnits(m_map, GetPlayerId(), *capital->GetId(), &types) || types.empty())
  {
    return;
  }
  const CKelUnitGroup* garrison = capital->GetGroup();
  for (int position = 0; position < 6 && CapitalThreat() >= kThreatChance; ++position)
  {
    if (garrison->GetUnitIdAt(position) == nullptr &&
        Actions()->StackEnrollUnit(GetPlayerId(), types[position % 2 == 0 || types.size() < 2 ? 0 : 1], "",
                                   *capital->GetId(), position))
    {
      Trace(m_turn, *capital->GetId(), "hired a defender");
    }
  }
}

const CFortification* ScriptedPerson::FoeCapital() const
{
  // Any capital taken wins the game: the one whose defence the whole army
  // outweighs most, uncapped (the reckoning stops at a sure win, which
  // every capital of a lord who only ends turns soon is), the nearer
  // among the like.
  const CCapital* home = GetPlayerCapital(GetPlayerId(), m_map);
  const CFortification* best = nullptr;
  double bestScore = 0.0;
  for (const CFortification* city : AllFortifications(m_map))
  {
    if (dynamic_cast<const CCapital*>(city) == nullptr || IsOwnedBy(*city, GetPlayerId()) || home == nullptr)
    {
      continue;
    }
    const double score = ForceRatio(*city, kAnyReach) / 2 -
                         Distance(*home->GetPosition(), *city->GetPosition()) / kCellsPerChance;
    if (best == nullptr || score > bestScore)
    {
      best = city;
      bestScore = score;
    }
  }
  return best;
}

bool ScriptedPerson::IsGrown(const CKelStack& company) const
{
  const CFortification* capital = FoeCapital();
  int wins = 0;
  for (const CKelStack* other : Companies())
  {
    wins += m_wins.count(*other->GetId()) != 0 ? m_wins.at(*other->GetId()) : 0;
  }
  return wins >= kWinsToGrow && FreeCapacity(m_map, company) == 0 && !IsWorn(company) && capital != nullptr &&
         ArmyChance(*capital) >= kGoodChance;
}

const CFortification* ScriptedPerson::NearestOwnCity(const CKelStack& company) const
{
  const MapPosition at = *company.GetPosition();
  const CFortification* nearest = nullptr;
  for (const CFortification* city : AllFortifications(m_map))
  {
    // A city another company stands in has no room.
    const bool taken = city->GetStackId() != nullptr && !(*city->GetStackId() == *company.GetId());
    if (IsOwnedBy(*city, GetPlayerId()) && !taken &&
        (nearest == nullptr || Distance(at, *city->GetPosition()) < Distance(at, *nearest->GetPosition())))
    {
      nearest = city;
    }
  }
  return nearest;
}

const CFortification* ScriptedPerson::Target(const CKelStack& company) const
{
  const CFortification* shelter = NearestOwnCity(company);
  if ((IsWorn(company) || HasDead(company)) && shelter != nullptr)
  {
    return shelter;
  }
  // While a foe threatens the capital, a company near it goes home.
  const CCapital* home = GetPlayerCapital(GetPlayerId(), m_map);
  if (m_threatened && home != nullptr &&
      CellDistance(*company.GetPosition(), GetFortificationCorner(*home->GetId(), m_map)) <= kHomeReach &&
      (home->GetStackId() == nullptr || *home->GetStackId() == *company.GetId()))
  {
    return home;
  }
  const CFortification* foeCapital = FoeCapital();
  if (IsGrown(company) && foeCapital != nullptr)
  {
    return foeCapital;
  }
  // A leader risen a level, or a new one, leads more: a city near to fill
  // the places.
  if (FreeCapacity(m_map, company) > 0 && shelter != nullptr &&
      Distance(*company.GetPosition(), *shelter->GetPosition()) <= kFillReach)
  {
    return shelter;
  }
  // The villages it would take, the nearest on the way to the foe first.
  const MapPosition at = *company.GetPosition();
  const auto cost = [&](const CFortification& city)
  {
    return Distance(at, *city.GetPosition()) +
           (foeCapital != nullptr ? Distance(*city.GetPosition(), *foeCapital->GetPosition()) / 2 : 0.0);
  };
  const CFortification* best = nullptr;
  for (const CFortification* city : AllFortifications(m_map))
  {
    if (IsOwnedBy(*city, GetPlayerId()) || dynamic_cast<const CCapital*>(city) != nullptr ||
        CityAttackChance(m_map, *company.GetId(), *city->GetId()) < kVillageChance)
    {
      continue;
    }
    if (best == nullptr || cost(*city) < cost(*best))
    {
      best = city;
    }
  }
  return best != nullptr ? best : shelter;
}

bool ScriptedPerson::Advance(const CKelStack& company, const CFortification& city)
{
  const MapPosition corner = GetFortificationCorner(*city.GetId(), m_map);
  const bool own = IsOwnedBy(city, GetPlayerId());
  const bool capital = !own && dynamic_cast<const CCapital*>(&city) != nullptr;
  if (IsInside(company, city))
  {
    return false;
  }
  if (IsFarSideNeighbourCell(*company.GetPosition(), corner))
  {
    if (own || (city.GetStackId() == nullptr && city.GetGroup()->GetUnitCount(m_map) == 0))
    {
      return Walk(company, corner);
    }
    // A capital is stormed once the companies around it would take it.
    if (capital && ForceRatio(city, kSiegeReach) < kStormMargin)
    {
      return false;
    }
    if (capital)
    {
      m_storm = std::make_pair(*company.GetId(), *city.GetId());
    }
    return Actions()->StackBattle(GetPlayerId(), *company.GetId(), *city.GetId());
  }
  // A walk into a foe's capital would storm it: the company stops before.
  return Walk(company, corner, capital);
}

bool ScriptedPerson::Walk(const CKelStack& company, const MapPosition& cell, bool stopBefore)
{
  CStackMovePath path(m_map, *company.GetId(), cell, false, true, false);
  CServerActions::Path points;
  path.GetPoints(&points, true);
  if (stopBefore && !points.empty() && points.back().x == cell.x && points.back().y == cell.y)
  {
    points.pop_back();
  }
  if (points.size() < (stopBefore ? 2u : 1u))
  {
    return false;
  }
  const MapPosition start{points.front().x, points.front().y};
  const MapPosition end{points.back().x, points.back().y};
  return Actions()->StackMove(GetPlayerId(), points, *company.GetId(), start, end);
}
}
