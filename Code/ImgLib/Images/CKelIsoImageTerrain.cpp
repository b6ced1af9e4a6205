/*
 * Forwards size and drawing to the tile it points at, which it reads on every call, so the
 * constructor must be given a non-null pointer.
 */
#include "ImgLib/Images/CKelIsoImageTerrain.h"

#include "Engine/Images/CImageProxy.h"
#include "ImgLib/Images/CKelIsoImage.h"

int CKelIsoImageTerrain::GetHeight()
{
  return m_tile->GetHeight();
}

int CKelIsoImageTerrain::GetWidth()
{
  return m_tile->GetWidth();
}

void CKelIsoImageTerrain::Draw(C2DTarget* target, int x, int y)
{
  DrawProxy(*m_tile, target, x, y, false);
}

void CKelIsoImageTerrain::DrawClipped(C2DTarget* target, int x, int y)
{
  DrawProxy(*m_tile, target, x, y, true);
}
