/*
 * Draws one mark repeatedly, once for each stored place.
 */
#include "Terramaker/Tasks/Object/CFootprintImage.h"

#include <utility>

namespace terramaker
{
CFootprintImage::CFootprintImage(ITransImage& mark, std::vector<POINT> places, SIZE size)
    : m_mark(mark), m_places(std::move(places)), m_size(size)
{
}

void CFootprintImage::DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip)
{
  // Places are offsets from the picture's corner: drawn at (100, 50), the place (32, 16) puts a
  // mark at (132, 66). The clip is passed on unshifted.
  for (const POINT& place : m_places)
    m_mark.DrawToBits(pixels, target, POINT{position.x + place.x, position.y + place.y}, clip);
}

void CFootprintImage::Draw(IDisplay* display, POINT position, const RECT* clip)
{
  for (const POINT& place : m_places)
    m_mark.Draw(display, POINT{position.x + place.x, position.y + place.y}, clip);
}
}
