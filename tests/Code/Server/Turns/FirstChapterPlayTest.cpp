#include "GameHarness.h"
#include "HumanBattles.h"
#include "TestPaths.h"

#include "Base/Random.h"
#include "Client/Commands/CCmdBattleStartMsg.h"
#include "Client/Commands/CCmdScenarioEndMsg.h"
#include "Client/Commands/CCmdTurnInfoMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Client/Requests/CReqEndTurnMsg.h"
#include "Client/Requests/CStackBattleMsg.h"
#include "Client/Requests/CStackDismissUnitMsg.h"
#include "Client/Requests/CStackEnrollUnitMsg.h"
#include "Client/Requests/CStackReviveUnitMsg.h"
#include "Client/Requests/CStackSwapUnitMsg.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsSoldier.h"
#include "Data/Units/UnitCasts.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelUnitGroupFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitGroup.h"
#include "Scenario/Units/UnitGroupOwners.h"
#include "Server/Ai/AiFactory.h"
#include "Server/Battle/Driver/BattleAiHook.h"
#include "Server/Logic/CKelServerLogic.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/Healing.h"
#include "Server/Rules/Hiring.h"
#include "Server/Thread/CKelServer.h"
#include "Server/Thread/CKelServerBuilderFull.h"
#include "ai/Battle/BattleAi.h"
#include "ai/Evaluation/Chances.h"
#include "ai/Player/CAiLogs.h"
#include "ai/Player/InstallComputerPlayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace zvtest;

