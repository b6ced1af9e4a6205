#pragma once

#include "ImgLib/Images/CKelIsoImageBase.h"

class CImageProxy;

// A terrain tile: points into an entry of the tile database, which outlives
// every terrain image, without counting it.
class CKelIsoImageTerrain : public CKelIsoImageBase
{
public:
  explicit CKelIsoImageTerrain(const CImageProxy* tile) : m_tile(tile) {}
  int GetHeight() override;
  int GetWidth() override;
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override {}

private:
  const CImageProxy* m_tile;
};
