/*
 * Re-shows parts of the strategic map as scenario objects change. The constructor copies the
 * terrain blocks and the local player's fog, so the first change reported has something to be
 * compared with. OnObjectChanged picks a handler by the type in the object's id; the handler
 * compares the new state with the kept one, calls the display where they differ and stores the new
 * state. Stacks and fortifications start out unrecorded, so their first report shows them.
 */
#include "App/Phases/MapViewUpdater.h"

#include "App/Phases/IMapViewDisplay.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Stacks/CKelStack.h"

#include <set>

namespace
{
constexpr int kMapBlock = CKelmoraMapBlock::kIdType;
constexpr int kFortification = CFortification::kIdType;
constexpr int kFog = CKelmoraMapFog::kIdType;
constexpr int kStack = CKelStack::kIdType;
// Roads, landmarks, bags, sites, ruins, tombs and rods: shown as they are.
constexpr int kPlainElements[] = {30, 36, 40, 42, 44, 46, 48};
}

// Without a map in the scenario no block is recorded, and without a fog for the player m_fog stays
// null; neither stops the construction.
MapViewUpdater::MapViewUpdater(const IKelmoraObjectMap* objectMap, const CKelmoraID& player,
                               std::unique_ptr<IMapViewDisplay> display)
    : m_objectMap(objectMap), m_player(player), m_display(std::move(display))
{
  const CKelmoraMap* map = FindScenarioContainer<CKelmoraMap>(objectMap, CKelmoraScenario::MAP);
  if (map != nullptr)
  {
    // Steps from block origin to block origin, since a block's id is made from the map's id and
    // its origin. An origin with no block behind it is left out of m_blocks.
    for (int y = 0; y < map->GetSide(); y += CKelmoraMapBlock::kHeight)
      for (int x = 0; x < map->GetSide(); x += CKelmoraMapBlock::kWidth)
      {
        const CKelmoraID id = CKelmoraMapBlock::MakeId(*map->GetId(), MapPosition{x, y});
        if (const CKelmoraMapBlock* block = FindObjectAs<CKelmoraMapBlock>(objectMap, &id))
          m_blocks[id] = CopyBlock(*block);
      }
  }
  const CKelPlayer* local = FindObjectAs<CKelPlayer>(objectMap, &m_player);
  if (local != nullptr && local->GetFogId() != nullptr)
  {
    m_fogId = *local->GetFogId();
    if (const CKelmoraMapFog* fog = FindObjectAs<CKelmoraMapFog>(objectMap, &m_fogId))
      m_fog = std::make_unique<FogCopy>(CopyFog(*fog));
  }
}

// Defined here because the header only forward-declares IMapViewDisplay, and unique_ptr needs the
// complete type to delete it.
MapViewUpdater::~MapViewUpdater() = default;

void MapViewUpdater::OnObjectChanged(const IKelScenarioObject* object, bool onlyIfChanged)
{
  if (object == nullptr || object->GetId() == nullptr || !m_display)
    return;
  const int type = object->GetId()->GetType();
  if (type == kStack)
  {
    if (const auto* stack = dynamic_cast<const CKelStack*>(object))
      OnStackChanged(*stack, onlyIfChanged);
  }
  else if (type == kFortification)
  {
    if (const auto* fortification = dynamic_cast<const CFortification*>(object))
      OnFortificationChanged(*fortification);
  }
  else if (type == kMapBlock)
  {
    if (const auto* block = dynamic_cast<const CKelmoraMapBlock*>(object))
      OnMapBlockChanged(*block);
  }
  else if (type == kFog)
  {
    const auto* fog = dynamic_cast<const CKelmoraMapFog*>(object);
    // Another player's fog is ignored, and so is every fog when the constructor found none to
    // copy. OnFogChanged dereferences m_fog and relies on this test.
    if (fog != nullptr && m_fog && *fog->GetId() == m_fogId)
      OnFogChanged(*fog);
  }
  else if (std::find(std::begin(kPlainElements), std::end(kPlainElements), type) != std::end(kPlainElements))
  {
    // Nothing is kept for these elements, so each report shows them again.
    if (const auto* element = dynamic_cast<const IMapElement*>(object))
      m_display->ShowElement(*element);
  }
  // Reached for every object that passes the first test, even when its handler found no difference
  // or no branch matched its type.
  m_display->Redraw();
}

// Without this, an object that came back under the same id with equal values would be taken as
// already shown and skipped. Erasing an id that was not kept does nothing, so both maps are tried.
void MapViewUpdater::Forget(const CKelmoraID& id)
{
  m_stacks.erase(id);
  m_fortifications.erase(id);
}

void MapViewUpdater::Erase(const IKelScenarioObject& object)
{
  if (object.GetId() != nullptr)
    Forget(*object.GetId());
  if (!m_display)
    return;
  // The display is given the object itself, so Erase has to run while the object still exists.
  m_display->HideObject(object);
  m_display->Redraw();
}

