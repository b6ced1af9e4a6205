// bench-links: Server Client Scenario Data Base Platform
// What the shared rules cost a player each turn on the 96-cell sample
// scenario "greatmarch" (ZV_ROOT, or build/root when it is not set), its
// first player brought up to 20 stacks:
// - refogging the player (the whole fog covered, then uncovered around its
//   cities and stacks), beside a plain per-cell loop over the same squares
//   in a byte grid;
// - the paths of one of its stacks to every cell within 10 of it, with
//   the reachable end of each (how far the stack gets this turn, as the
//   computer players ask for every stack), beside a plain Dijkstra search
//   to each cell over the stack's cost grid (zones of control included),
//   found once beforehand, cut where the movement points run out.
#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "BenchCompare.h"
#include "BenchGameData.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Texts/Language.h"
#include "Data/Units/IUsStackLeader.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Map/CKelPathFinder.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/CellMask.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CKelStreamEnvFile.h"
#include "Scenario/Units/CKelUnit.h"
#include "Server/Rules/CStackMovePath.h"
#include "Server/Rules/Directions.h"
#include "Server/Rules/Fog.h"
#include "Server/Rules/Scouting.h"
#include "Server/Rules/StackPathCells.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Gives the first player of a loaded scenario twenty stacks and times two of the server's rules on
// it against plain loops. The game data must be loaded before the scenario is filled, because the
// new leaders' type comes from CGlobalData. For the fog, CollectSquares gathers what the plain
// loop needs, and RefogPlayer runs against PlainRefog; for the paths, CostGrid does the same for
// PlainReachAll, which runs against OurReach. The cells seen and targets reached are printed for
// both sides, so a difference in results shows beside the times. The registered benchmarks use the
// same scenario through g_scenario.
const CKelmoraID kScenario("S203SC0000");
constexpr int kStacks = 20;
constexpr int kReach = 10;

// Takes the first type, in the table's own order, that casts to a stack leader, and returns an
// empty identifier when there is none. The choice affects the work measured, as the leader's
// scouting range sets the size of a stack's square.
CKelmoraID FirstLeaderType()
{
  for (const auto& entry : *CGlobalData::Get()->GetUnitTypes())
  {
    if (CastToStackLeader(dynamic_cast<IUsUnit*>(entry.second)) != nullptr)
    {
      return entry.first;
    }
  }
  return {};
}

// The sample scenario with its first player leading kStacks stacks: new
// ones stand on free cells of a coarse grid over the map.
struct PlayerScenario
{
  CKelmoraScenarioMap objects{kScenario};
  CKelmoraID player;
  // The stacks made by FillStacks, in order of creation; the first is the one whose paths are
  // measured.
  std::vector<CKelmoraID> added;

  bool Load()
  {
    const std::string path = (BenchRoot() / "Exports" / "greatmarch.sg").string();
    CKelStreamEnvFile env(path.c_str(), &kScenario);
    const CKelPlayerList* players = nullptr;
    // The order of the tests matters: the player list is looked up only after the objects have
    // streamed in, and its first entry is read only when the list exists and is not empty.
    if (!objects.Stream(&env) || (players = GetPlayerList(&objects)) == nullptr ||
        players->Begin() == players->End())
    {
      return false;
    }
    player = *players->Begin();
    return FillStacks();
  }

  // Counts the player's stacks afresh from the scenario's list, so the stacks it came with count
  // towards the twenty as well as the new ones. Entries without an object or an owner are passed
  // over.
  int CountOwnStacks() const
  {
    int count = 0;
    for (const CKelmoraID& id : *GetStackList(&objects))
    {
      const CKelStack* stack = FindObjectAs<CKelStack>(&objects, &id);
      count += stack != nullptr && stack->GetOwnerId() != nullptr && *stack->GetOwnerId() == player ? 1 : 0;
    }
    return count;
  }