namespace
{
// A campaign's first chapter: its exported map, its campaign, the race
// that plays it and the seed of its game. Each is won by taking a village
// that an orc band holds, far from the lord's capital.
struct FirstChapter
{
  const char* file;
  const char* campaign;
  const LRaceCategory* race;
  unsigned seed;
};

const FirstChapter kFirstChapters[] = {
    {"campaign1_1.sg", "C000CC0001", &LRaceCategory::L_HUMAN, 1},
    {"campaign2_1.sg", "C000CC0002", &LRaceCategory::L_HUMAN, 3},
    {"campaign3_1.sg", "C000CC0003", &LRaceCategory::L_DWARF, 1},
    {"campaign4_1.sg", "C000CC0004", &LRaceCategory::L_HERETIC, 7},
    {"campaign5_1.sg", "C000CC0005", &LRaceCategory::L_UNDEAD, 4},
};
// The turns within which a careful play wins a first chapter, and
// within which nobody wins it.
constexpr int kFewestTurns = 10;
constexpr int kMostTurns = 20;
constexpr int kRushTurns = 5;
// A foe's stack this near the lord's capital, with this chance of taking
// it, sends the lord to hire defenders into its garrison.
constexpr int kThreatReach = 12;
constexpr double kThreatChance = 0.3;

// What the lord sees of its stack: its cell, whether it stands in a city,
// the movement left and its living units' hit points against their most.
struct StackView
{
  bool found = false;
  MapPosition cell;
  bool inside = false;
  int movement = 0;
  int hp = 0;
  int most = 0;
};

// A village of the map: its corner, its owner being the lord, the hit
// points of its living garrison, whether it is the chapter's goal and
// whether it lies nearer the lord's capital than the foe's.
struct VillageView
{
  CKelmoraID id;
  MapPosition corner;
  bool own = false;
  bool neutral = false;
  int guard = 0;
  bool goal = false;
  bool near = false;
};

int DistanceSquared(const MapPosition& a, const MapPosition& b)
{
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// The hit points of a group's living units, and their most.
std::pair<int, int> GroupHp(const IKelmoraObjectMap* map, const CKelUnitGroup* group)
{
  std::pair<int, int> hp{0, 0};
  CKelUnitGroup::IdSet units;
  if (group != nullptr)
  {
    group->CollectUnitIds(&units);
  }
  for (const CKelmoraID& id : units)
  {
    const CKelUnit* unit = FindObjectAs<CKelUnit>(map, &id);
    const IUsSoldier* soldier = unit != nullptr ? CastToSoldier(unit->GetUnitType()) : nullptr;
    if (unit != nullptr && unit->IsAlive() && soldier != nullptr)
    {
      hp.first += unit->GetHp();
      hp.second += soldier->GetHitPoints();
    }
  }
  return hp;
}

// The side of a village's footprint, whose far corner the map names.
constexpr int kVillageSide = 4;

// Cells between the footprint of a village and the cell, in steps.
int StepsBetween(const MapPosition& corner, const MapPosition& cell)
{
  const int dx = std::max({corner.x - kVillageSide + 1 - cell.x, 0, cell.x - corner.x});
  const int dy = std::max({corner.y - kVillageSide + 1 - cell.y, 0, cell.y - corner.y});
  return std::max(dx, dy);
}

// A cell from which a stack attacks the village: outside it, next to its
// gate, the far corner.
bool Beside(const MapPosition& corner, const MapPosition& cell)
{
  return StepsBetween(corner, cell) == 1 && std::abs(cell.x - corner.x) <= 1 &&
         std::abs(cell.y - corner.y) <= 1;
}

// A person playing the chapter through the game's requests alone: walks
// its lord's stack, fights and ends its turns; its units strike the
// weakest foe within reach. The computer players play the foe, and the
// battle AI the neutrals, as in the game.
class FirstChapterPlay : public testing::TestWithParam<FirstChapter>
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(LoadProcessGlobalData());
    InstallBattleAi();
    InstallComputerPlayers();
    CAiLogs::SetFolder(m_dir.Path().string());
    m_environment = std::make_unique<CTestServerEnvironment>(m_dir.Path().string(), m_dir.Path().string());
    const FirstChapter& chapter = GetParam();
    const std::string path = (ExportsOf() / chapter.file).string();
    // The new game draws its turn order and its lords' names: from the seed,
    // not from where the tests before it in this process left the generators.
    m_seed = SeedOf(chapter);
    SeedRandoms(m_seed);
    ASSERT_TRUE(m_game.Start(
        new CKelServerBuilderFull(path.c_str(), CKelmoraID(chapter.campaign), 1, true, false, false, 1)));
    ASSERT_TRUE(m_game.EnterAsWarrior(*chapter.race));
    ASSERT_TRUE(m_game.Settle());
    ASSERT_TRUE(m_game.RunOnServer([&] { SeedRandoms(m_seed); }));
    m_lord = OnServer<CKelmoraID>([&](CKelmoraScenarioMap& map)
                                  { return *FindPlayerByRace(*chapter.race, &map)->GetId(); });
    m_stack = OnServer<CKelmoraID>(
        [this](CKelmoraScenarioMap& map)
        {
          const CKelStackList* stacks = GetStackList(&map);
          for (auto it = stacks->Begin(); it != stacks->End(); ++it)
          {
            const CKelStack* stack = FindObjectAs<CKelStack>(&map, &*it);
            if (stack != nullptr && CKelmoraID::Equal(stack->GetOwnerId(), &m_lord))
            {
              return *it;
            }
          }
          return CKelmoraID();
        });
    ASSERT_TRUE(m_stack.IsValid());
    // Each question of the lord's side in a battle: strike the offered foe
    // with the fewest hit points, else wait.
    AnswerBattlesWithAttacks(m_game, m_lord, BattleAim::kFewestHitPoints);
  }

  void TearDown() override
  {
    m_game.StopServer();
    CAiLogs::SetFolder("");
    SetAiFactory(nullptr);
    SetBattleAi(nullptr);
  }

  // The chapter's seed, or ZV_FIRST_CHAPTER_SEED for a person measuring the
  // chapters over other seeds (docs/content.md).
  static unsigned SeedOf(const FirstChapter& chapter)
  {
    const char* text = std::getenv("ZV_FIRST_CHAPTER_SEED");
    return text != nullptr && std::atoi(text) > 0 ? static_cast<unsigned>(std::atoi(text)) : chapter.seed;
  }

  // The folder of the exported maps: the tree's own, or
  // ZV_FIRST_CHAPTER_EXPORTS for a person measuring maps exported by
  // mkscenario from changed descriptions.
  static std::filesystem::path ExportsOf()
  {
    const char* folder = std::getenv("ZV_FIRST_CHAPTER_EXPORTS");
    return folder != nullptr && *folder != 0 ? std::filesystem::path(folder) : RootDir() / "Exports";
  }

  // Both random generators start from the seed, whatever games ran before.
  static void SeedRandoms(unsigned seed)
  {
    std::mt19937 draw(seed);
    std::uint32_t table[kRandomTableSize];
    std::generate(std::begin(table), std::end(table),
                  [&] { return static_cast<std::uint32_t>(draw() >> 16); });
    SetRandomState(0, table);
    SeedRandomCrt(seed);
  }

