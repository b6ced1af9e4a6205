#pragma once

#include "Engine/Images/ITransImage.h"

namespace terramaker
{
// A picture lent to a cursor layer, which owns what it is given: drawing
// goes to the picture, and deleting the loan leaves the picture to its
// owner (an object tool, whose picture outlives its cursors).
class CBorrowedTransImage : public ITransImage
{
public:
  explicit CBorrowedTransImage(ITransImage& image) : m_image(image) {}

  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override;
  void Draw(IDisplay* display, POINT position, const RECT* clip) override;
  int GetWidth() override;
  int GetHeight() override;
  bool IsValid() override;

private:
  ITransImage& m_image;
};
}