  bool FillStacks()
  {
    const CKelmoraID leaderType = FirstLeaderType();
    const int category = kScenario.GetCategory();
    const int index = kScenario.GetCategoryIndex();
    int number = 900;
    const int side = GetKelmoraMap(&objects)->GetSide();
    // Candidates start at (6, 6), 13 cells apart across and 17 down. On a side of 96 that is x =
    // 6, 19 and so on to 84 and y = 6, 23 and so on to 91: 7 by 6, or 42 cells to find the free
    // ones among. Both loops stop as soon as the player has enough stacks.
    for (int y = 6; y < side && CountOwnStacks() < kStacks; y += 17)
    {
      for (int x = 6; x < side && CountOwnStacks() < kStacks; x += 13)
      {
        if (!IsCellEnterable(&objects, nullptr, {x, y}))
        {
          continue;
        }
        // The leader and its stack share one number and differ in the type part; the number moves
        // on only after the second identifier is made.
        const CKelmoraID unitId = CKelmoraID::FromParts(category, index, CKelUnit::kIdType, number);
        const CKelmoraID stackId = CKelmoraID::FromParts(category, index, CKelStack::kIdType, number++);
        auto* leader = new CKelUnit(&unitId);
        auto* stack = new CKelStack(&stackId);
        // The steps run strictly in this order: the leader is in the map and created before the
        // stack that takes its identifier, and the stack joins the list and the plan only once it
        // is created. The first step that fails ends the fill, and Load fails with it.
        if (!objects.InsertObject(leader) || !leader->Create(&objects, leaderType, CTurnNumber(0)) ||
            !objects.InsertObject(stack) || !stack->Create(&objects, unitId, &player, {x, y}) ||
            !GetStackList(&objects)->Add(&objects, stackId) || !GetKelmoraPlan(&objects)->AddElement(stack))
        {
          return false;
        }
        added.push_back(stackId);
      }
    }
    // A player who already had twenty stacks would get no new one, and the measurements need added
    // to have a first element. More than twenty fails too.
    return CountOwnStacks() == kStacks && !added.empty();
  }
};

// The squares that the player's cities and stacks see.
struct Square
{
  MapRect rect;
  // How many cells the view extends beyond rect on each side.
  int radius;
};

// Gathers the input of the plain loop ahead of the timing, so that loop pays for no object
// look-ups.
std::vector<Square> CollectSquares(const PlayerScenario& scenario)
{
  std::vector<Square> squares;
  const IKelmoraObjectMap* map = &scenario.objects;
  const CFortificationList* cities = GetFortificationList(map);
  for (auto it = cities->Begin(); it != cities->End(); ++it)
  {
    const CFortification* city = FindObjectAs<CFortification>(map, &*it);
    if (city != nullptr && city->GetOwnerId() != nullptr && *city->GetOwnerId() == scenario.player)
    {
      squares.push_back({MakeRect(*city->GetPosition(), *city->GetSize()), city->GetScoutRange(map)});
    }
  }
  for (const CKelmoraID& id : *GetStackList(map))
  {
    const CKelStack* stack = FindObjectAs<CKelStack>(map, &id);
    // A stack inside another object adds no square of its own, and one whose leader type is not
    // found has no scouting range to use.
    if (stack != nullptr && stack->GetOwnerId() != nullptr && *stack->GetOwnerId() == scenario.player &&
        stack->GetInsideId() == nullptr && stack->FindLeaderType(map) != nullptr)
    {
      squares.push_back({MakeRect(*stack->GetPosition(), *stack->GetSize()),
                         stack->FindLeaderType(map)->GetScoutingRange()});
    }
  }
  return squares;
}