  template <class T> T OnServer(const std::function<T(CKelmoraScenarioMap&)>& read)
  {
    T value{};
    EXPECT_TRUE(m_game.RunOnServer([&] { value = read(*m_game.GetServer()->GetLogic()->GetScenarioMap()); }));
    return value;
  }

  StackView Stack()
  {
    return OnServer<StackView>(
        [this](CKelmoraScenarioMap& map)
        {
          StackView view;
          const CKelStack* stack = FindObjectAs<CKelStack>(&map, &m_stack);
          if (stack == nullptr)
          {
            return view;
          }
          view.found = true;
          view.cell = *stack->GetPosition();
          view.inside = stack->GetInsideId() != nullptr;
          view.movement = stack->GetMovement();
          std::tie(view.hp, view.most) = GroupHp(&map, GetUnitGroup(&map, m_stack));
          return view;
        });
  }

  std::vector<VillageView> Villages()
  {
    return OnServer<std::vector<VillageView>>(
        [this](CKelmoraScenarioMap& map)
        {
          std::vector<VillageView> villages;
          const CKelMission* mission = GetMission(&map);
          const CFortificationList* forts = GetFortificationList(&map);
          for (auto it = forts->Begin(); it != forts->End(); ++it)
          {
            const CKelVillage* village = FindObjectAs<CKelVillage>(&map, &*it);
            if (village == nullptr)
            {
              continue;
            }
            VillageView view;
            view.id = *it;
            view.corner = GetFortificationCorner(*it, &map);
            view.own = CKelmoraID::Equal(village->GetOwnerId(), &m_lord);
            view.neutral = village->GetOwnerId() == nullptr;
            view.guard = GroupHp(&map, village->GetGroup()).first;
            view.goal = mission != nullptr && CKelmoraID::Equal(mission->GetObjectiveId(), &*it);
            villages.push_back(view);
          }
          const CKelPlayerList* players = GetPlayerList(&map);
          MapPosition own;
          MapPosition foe;
          for (auto it = players->Begin(); it != players->End(); ++it)
          {
            const CCapital* capital = GetPlayerCapital(*it, &map);
            if (capital != nullptr)
            {
              (*it == m_lord ? own : foe) = GetFortificationCorner(*capital->GetId(), &map);
            }
          }
          for (VillageView& view : villages)
          {
            view.near = DistanceSquared(view.corner, own) < DistanceSquared(view.corner, foe);
          }
          return villages;
        });
  }

  bool Won()
  {
    return OnServer<bool>(
        [this](CKelmoraScenarioMap&)
        {
          const CKelmoraID* winner = m_game.GetServer()->GetLogic()->GetWinner();
          return winner != nullptr && *winner == m_lord;
        });
  }

  // Whether the game is over, whoever won it.
  bool Over()
  {
    return OnServer<bool>([this](CKelmoraScenarioMap&)
                          { return m_game.GetServer()->GetLogic()->GetWinner() != nullptr; });
  }

  // The cells beside the village's gate that the lord's stack can walk to,
  // the shortest walk first: rock or water may close some of them.
  std::vector<MapPosition> GatesInReach(const VillageView& village)
  {
    return OnServer<std::vector<MapPosition>>(
        [&](CKelmoraScenarioMap& map)
        {
          std::vector<std::pair<std::size_t, MapPosition>> walks;
          for (int y = village.corner.y - 1; y <= village.corner.y + 1; ++y)
          {
            for (int x = village.corner.x - 1; x <= village.corner.x + 1; ++x)
            {
              const MapPosition cell{x, y};
              if (!Beside(village.corner, cell))
              {
                continue;
              }
              CStackMovePath path(&map, m_stack, cell, false, true, false);
              const MapPosition last = path.GetLastPoint();
              if (path.HasPath() && last.x == x && last.y == y)
              {
                CStackMovePath::Points points;
                path.GetPoints(&points, true);
                walks.emplace_back(points.size(), cell);
              }
            }
          }
          std::stable_sort(walks.begin(), walks.end(),
                           [](const auto& a, const auto& b) { return a.first < b.first; });
          std::vector<MapPosition> gates;
          for (const auto& walk : walks)
          {
            gates.push_back(walk.second);
          }
          return gates;
        });
  }

