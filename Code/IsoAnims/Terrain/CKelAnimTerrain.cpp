/*
 * Spreads a change of terrain over several engine ticks. Play puts a CKelAnimTerrainIso into the
 * engine at the change's position, and its ticks come back to OnAnimFrame, which changes a batch
 * or ends the animation. m_ticking is true just while that ticker is registered, and both End and
 * the destructor rely on it to remove the ticker once.
 */
#include "IsoAnims/Terrain/CKelAnimTerrain.h"

#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Scene/IsoScene.h"
#include "IsoAnims/Sounds/IAnimSounds.h"
#include "IsoAnims/Terrain/CKelAnimTerrainIso.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Visitors/Map/CVisitorMapTerrain.h"
#include "Sound/SoundEffect.h"

namespace
{
constexpr int kTicksPerBatch = 5;
}

CKelAnimTerrain::CKelAnimTerrain(const SAnimContext& context, const LTerrainCategory& terrain,
                                 const std::vector<MapPosition>& cells, const MapPosition& position,
                                 bool centre, IIsoAnimNotify* notify)
    : CKelAnim(context, notify), m_terrain(terrain), m_cells(cells.begin(), cells.end()),
      m_batch(BatchSize(static_cast<int>(cells.size()))), m_position(position), m_centre(centre)
{
  // Asked once at construction, so the choice whether to centre does not shift while the animation
  // waits or runs.
  m_fogged = IsFogged(position);
}

CKelAnimTerrain::~CKelAnimTerrain()
{
  // A change cut short leaves no ticker that points here.
  if (m_ticking && Engine() != nullptr)
    Engine()->RemoveImage(IsoCell(m_position), LIsoLayer::SMOOTH_SCROLLING);
}

// The division drops the remainder: 23 cells go 4 at a time, which takes five full batches and a
// sixth of 3.
int CKelAnimTerrain::BatchSize(int cells)
{
  if (cells <= 3)
    return cells;
  return cells < 21 ? 4 : cells / 5;
}

void CKelAnimTerrain::Play()
{
  SaveAndStopScrolling();
  // With animations off the end comes at once, before any batch is applied here.
  if (!IsAnimationOn())
  {
    End();
    return;
  }
  auto* ticker = new CKelAnimTerrainIso(this);
  if (!Engine()->AddAnimation(IsoCell(m_position), LIsoLayer::SMOOTH_SCROLLING, ticker, 0, 0))
  {
    // A ticker the engine refused still belongs to this method. m_ticking is still false, so End
    // does not try to remove it.
    delete ticker;
    End();
    return;
  }
  m_ticking = true;
}

void CKelAnimTerrain::OnAnimFrame(C2DImage*, int frame)
{
  // Tested on every tick, ahead of the batch rhythm, so the end follows the last batch by one tick
  // instead of five.
  if (m_cells.empty())
  {
    End();
    return;
  }
  if (frame % kTicksPerBatch == 0)
    ChangeBatch();
}

void CKelAnimTerrain::ChangeBatch()
{
  std::vector<MapPosition> batch;
  for (int i = 0; i < m_batch && !m_cells.empty(); ++i)
  {
    batch.push_back(m_cells.front());
    m_cells.pop_front();
  }
  std::vector<MapPosition> touched;
  ApplyMapTerrain(m_terrain, batch, &touched, ObjectMap(), 1);
  // The tiles redrawn are those ApplyMapTerrain reports as touched, not the batch itself.
  if (const CKelmoraMap* map = GetKelmoraMap(ObjectMap()))
    for (const MapPosition& cell : touched)
      ShowIsoTile(cell, *map, ObjectMap());
  Sounds().PlayEffect(SoundEffect::kOccupyLand, nullptr);
}

void CKelAnimTerrain::End()
{
  if (m_ticking)
  {
    // Cleared before the removal so that the destructor does not remove the image a second time.
    m_ticking = false;
    Engine()->RemoveImage(IsoCell(m_position), LIsoLayer::SMOOTH_SCROLLING);
  }
  EndAnimation();
}
