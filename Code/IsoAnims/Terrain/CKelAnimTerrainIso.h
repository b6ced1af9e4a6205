#pragma once

#include "IsoAnims/Base/CKelIsoTicker.h"

class CKelAnimTerrain;

// The ticker of a terrain change: each engine tick is a frame of the change.
class CKelAnimTerrainIso : public CKelIsoTicker
{
public:
  explicit CKelAnimTerrainIso(CKelAnimTerrain* owner) : m_owner(owner) {}

protected:
  void Tick(int tick) override;

private:
  CKelAnimTerrain* m_owner;
};