MapViewUpdater::BlockCells MapViewUpdater::CopyBlock(const CKelmoraMapBlock& block)
{
  BlockCells cells{};
  for (int i = 0; i < CKelmoraMapBlock::kCellCount; ++i)
  {
    // Cells are numbered row by row from the block's origin: were the width 8, i = 10 would lie 2
    // cells right and 1 down. OnMapBlockChanged uses the same formula to turn an index back into a
    // cell.
    const MapPosition cell{block.GetOrigin().x + i % CKelmoraMapBlock::kWidth,
                           block.GetOrigin().y + i / CKelmoraMapBlock::kWidth};
    LTerrainCategory terrain;
    LGroundCategory ground;
    // A failed lookup is stored as -1, so a cell that gains or loses its category also counts as
    // changed.
    cells[i].first = block.GetTerrain(&terrain, cell) ? terrain.GetId() : -1;
    cells[i].second = block.GetGround(&ground, cell) ? ground.GetId() : -1;
  }
  return cells;
}

MapViewUpdater::FogCopy MapViewUpdater::CopyFog(const CKelmoraMapFog& fog)
{
  return FogCopy{fog.GetSide(), fog.GetBits()};
}

bool MapViewUpdater::FogBit(const FogCopy& fog, const MapPosition& cell)
{
  if (!IsInsideSquare(fog.side, cell))
    return false;
  // One bit per cell, side / 8 bytes per row, lowest bit first. With a side of 48, cell (10, 2) is
  // in byte 2 * 6 + 1 = 13, bit 2. Cells outside the square or past the end of the bits read as
  // false.
  const std::size_t at = static_cast<std::size_t>(cell.y * (fog.side / 8) + cell.x / 8);
  return at < fog.bits.size() && ((fog.bits[at] >> (cell.x % 8)) & 1) != 0;
}

void MapViewUpdater::OnMapBlockChanged(const CKelmoraMapBlock& block)
{
  const BlockCells now = CopyBlock(block);
  const auto shown = m_blocks.find(*block.GetId());
  // A block not recorded before has nothing to be compared with: it is only stored, and its tiles
  // are not shown from here.
  if (shown != m_blocks.end() &&
      FindScenarioContainer<CKelmoraMap>(m_objectMap, CKelmoraScenario::MAP) != nullptr)
  {
    for (int i = 0; i < CKelmoraMapBlock::kCellCount; ++i)
    {
      if (shown->second[i] != now[i])
        m_display->ShowTile(MapPosition{block.GetOrigin().x + i % CKelmoraMapBlock::kWidth,
                                        block.GetOrigin().y + i / CKelmoraMapBlock::kWidth});
    }
  }
  m_blocks[*block.GetId()] = now;
}

void MapViewUpdater::OnFogChanged(const CKelmoraMapFog& fog)
{
  const FogCopy now = CopyFog(fog);
  const int side = now.side;
  // The set keeps a cell from being shown twice when changed cells lie close together: changes at
  // (5, 5) and (6, 5) give 12 tiles, not 18.
  std::set<MapPosition, MapRowOrder> cells;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
    {
      if (FogBit(*m_fog, MapPosition{x, y}) == FogBit(now, MapPosition{x, y}))
        continue;
      // A changed cell brings its eight neighbours with it, clipped to the map, so a change at (0,
      // 0) shows 4 tiles.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
        {
          const MapPosition around{x + dx, y + dy};
          if (IsInsideSquare(side, around))
            cells.insert(around);
        }
    }
  for (const MapPosition& cell : cells)
    m_display->ShowFogTile(cell, fog);
  *m_fog = now;
}

void MapViewUpdater::OnStackChanged(const CKelStack& stack, bool onlyIfChanged)
{
  StackShown now;
  now.invisible = stack.IsInvisible();
  now.leaderAlive = stack.IsLeaderAlive(m_objectMap);
  now.position = *stack.GetPosition();
  now.facing = stack.GetFacing();
  const auto shown = m_stacks.find(*stack.GetId());
  if (shown != m_stacks.end() && shown->second == now && onlyIfChanged)
    return;
  m_stacks[*stack.GetId()] = now;
  m_display->ShowStack(stack);
}

void MapViewUpdater::OnFortificationChanged(const CFortification& fortification)
{
  FortificationShown now;
  // Only the presence of a stack is compared, not which one: replacing one stack by another
  // between two reports does not show the fortification again.
  now.hasStack = fortification.GetStackId() != nullptr;
  // -1 stands for no owner, and below a level of 0 for a fortification that is not a village.
  now.ownerType = fortification.GetOwnerId() != nullptr ? fortification.GetOwnerId()->GetTypeIndex() : -1;
  const auto* village = dynamic_cast<const CKelVillage*>(&fortification);
  now.villageLevel = village != nullptr ? village->GetVillageSize() : 0;
  const auto shown = m_fortifications.find(*fortification.GetId());
  if (shown != m_fortifications.end() && shown->second == now)
    return;
  m_fortifications[*fortification.GetId()] = now;
  m_display->ShowFortification(fortification);
}