// The plain refog: every cell covered, then each square without its
// corners uncovered, cell by cell.
int PlainRefog(std::vector<unsigned char>& fog, int side, const std::vector<Square>& squares)
{
  // Covers everything again on each call, so repeated runs do the same work.
  fog.assign(static_cast<std::size_t>(side) * side, 1);
  for (const Square& s : squares)
  {
    // The right and bottom of rect are taken as one past its last cell, hence the -1. A single
    // cell at (10, 10), with right and bottom 11 and radius 3, gives 7 to 13 both ways: 49 cells,
    // of which 45 remain without the corners.
    const int left = s.rect.left - s.radius;
    const int top = s.rect.top - s.radius;
    const int right = s.rect.right + s.radius - 1;
    const int bottom = s.rect.bottom + s.radius - 1;
    for (int y = top; y <= bottom; ++y)
    {
      for (int x = left; x <= right; ++x)
      {
        // Corners are those of the full square, even where it hangs over the map's edge; clipping
        // it first would drop the wrong cells.
        const bool corner = (x == left || x == right) && (y == top || y == bottom);
        if (!corner && x >= 0 && y >= 0 && x < side && y < side)
        {
          fog[static_cast<std::size_t>(y) * side + x] = 0;
        }
      }
    }
  }
  int seen = 0;
  for (unsigned char cell : fog)
  {
    seen += cell == 0 ? 1 : 0;
  }
  return seen;
}

// Reads back the fog left by the last RefogPlayer, for comparison with the plain loop's count.
int CountSeen(const PlayerScenario& scenario)
{
  const CKelmoraMapFog* fog = GetPlayerFogMap(&scenario.objects, scenario.player);
  int seen = 0;
  for (int y = 0; y < fog->GetSide(); ++y)
  {
    for (int x = 0; x < fog->GetSide(); ++x)
    {
      // Starts as covered, so a cell that GetFog leaves unset is not counted as seen.
      bool covered = true;
      fog->GetFog(&covered, {x, y});
      seen += covered ? 0 : 1;
    }
  }
  return seen;
}

// The cells of a square of 21 by 21 around the given one, without the cell itself: 440 in open
// map, fewer near an edge. Around (6, 6) both coordinates run from 0 to 16, which leaves 288.
// PlainReach relies on the start not being among them.
std::vector<MapPosition> TargetsAround(const MapPosition& cell, int side)
{
  std::vector<MapPosition> targets;
  for (int y = cell.y - kReach; y <= cell.y + kReach; ++y)
  {
    for (int x = cell.x - kReach; x <= cell.x + kReach; ++x)
    {
      if (IsInsideSquare(side, {x, y}) && !(MapPosition{x, y} == cell))
      {
        targets.push_back({x, y});
      }
    }
  }
  return targets;
}

// Our paths: the reachable end of each; the number of targets reached.
int OurReach(PlayerScenario& scenario, const CKelmoraID& stackId, const std::vector<MapPosition>& targets)
{
  int reached = 0;
  for (const MapPosition& target : targets)
  {
    const CStackMovePath path(&scenario.objects, stackId, target, false, true, false);
    // A path that stops short still has a reachable end, so the target counts only when that end
    // is the target itself.
    reached += path.EndsAtReachable() && path.GetReachableEnd() == target ? 1 : 0;
  }
  return reached;
}

// The stack's cost grid with the zones of control closed, as its search sees it.
std::vector<int> CostGrid(PlayerScenario& scenario, const CKelStack& stack, int side)
{
  CellMask blocked;
  CellMask passable;
  // Both masks start empty, so the marks in them come from MarkStackCells alone.
  ClearCellMask(blocked);
  ClearCellMask(passable);
  StackPathMarking marking;
  marking.mover = stack.GetId();
  marking.player = stack.GetOwnerId();
  marking.closeZones = true;
  MarkStackCells(&scenario.objects, marking, blocked, passable);
  CKelPathFinder finder(&scenario.objects, *stack.GetId(), blocked, passable);
  // A snapshot, stored row by row, in which 0 stands for a cell that cannot be entered. It holds
  // only as long as nothing on the map moves, which is the case during the measurements.
  std::vector<int> costs(static_cast<std::size_t>(side) * side);
  for (int y = 0; y < side; ++y)
  {
    for (int x = 0; x < side; ++x)
    {
      costs[static_cast<std::size_t>(y) * side + x] = finder.GetCellCost({x, y});
    }
  }
  return costs;
}

