#pragma once

#include "Engine/Images/CImageProxy.h"
#include "Engine/Images/ITransImage.h"

// A span-coded image of an image store, drawn with transparency; it holds
// one use of the image for its lifetime.
class CImageRleProxy : public ITransImage
{
public:
  explicit CImageRleProxy(const CImageProxy& image) : m_image(image) {}

  // A null clip stands for the whole target.
  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override;
  void Draw(IDisplay* display, POINT position, const RECT* clip) override;
  // The width and height of the image header.
  int GetWidth() override { return m_image.GetWidth(); }
  int GetHeight() override { return m_image.GetHeight(); }
  bool IsValid() override { return !m_image.IsEmpty(); }

protected:
  CImageProxy m_image;
};