  // Walks towards the village, to a cell beside it; attacks it once there
  // with movement left. Whether a battle was fought.
  bool March(const VillageView& village)
  {
    StackView stack = Stack();
    if (!stack.found)
    {
      return false;
    }
    if (!Beside(village.corner, stack.cell) || stack.inside)
    {
      const std::vector<MapPosition> gates = GatesInReach(village);
      const bool walking = !gates.empty() && m_game.WalkStack(m_stack, gates.front());
      EXPECT_TRUE(walking) << "no way to the village at " << village.corner.x << "," << village.corner.y;
      EXPECT_TRUE(m_game.Settle());
      stack = Stack();
    }
    if (!stack.found || !Beside(village.corner, stack.cell) || stack.inside || stack.movement <= 0)
    {
      return false;
    }
    // A village the foe took without a garrison opens its gates without a
    // battle.
    const long finals = CountBattleEnds(m_game);
    const int battles = m_game.CountReceived(CCmdBattleStartMsg::kMsgName);
    CStackBattleMsg attack(m_stack, village.id);
    EXPECT_TRUE(m_game.SendToServer(attack));
    EXPECT_TRUE(m_game.Settle());
    if (m_game.CountReceived(CCmdBattleStartMsg::kMsgName) > battles)
    {
      EXPECT_TRUE(m_game.PumpUntil([&] { return CountBattleEnds(m_game) > finals; }));
      EXPECT_TRUE(m_game.Settle());
    }
    return true;
  }

  // The lord's stack goes back into the nearest village of its own.
  void Rest(const std::vector<VillageView>& villages)
  {
    const StackView stack = Stack();
    const VillageView* home = nullptr;
    for (const VillageView& village : villages)
    {
      if (village.own && (home == nullptr ||
                          StepsBetween(village.corner, stack.cell) < StepsBetween(home->corner, stack.cell)))
      {
        home = &village;
      }
    }
    if (home != nullptr && !stack.inside)
    {
      EXPECT_TRUE(m_game.WalkStack(m_stack, home->corner));
      EXPECT_TRUE(m_game.Settle());
    }
  }

  // The free places of a group, in order.
  std::vector<int> FreePlaces(const CKelmoraID& holder)
  {
    return OnServer<std::vector<int>>(
        [&](CKelmoraScenarioMap& map)
        {
          std::vector<int> free;
          const CKelUnitGroup* group = GetUnitGroup(&map, holder);
          for (int position = 0; group != nullptr && position < 6; ++position)
          {
            if (group->GetUnitIdAt(position) == nullptr)
            {
              free.push_back(position);
            }
          }
          return free;
        });
  }

  // The lord's own capital or village its stack stands in, none elsewhere.
  CKelmoraID Shelter()
  {
    return OnServer<CKelmoraID>(
        [this](CKelmoraScenarioMap& map)
        {
          const CKelStack* stack = FindObjectAs<CKelStack>(&map, &m_stack);
          const CKelmoraID* inside = stack != nullptr ? stack->GetInsideId() : nullptr;
          const CFortification* city =
              inside != nullptr ? FindObjectAs<CFortification>(&map, inside) : nullptr;
          return city != nullptr && CKelmoraID::Equal(city->GetOwnerId(), &m_lord) ? *inside : CKelmoraID();
        });
  }

  // The stack's fallen soldiers (its leader aside), and whether the game
  // would revive each of them now.
  std::vector<std::pair<CKelmoraID, bool>> Fallen()
  {
    return OnServer<std::vector<std::pair<CKelmoraID, bool>>>(
        [this](CKelmoraScenarioMap& map)
        {
          std::vector<std::pair<CKelmoraID, bool>> fallen;
          const CKelStack* stack = FindObjectAs<CKelStack>(&map, &m_stack);
          const CKelUnitGroup* group = GetUnitGroup(&map, m_stack);
          for (int position = 0; stack != nullptr && group != nullptr && position < 6; ++position)
          {
            const CKelmoraID* id = group->GetUnitIdAt(position);
            const CKelUnit* unit = id != nullptr ? FindObjectAs<CKelUnit>(&map, id) : nullptr;
            if (unit != nullptr && !unit->IsAlive() && !CKelmoraID::Equal(stack->GetLeaderId(), id))
            {
              fallen.emplace_back(*id, CanReviveUnit(&map, *id, m_lord));
            }
          }
          return fallen;
        });
  }

