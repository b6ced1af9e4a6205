#pragma once

#include "Engine/Images/ITransImage.h"

#include <vector>

namespace terramaker
{
// The marks of an object's footprint as one cursor picture: a cell's mark,
// lent by the tool that keeps it, drawn at each cell's place. Without a
// place it draws nothing.
class CFootprintImage : public ITransImage
{
public:
  // The places are the marks' top-left corners within the picture, whose
  // size is given.
  CFootprintImage(ITransImage& mark, std::vector<POINT> places, SIZE size);

  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override;
  void Draw(IDisplay* display, POINT position, const RECT* clip) override;
  int GetWidth() override { return m_size.cx; }
  int GetHeight() override { return m_size.cy; }
  bool IsValid() override { return !m_places.empty() && m_mark.IsValid(); }

private:
  ITransImage& m_mark;
  std::vector<POINT> m_places;
  SIZE m_size;
};
}
