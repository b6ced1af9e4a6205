#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Map/CIsoImage.h"

// Shows a shared image under its own ownership: many copies may stand for
// one image, each owned and deleted by an engine.
class CIsoImageCopy : public CIsoImage
{
public:
  explicit CIsoImageCopy(SmartPtr<C2DImage> image) : m_image(std::move(image)) {}
  int GetHeight() override { return m_image->GetHeight(); }
  int GetWidth() override { return m_image->GetWidth(); }
  void Draw(C2DTarget* target, int x, int y) override { m_image->Draw(target, x, y); }
  void DrawClipped(C2DTarget* target, int x, int y) override { m_image->DrawClipped(target, x, y); }
  void Animate() override { m_image->Animate(); }

private:
  SmartPtr<C2DImage> m_image;
};