  // Under a roof of its own the lord revives its fallen where the game
  // lets it, and lets the others go, so that new soldiers take their
  // places.
  void MindTheFallen()
  {
    for (const auto& [unit, revivable] : Fallen())
    {
      if (revivable)
      {
        CStackReviveUnitMsg revive(m_stack, unit);
        ASSERT_TRUE(m_game.SendToServer(revive));
      }
      else
      {
        CStackDismissUnitMsg dismiss(unit, m_stack);
        ASSERT_TRUE(m_game.SendToServer(dismiss));
      }
      ASSERT_TRUE(m_game.Settle());
    }
  }

  // How many more units the stack's leader leads.
  int RoomInStack()
  {
    return OnServer<int>(
        [this](CKelmoraScenarioMap& map)
        {
          const CKelUnitGroup* group = GetUnitGroup(&map, m_stack);
          return group != nullptr ? group->GetFreeCapacity(&map) : 0;
        });
  }

  // The units the lord may hire in the city.
  std::vector<CKelmoraID> Hireable(const CKelmoraID& city)
  {
    return OnServer<std::vector<CKelmoraID>>(
        [&](CKelmoraScenarioMap& map)
        {
          std::vector<CKelmoraID> list;
          GetHireableUnits(&map, m_lord, city, &list);
          return list;
        });
  }

  // In its capital or a village of its own, the lord fills its stack with
  // the gold it has: a fighter for each free place in front, an archer for
  // each behind, each enrolled in the city, then taken into the stack.
  void Hire()
  {
    const CKelmoraID city = Shelter();
    if (!city.IsValid())
    {
      return;
    }
    MindTheFallen();
    const std::vector<CKelmoraID> hireable = Hireable(city);
    for (const int place : FreePlaces(m_stack))
    {
      // The fighter stands in front (the even places), the archer behind.
      const std::size_t branch = static_cast<std::size_t>(place % 2);
      const std::vector<int> inCity = FreePlaces(city);
      if (RoomInStack() <= 0 || branch >= hireable.size() || inCity.empty())
      {
        return;
      }
      CStackEnrollUnitMsg enrol(hireable[branch], city, inCity.front(), "");
      ASSERT_TRUE(m_game.SendToServer(enrol));
      ASSERT_TRUE(m_game.Settle());
      if (FreePlaces(city).size() == inCity.size())
      {
        return;
      }
      CStackSwapUnitMsg take(city, m_stack, inCity.front(), place);
      ASSERT_TRUE(m_game.SendToServer(take));
      ASSERT_TRUE(m_game.Settle());
    }
  }

  // The lord's capital when a foe's stack near it could take it.
  CKelmoraID CapitalInDanger()
  {
    return OnServer<CKelmoraID>(
        [this](CKelmoraScenarioMap& map)
        {
          const CCapital* capital = GetPlayerCapital(m_lord, &map);
          if (capital == nullptr)
          {
            return CKelmoraID();
          }
          const MapPosition corner = GetFortificationCorner(*capital->GetId(), &map);
          for (const CKelmoraID& id : *GetStackList(&map))
          {
            const CKelStack* stack = FindObjectAs<CKelStack>(&map, &id);
            if (stack != nullptr && stack->GetOwnerId() != nullptr && !(*stack->GetOwnerId() == m_lord) &&
                CellDistance(StackCellForDistance(&map, id), corner) <= kThreatReach &&
                CityAttackChance(&map, id, *capital->GetId()) >= kThreatChance)
            {
              return *capital->GetId();
            }
          }
          return CKelmoraID();
        });
  }

  // While a foe's stack near the capital could take it, the lord hires
  // defenders into its garrison, a fighter in front and an archer behind,
  // as the gold allows.
  void GuardCapital()
  {
    for (CKelmoraID capital = CapitalInDanger(); capital.IsValid(); capital = CapitalInDanger())
    {
      const std::vector<int> free = FreePlaces(capital);
      const std::vector<CKelmoraID> hireable = Hireable(capital);
      if (free.empty() || hireable.empty())
      {
        return;
      }
      const std::size_t branch = std::min(static_cast<std::size_t>(free.front() % 2), hireable.size() - 1);
      CStackEnrollUnitMsg enrol(hireable[branch], capital, free.front(), "");
      ASSERT_TRUE(m_game.SendToServer(enrol));
      ASSERT_TRUE(m_game.Settle());
      if (FreePlaces(capital).size() == free.size())
      {
        return;
      }
    }
  }

