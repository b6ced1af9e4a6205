/*
 * Forwards each tick to the owning change, without an image.
 */
#include "IsoAnims/Terrain/CKelAnimTerrainIso.h"

#include "IsoAnims/Terrain/CKelAnimTerrain.h"

void CKelAnimTerrainIso::Tick(int tick)
{
  m_owner->OnAnimFrame(nullptr, tick);
}
