#include "Server/Rules/CTerrainSpread.h"

#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/World/TLandmark.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Map/MapCellWord.h"
#include "Scenario/Map/MapTerrain.h"
#include "Server/Rules/CSpreadQueue.h"

#include <cstddef>

namespace
{
// The room the queue starts with: a rod's spread of a few cells never
// needs more; a larger one grows it by doubling.
constexpr std::size_t kQueueRoom = 64;

// The spread grows over these neighbours, in this order.
constexpr MapPosition kSpreadSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// The order in which a crystal and then its guarding rod are looked for
// around a cell.
constexpr MapPosition kGuardSearch[kNeighbourCount] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// The first element of that type on one of the cell's eight neighbours, in
// search order; null when none. Only cells the plan shows occupied are
// searched.
const CKelmoraID* FindAround(const CKelmoraPlan* plan, const MapPosition& cell, int type)
{
  for (const MapPosition& offset : kGuardSearch)
  {
    const MapPosition next = Offset(cell, offset);
    if (!plan->IsOccupied(next))
    {
      continue;
    }
    if (const CKelmoraID* found = plan->FindObjectAt(next, type))
    {
      return found;
    }
  }
  return nullptr;
}

bool IsVisited(const std::vector<std::uint64_t>& visited, std::size_t index)
{
  return (visited[index / 64] >> (index % 64) & 1u) != 0;
}

void MarkVisited(std::vector<std::uint64_t>* visited, std::size_t index)
{
  (*visited)[index / 64] |= std::uint64_t{1} << (index % 64);
}

std::size_t BlockCount(int side)
{
  if (side <= 0)
  {
    return 0;
  }
  const auto across =
      static_cast<std::size_t>((side + CKelmoraMapBlock::kWidth - 1) / CKelmoraMapBlock::kWidth);
  const auto down =
      static_cast<std::size_t>((side + CKelmoraMapBlock::kHeight - 1) / CKelmoraMapBlock::kHeight);
  return across * down;
}
}

// What a spread needs while it runs, kept by each thread for its next
// spread so that a rod's spread of a few cells allocates and clears almost
// nothing: the visited cells (one bit per cell of the map, row by row), the
// queue, and the map's blocks by block index as looked up, each with the
// stamp of the spread that looked it up (a slot with another stamp is not
// looked up yet for this spread, so spreads living at the same time on one
// thread only look blocks up again).
struct CTerrainSpread::SScratch
{
  struct SBlockSlot
  {
    const CKelmoraMapBlock* block = nullptr;
    std::uint64_t stamp = 0;
  };

  std::vector<std::uint64_t> visited;
  CSpreadQueue queue{1, kQueueRoom};
  std::vector<SBlockSlot> blocks;
  std::uint64_t lastStamp = 0;

  static SScratch& OfThisThread()
  {
    thread_local SScratch scratch;
    return scratch;
  }
};

CTerrainSpread::CTerrainSpread(const IKelmoraObjectMap* objectMap, const MapPosition& centre,
                               const LTerrainCategory& terrain)
    : m_objectMap(objectMap), m_map(GetKelmoraMap(objectMap)), m_plan(GetKelmoraPlan(objectMap)),
      m_centre(centre), m_terrain(terrain), m_scratch(&SScratch::OfThisThread()),
      m_blockStamp(++m_scratch->lastStamp)
{
  m_side = m_map != nullptr ? m_map->GetSide() : 0;
  if (m_scratch->blocks.size() < BlockCount(m_side))
  {
    m_scratch->blocks.resize(BlockCount(m_side));
  }
  m_groundTakesSpread.fill(-1);
  m_terrainIsOwn.fill(-1);
  if (m_plan == nullptr)
  {
    return;
  }
  const CKelmoraID* spreader = m_plan->FindObjectAt(centre, CFortification::kIdType);
  if (spreader == nullptr)
  {
    spreader = m_plan->FindObjectAt(centre, CKelRod::kIdType);
  }
  if (spreader != nullptr)
  {
    m_spreader = *spreader;
  }
}

void CTerrainSpread::Compute(std::vector<MapPosition>* cells, int count)
{
  cells->clear();
  // A count of 0 or less converts nothing. Tested only after a cell was
  // added, it was never reached and converted every cell the spread could
  // reach: a village taken with T_CAPTURE below 100 (its quotient 0) turned
  // the whole map.
  if (count <= 0 || m_map == nullptr || m_plan == nullptr || !IsInsideSquare(m_side, m_centre))
  {
    return;
  }
  const std::size_t area = static_cast<std::size_t>(m_side) * static_cast<std::size_t>(m_side);
  std::vector<std::uint64_t>& visited = m_scratch->visited;
  visited.assign((area + 63) / 64, 0);
  CSpreadQueue& queue = m_scratch->queue;
  queue.Reset(1);
  MarkVisited(&visited, CellIndex(m_centre));
  MapPosition current = m_centre;
  bool own = false;
  for (;;)
  {
    for (const MapPosition& step : kSpreadSteps)
    {
      const MapPosition next = Offset(current, step);
      if (IsInsideSquare(m_side, next))
      {
        queue.Push(next);
      }
    }
    bool accepted = false;
    while (!accepted && !queue.IsEmpty())
    {
      const CSpreadQueue::Entry entry = queue.Pop();
      const std::size_t index = CellIndex(entry.cell);
      if (IsVisited(visited, index))
      {
        continue;
      }
      MarkVisited(&visited, index);
      if (Takes(entry.cell, &own))
      {
        accepted = true;
        current = entry.cell;
      }
    }
    if (!accepted)
    {
      return;
    }
    if (!own)
    {
      cells->push_back(current);
      if (static_cast<int>(cells->size()) == count)
      {
        return;
      }
    }
  }
}