// Dijkstra from the start to the target (eight neighbours, diagonals a
// little dearer), then the walk along the found path until the movement
// points run out; true when the target itself is reached this turn.
bool PlainReach(const std::vector<int>& costs, int side, const MapPosition& start, const MapPosition& target,
                int movement, std::vector<float>& distance, std::vector<int>& parent)
{
  using Entry = std::pair<float, int>;
  // The two tables are read together by index; a step with both parts non-zero is a diagonal.
  static constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
  static constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
  const int from = start.y * side + start.x;
  const int to = target.y * side + target.x;
  // A closed target can never be entered, and without this test the search would flood all
  // reachable cells before giving up.
  if (costs[static_cast<std::size_t>(to)] == 0)
  {
    return false;
  }
  // The caller's vectors are reset but keep their storage, so only the first target has to
  // allocate them.
  distance.assign(static_cast<std::size_t>(side) * side, std::numeric_limits<float>::infinity());
  parent.assign(static_cast<std::size_t>(side) * side, -1);
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  distance[static_cast<std::size_t>(from)] = 0;
  open.push({0.0f, from});
  while (!open.empty())
  {
    const auto [d, cell] = open.top();
    open.pop();
    // A cell is pushed again whenever a shorter way to it turns up, and the older entry stays in
    // the heap. If it was pushed at 5 and later at 4, the 4 comes out first and the 5 is dropped
    // here.
    if (d > distance[static_cast<std::size_t>(cell)])
    {
      continue;
    }
    // Entries come out in order of distance and no step has a negative cost, so the target's
    // distance is final once it comes out.
    if (cell == to)
    {
      break;
    }
    for (int i = 0; i < 8; ++i)
    {
      const int x = cell % side + kDx[i];
      const int y = cell / side + kDy[i];
      const int next = y * side + x;
      // Both coordinates must be tested before the cost is read, as the index alone does not show
      // a step over the edge: with side 96, x = -1 and y = 3 give 287, the last cell of row 2.
      if (x < 0 || y < 0 || x >= side || y >= side || costs[static_cast<std::size_t>(next)] == 0)
      {
        continue;
      }
      // A step pays for the cell it enters, not the one it leaves. Entering a cell of cost 2 adds
      // 2, or 2.4142 on a diagonal.
      const float g =
          d + static_cast<float>(costs[static_cast<std::size_t>(next)]) + (kDx[i] && kDy[i] ? 0.4142f : 0);
      if (g < distance[static_cast<std::size_t>(next)])
      {
        distance[static_cast<std::size_t>(next)] = g;
        parent[static_cast<std::size_t>(next)] = cell;
        open.push({g, next});
      }
    }
  }
  // No parent means the search ran dry before it found the target. The start has no parent either,
  // so a target equal to the start would also give false.
  if (parent[static_cast<std::size_t>(to)] < 0)
  {
    return false;
  }
  std::vector<int> walk;
  // Follows the parents back from the target. The start is left out because the stack already
  // stands there and pays nothing for it.
  for (int cell = to; cell != from; cell = parent[static_cast<std::size_t>(cell)])
  {
    walk.push_back(cell);
  }
  int spent = 0;
  for (auto it = walk.rbegin(); it != walk.rend(); ++it)
  {
    // The points are tested before the step is paid for, so any point left is enough to enter the
    // next cell, even a dearer one. With 5 points and costs 2, 2 and 3, the third step begins with
    // 4 spent and is made; a fourth would begin with 7 spent and fail. The diagonal surcharge
    // shapes the route but is not charged here.
    if (spent >= movement)
    {
      return false;
    }
    spent += costs[static_cast<std::size_t>(*it)];
  }
  return true;
}