  // A careful turn: the lord guards its capital when a foe comes near it,
  // spends its gold on soldiers while in its capital or a village of its
  // own; a wounded army rests in a village of
  // its own; a rested one marches on the nearest neutral village on its
  // side of the map whose garrison has at most three quarters of its hit
  // points, and on the goal once no other is left to it.
  void CarefulTurn()
  {
    const std::vector<VillageView> villages = Villages();
    const StackView stack = Stack();
    if (!stack.found)
    {
      return;
    }
    GuardCapital();
    Hire();
    if (stack.hp * 20 < stack.most * 19)
    {
      Rest(villages);
      return;
    }
    const VillageView* next = nullptr;
    const VillageView* goal = nullptr;
    for (const VillageView& village : villages)
    {
      if (village.goal && !village.own)
      {
        goal = &village;
      }
      else if (village.neutral && village.near && village.guard * 4 <= stack.hp * 3 &&
               (next == nullptr ||
                StepsBetween(village.corner, stack.cell) < StepsBetween(next->corner, stack.cell)))
      {
        next = &village;
      }
    }
    if (next != nullptr || goal != nullptr)
    {
      March(next != nullptr ? *next : *goal);
    }
  }

  // A rushed turn: straight at the goal, whatever its garrison.
  void RushedTurn()
  {
    for (const VillageView& village : Villages())
    {
      if (village.goal && !village.own)
      {
        March(village);
      }
    }
  }

  // Ends the lord's turn; the foe plays its own and the lord's next begins.
  void EndTurn()
  {
    const int infos = m_game.CountReceived(CCmdTurnInfoMsg::kMsgName);
    CReqEndTurnMsg end;
    ASSERT_TRUE(m_game.SendToServer(end));
    ASSERT_TRUE(m_game.PumpUntil(
        [&]
        {
          return m_game.CountReceived(CCmdTurnInfoMsg::kMsgName) >= infos + 2 ||
                 m_game.CountReceived(CCmdScenarioEndMsg::kMsgName) > 0;
        },
        60000));
    ASSERT_TRUE(m_game.Settle());
  }

  // Plays turns until the lord wins, the foe wins or the limit; the turn
  // of the lord's win, 0 when none.
  int Play(int limit, const std::function<void()>& turn)
  {
    for (int number = 1; number <= limit; ++number)
    {
      turn();
      if (Won())
      {
        return number;
      }
      EndTurn();
      if (Won())
      {
        return number;
      }
      // A game the foe won takes no more requests: the lord's stack would
      // stand still to the limit.
      if (Over())
      {
        std::printf("the foe won the game on turn %d\n", number);
        return 0;
      }
      const StackView stack = Stack();
      std::printf("turn %d: stack at %d,%d, %d of %d hit points\n", number, stack.cell.x, stack.cell.y,
                  stack.hp, stack.most);
    }
    return 0;
  }

  TempDir m_dir;
  std::unique_ptr<CTestServerEnvironment> m_environment;
  CGameHarness m_game;
  CKelmoraID m_lord;
  CKelmoraID m_stack;
  unsigned m_seed = 0;
};

// Played with care, the starting army takes the villages on the way,
// rests and grows in them, and takes the goal's village in the turns a new
// player has for a first chapter.
TEST_P(FirstChapterPlay, TheStartingArmyPlayedWithCareWinsInTenToTwentyTurns)
{
  const int won = Play(kMostTurns, [this] { CarefulTurn(); });
  std::printf("%s seed %u: won on turn %d\n", GetParam().file, m_seed, won);
  EXPECT_GE(won, kFewestTurns);
  EXPECT_LE(won, kMostTurns);
  EXPECT_NE(won, 0) << "the chapter is not won by turn " << kMostTurns;
}

// Marching straight on the goal with the army as it starts does not win
// the chapter in its first turns: the orc band holds.
TEST_P(FirstChapterPlay, ARushOnTheGoalDoesNotWinTheFirstTurns)
{
  EXPECT_EQ(Play(kRushTurns, [this] { RushedTurn(); }), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryCampaign, FirstChapterPlay, testing::ValuesIn(kFirstChapters),
                         [](const testing::TestParamInfo<FirstChapter>& info)
                         {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });
}
