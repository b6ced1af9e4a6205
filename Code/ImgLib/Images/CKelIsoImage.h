#pragma once

#include "Engine/Images/CImageProxy.h"
#include "ImgLib/Images/CKelIsoImageBase.h"

// A still map image of the iso image store, held by a counted reference.
class CKelIsoImage : public CKelIsoImageBase
{
public:
  explicit CKelIsoImage(const CImageProxy& image) : m_image(image) {}
  int GetHeight() override { return m_image.GetHeight(); }
  int GetWidth() override { return m_image.GetWidth(); }
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override {}

private:
  CImageProxy m_image;
};

// Draws an image of a store on a target: through the row offsets when the
// target has them, else clipped.
void DrawProxy(const CImageProxy& image, C2DTarget* target, int x, int y, bool clipped);
