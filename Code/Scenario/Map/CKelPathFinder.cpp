/*
 * Answers what it costs a stack's leader to enter a map cell, 0 meaning that it cannot. The
 * constructor for a stack looks up the leader once and keeps its life state and ground abilities;
 * GetCellCost then checks bounds and a cache before leaving the work to GetCellMoveCost. Costs
 * stay cached for the finder's life, so later changes to the map or the masks do not show in cells
 * already asked about. The masks are kept as pointers and must outlive the queries.
 */
#include "Scenario/Map/CKelPathFinder.h"

#include "Data/Enums/Enumerations.h"
#include "Data/Units/IUsStackLeader.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Units/CKelUnit.h"

#include <cstring>

namespace
{
// The map elements that no stack walks over: fortifications, landmarks,
// bags, sites (42), ruins (44), rods (48) and crystals (50).
constexpr int kBlockingTypes[] = {
    CFortification::kIdType, CKelLandmark::kIdType, CKelBag::kIdType, 42, 44, 48, 50};
constexpr int kBlockingTypeCount = static_cast<int>(sizeof kBlockingTypes / sizeof kBlockingTypes[0]);

// Costs by ground for a living leader with the ground's ability, a living
// one without it, and a dead one.
struct GroundCosts
{
  int withAbility;
  int without;
  int dead;
};
constexpr GroundCosts kPlainCosts{2, 2, 4};
constexpr GroundCosts kForestCosts{2, 4, 8};
// A cost has to fit the four bits a cell gets in the cache, so 15 is the ceiling; 12 is the
// largest used here.
constexpr GroundCosts kWaterCosts{2, 6, 12};
constexpr int kPlainRoadCost = 1;
}

CKelPathFinder::CKelPathFinder(const IKelmoraObjectMap* objectMap, const CKelmoraID& stackId,
                               const uint8_t* forbidden, const uint8_t* passable)
    : m_stack(stackId), m_forbidden(forbidden), m_passable(passable)
{
  FindMap(objectMap);
  const CKelStack* stack = FindObjectAs<CKelStack>(objectMap, &m_stack);
  const CKelUnit* leader = stack != nullptr ? stack->FindLeader(objectMap) : nullptr;
  const IUsStackLeader* leaderType = stack != nullptr ? stack->FindLeaderType(objectMap) : nullptr;
  // Leaves before m_hasLeader is set; while that flag is false, GetCellMoveCost answers 0 for each
  // cell.
  if (leader == nullptr || leaderType == nullptr)
  {
    return;
  }
  m_hasLeader = true;
  m_leaderAlive = leader->IsAlive();
  m_plainAbility = leaderType->HasMoveAbility(&LGroundCategory::L_PLAIN);
  m_forestAbility = leaderType->HasMoveAbility(&LGroundCategory::L_FOREST);
  m_waterAbility = leaderType->HasMoveAbility(&LGroundCategory::L_WATER);
}

// Assumes a living leader without looking up a stack. With the invalid identifier as its own, a
// stack standing on a cell blocks it unless the passable mask lifts that.
CKelPathFinder::CKelPathFinder(const IKelmoraObjectMap* objectMap, const uint8_t* forbidden,
                               const uint8_t* passable)
    : m_stack(CKelmoraID::Invalid()), m_forbidden(forbidden), m_passable(passable), m_hasLeader(true),
      m_leaderAlive(true)
{
  FindMap(objectMap);
}

void CKelPathFinder::FindMap(const IKelmoraObjectMap* objectMap)
{
  // A byte holds two cells, so the unknown mark goes into both halves.
  std::memset(m_cache, kUnknown << 4 | kUnknown, sizeof m_cache);
  m_objectMap = objectMap;
  m_map = GetKelmoraMap(objectMap);
  m_plan = GetKelmoraPlan(objectMap);
}