bool CTerrainSpread::CanSpreadInto(const MapPosition& cell) const
{
  std::uint32_t word = 0;
  return m_plan != nullptr && GetCellWord(&word, cell) && GroundTakesSpread(word) && ElementsAllow(cell);
}

bool CTerrainSpread::IsPlayerTerrain(const MapPosition& cell) const
{
  std::uint32_t word = 0;
  return GetCellWord(&word, cell) && TerrainIsOwn(word);
}

bool CTerrainSpread::Takes(const MapPosition& cell, bool* own) const
{
  std::uint32_t word = 0;
  if (!GetCellWord(&word, cell) || !GroundTakesSpread(word) || !ElementsAllow(cell))
  {
    return false;
  }
  *own = TerrainIsOwn(word);
  return true;
}

bool CTerrainSpread::ElementsAllow(const MapPosition& cell) const
{
  // The tests are free of side effects, so the elements on the cell and
  // around it are only looked for when the plan shows some there.
  if (!m_plan->IsAnyOccupiedAround(cell))
  {
    return true;
  }
  const bool onCell =
      !m_plan->IsOccupied(cell) || (IsSpreaderOrNone(m_plan->FindObjectAt(cell, CKelRod::kIdType)) &&
                                    m_plan->FindObjectAt(cell, CKelCrystal::kIdType) == nullptr &&
                                    IsSpreaderOrNone(m_plan->FindObjectAt(cell, CFortification::kIdType)) &&
                                    !IsUnderMountainLandmark(cell));
  return onCell && !IsCrystalGuardedNearby(cell);
}

bool CTerrainSpread::TerrainIsOwn(std::uint32_t word) const
{
  return AnswerOnce(&m_terrainIsOwn, MapCellWord::Get(word, MapCellWord::kTerrain),
                    [this](int id)
                    {
                      const LTerrainCategory terrain = TerrainFromId(id);
                      return terrain.IsBound() && terrain == m_terrain;
                    });
}

bool CTerrainSpread::IsSpreaderOrNone(const CKelmoraID* element) const
{
  return element == nullptr || *element == m_spreader;
}

bool CTerrainSpread::GroundTakesSpread(std::uint32_t word) const
{
  return AnswerOnce(&m_groundTakesSpread, MapCellWord::Get(word, MapCellWord::kGround),
                    [](int id)
                    {
                      const LGroundCategory ground = GroundFromId(id);
                      return ground.IsBound() && ground != LGroundCategory::L_MOUNTAIN &&
                             ground != LGroundCategory::L_WATER;
                    });
}

bool CTerrainSpread::GetCellWord(std::uint32_t* word, const MapPosition& cell) const
{
  if (m_map == nullptr || !IsInsideSquare(m_side, cell))
  {
    return false;
  }
  const std::size_t index =
      static_cast<std::size_t>(cell.y / CKelmoraMapBlock::kHeight) *
          static_cast<std::size_t>((m_side + CKelmoraMapBlock::kWidth - 1) / CKelmoraMapBlock::kWidth) +
      static_cast<std::size_t>(cell.x / CKelmoraMapBlock::kWidth);
  SScratch::SBlockSlot& slot = m_scratch->blocks[index];
  if (slot.stamp != m_blockStamp)
  {
    slot = {m_map->FindBlock(cell, m_objectMap), m_blockStamp};
  }
  const CKelmoraMapBlock* block = slot.block;
  return block != nullptr && block->GetWord(word, cell);
}

template <class Test>
bool CTerrainSpread::AnswerOnce(std::array<std::int8_t, 8>* answers, int value, Test test)
{
  std::int8_t& answer = (*answers)[static_cast<std::size_t>(value) & 7u];
  if (answer < 0)
  {
    answer = test(value) ? 1 : 0;
  }
  return answer != 0;
}

bool CTerrainSpread::IsCrystalGuardedNearby(const MapPosition& cell) const
{
  const CKelmoraID* crystalId = FindAround(m_plan, cell, CKelCrystal::kIdType);
  const CKelCrystal* crystal = FindObjectAs<CKelCrystal>(m_objectMap, crystalId);
  if (crystal == nullptr || crystal->GetPosition() == nullptr)
  {
    return false;
  }
  return !IsSpreaderOrNone(FindAround(m_plan, *crystal->GetPosition(), CKelRod::kIdType));
}

bool CTerrainSpread::IsUnderMountainLandmark(const MapPosition& cell) const
{
  const CKelLandmark* landmark =
      FindObjectAs<CKelLandmark>(m_objectMap, m_plan->FindObjectAt(cell, CKelLandmark::kIdType));
  if (landmark == nullptr || landmark->GetTypeId() == nullptr)
  {
    return false;
  }
  const TLandmark* type =
      FindRecord<TLandmark>(LoadedTable(&CGlobalData::GetLandmarks), *landmark->GetTypeId());
  return type != nullptr && type->IsMountain();
}

std::size_t CTerrainSpread::CellIndex(const MapPosition& cell) const
{
  return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(m_side) +
         static_cast<std::size_t>(cell.x);
}