// Searches anew for each target, as OurReach also builds a path for each, and shares only the two
// work vectors between searches.
int PlainReachAll(const std::vector<int>& costs, int side, const MapPosition& start,
                  const std::vector<MapPosition>& targets, int movement)
{
  std::vector<float> distance;
  std::vector<int> parent;
  int reached = 0;
  for (const MapPosition& target : targets)
  {
    reached += PlainReach(costs, side, start, target, movement, distance, parent) ? 1 : 0;
  }
  return reached;
}

// Benchmark functions receive nothing but their state, so the scenario reaches them through this
// pointer. It refers to a local of main and is set before RunBenchmarks is called.
PlayerScenario* g_scenario = nullptr;

void BM_RefogPlayer(benchmark::State& state)
{
  for (auto _ : state)
  {
    benchmark::DoNotOptimize(RefogPlayer(&g_scenario->objects, g_scenario->player));
  }
}
BENCHMARK(BM_RefogPlayer)->Unit(benchmark::kMicrosecond);

void BM_StackPathWithReachableEnd(benchmark::State& state)
{
  const CKelmoraID stackId = g_scenario->added.front();
  const CKelStack* stack = FindObjectAs<CKelStack>(&g_scenario->objects, &stackId);
  const std::vector<MapPosition> targets =
      TargetsAround(*stack->GetPosition(), GetKelmoraMap(&g_scenario->objects)->GetSide());
  std::size_t next = 0;
  for (auto _ : state)
  {
    // Goes round the targets, so the reported time averages near and far ones.
    const CStackMovePath path(&g_scenario->objects, stackId, targets[next++ % targets.size()], false, true,
                              false);
    benchmark::DoNotOptimize(path.GetReachableEnd());
  }
}
BENCHMARK(BM_StackPathWithReachableEnd)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
  if (!LoadBenchGameData())
  {
    std::fprintf(stderr, "the game data in %s does not load\n", BenchRoot().c_str());
    return 1;
  }
  PlayerScenario scenario;
  if (!scenario.Load())
  {
    std::fprintf(stderr, "the sample scenario greatmarch does not load from %s\n", BenchRoot().c_str());
    return 1;
  }
  g_scenario = &scenario;
  const int side = GetKelmoraMap(&scenario.objects)->GetSide();

  const std::vector<Square> squares = CollectSquares(scenario);
  std::vector<unsigned char> plainFog;
  int plainSeen = 0;
  const double refog = bench::BestMicros([&] { RefogPlayer(&scenario.objects, scenario.player); });
  const double plainRefog = bench::BestMicros([&] { plainSeen = PlainRefog(plainFog, side, squares); });
  // Both counts come from the last timed run of their side; every run starts from the same
  // scenario and so repeats the same result.
  std::printf(
      "refog of a player with %d stacks and %zu squares on a %dx%d map: %d cells seen (plain loop %d)\n",
      kStacks, squares.size(), side, side, CountSeen(scenario), plainSeen);
  bench::PrintRatio("scouting and fog of the player", "plain per-cell loop", refog, plainRefog);

  const CKelmoraID stackId = scenario.added.front();
  const CKelStack* stack = FindObjectAs<CKelStack>(&scenario.objects, &stackId);
  const std::vector<MapPosition> targets = TargetsAround(*stack->GetPosition(), side);
  // Built outside the timing, so the plain search is charged only for searching, while each of our
  // paths includes whatever its constructor prepares.
  const std::vector<int> costs = CostGrid(scenario, *stack, side);
  int ourReached = 0;
  int plainReached = 0;
  const double ours = bench::BestMicros([&] { ourReached = OurReach(scenario, stackId, targets); }, 5);
  const double plain = bench::BestMicros(
      [&]
      { plainReached = PlainReachAll(costs, side, *stack->GetPosition(), targets, stack->GetMovement()); },
      5);
  std::printf("paths of a stack with %d movement points to %zu cells around it: %d reached this turn "
              "(plain Dijkstra %d)\n",
              stack->GetMovement(), targets.size(), ourReached, plainReached);
  bench::PrintRatio("stack paths with reachable ends", "plain Dijkstra over the cost grid", ours, plain);
  return bench::RunBenchmarks(argc, argv);
}