CKelPathFinder::~CKelPathFinder()
{
  m_map = nullptr;
  m_plan = nullptr;
  m_objectMap = nullptr;
  m_forbidden = nullptr;
  m_passable = nullptr;
}

int CKelPathFinder::GetCellCost(const GridPos& cell)
{
  // Bounds come first because the coordinates index m_cache; cells outside get 0 and are not
  // cached.
  if (m_map == nullptr || !m_map->IsInside(cell) || !IsInsideSquare(kCellMaskSide, cell))
  {
    return 0;
  }
  uint8_t& byte = m_cache[cell.y * kCacheRowBytes + cell.x / 2];
  // Even columns use the high half, odd ones the low: x = 4 and x = 5 share byte 2 of their row,
  // with shifts 4 and 0.
  const int shift = cell.x % 2 == 0 ? 4 : 0;
  const int cached = (byte >> shift) & 0x0F;
  if (cached != kUnknown)
  {
    return cached;
  }
  const int cost = GetCellMoveCost(cell);
  // Clears only this cell's half, keeping the neighbour's: cost 12 with shift 4 over a low half of
  // 6 gives 0xC6.
  byte = static_cast<uint8_t>((byte & ~(0x0F << shift)) | (cost << shift));
  return cost;
}

bool CKelPathFinder::IsBlocked(const MapPosition& cell) const
{
  // A missing plan counts as blocked, which also protects the uses of m_plan below and in
  // GetCellMoveCost.
  if (IsCellMaskBitSet(m_forbidden, cell) || m_plan == nullptr ||
      m_plan->HasElementOfTypesAt(cell, kBlockingTypes, kBlockingTypeCount))
  {
    return true;
  }
  const CKelmoraID* stack = m_plan->FindObjectAt(cell, CKelStack::kIdType);
  // The finder's own stack does not block its cell. The passable mask lifts only blocking by
  // another stack, not the forbidden mask or the elements tested above.
  return stack != nullptr && *stack != m_stack && !IsCellMaskBitSet(m_passable, cell);
}

int CKelPathFinder::GetCellMoveCost(const MapPosition& cell) const
{
  LGroundCategory ground;
  if (!m_hasLeader || !m_map->IsInside(cell) || IsBlocked(cell) ||
      !m_map->GetGround(&ground, cell, m_objectMap))
  {
    return 0;
  }
  const GroundCosts* costs = nullptr;
  bool ability = false;
  if (ground == LGroundCategory::L_PLAIN)
  {
    costs = &kPlainCosts;
    ability = m_plainAbility;
  }
  else if (ground == LGroundCategory::L_FOREST)
  {
    costs = &kForestCosts;
    ability = m_forestAbility;
  }
  else if (ground == LGroundCategory::L_WATER)
  {
    costs = &kWaterCosts;
    ability = m_waterAbility;
  }
  else
  {
    return 0;
  }
  // Being dead outweighs ability and road: a dead leader with the forest ability still pays 8 in
  // forest.
  if (!m_leaderAlive)
  {
    return costs->dead;
  }
  if (ability)
  {
    return costs->withAbility;
  }
  const bool road = m_plan->FindObjectAt(cell, CKelRoad::kIdType) != nullptr;
  // Comparing the table pointer limits the road to plain: there it lowers 2 to 1, while forest
  // with a road stays at 4.
  return costs == &kPlainCosts && road ? kPlainRoadCost : costs->without;
}

bool IsCellEnterable(const IKelmoraObjectMap* objectMap, const CKelmoraID* stackId, const MapPosition& cell)
{
  if (stackId == nullptr)
  {
    // Each call builds a finder with a fresh cache for a single cell, so for many cells it is
    // cheaper to keep one finder.
    return CKelPathFinder(objectMap, nullptr, nullptr).GetCellCost(cell) != 0;
  }
  return CKelPathFinder(objectMap, *stackId, nullptr, nullptr).GetCellCost(cell) != 0;
}
