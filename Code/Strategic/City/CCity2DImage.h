#pragma once

#include "Engine/Map/C2DImage.h"

#include <memory>

class ITransImage;

// A still layer of the capital picture, drawn at the point the engine
// gives. Without an image it draws nothing (the picture's empty background).
class CCity2DImage : public C2DImage
{
public:
  // Takes the image, which may be null.
  explicit CCity2DImage(ITransImage* image);
  ~CCity2DImage() override;

  int GetHeight() override;
  int GetWidth() override;
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override {}

private:
  std::unique_ptr<ITransImage> m_image;
};
